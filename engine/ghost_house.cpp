#include "engine/ghost_step.h"
#include "engine/ghosts.h"

namespace mazeling {

namespace {

constexpr int kCentreX = 224;
constexpr int kUpperTurn = 224;
constexpr int kLowerTurn = 240;
constexpr int kLeftLimit = 192;
constexpr int kRightLimit = 256;
constexpr int kExitY = 184;

bool AtTurningRow(const Ghost& ghost) {
    return ghost.Y == kUpperTurn || ghost.Y == kLowerTurn ||
           (ghost.Waiting && (ghost.Y <= kUpperTurn || ghost.Y >= kLowerTurn));
}

bool Vertical(int16_t dir) {
    return dir == kUp || dir == kDown;
}

// Eyes that have come down into the house turn back into a ghost: waiting in the first cycle of
// levels, immune after it. Returns true when the ghost is revived at a side column.
bool Revive(Game& g, Ghost& ghost) {
    ghost.Eaten = false;
    ghost.EyesTurns = 0;
    if (g.State.Level > g.MazeCount) {
        ghost.Immune = true;
    } else {
        ghost.Waiting = true;
    }
    if (ghost.EatOrder == 2) {
        ghost.X = kRightLimit;
        return true;
    }
    if (ghost.EatOrder == 3) {
        ghost.X = kLeftLimit;
        return true;
    }
    return false;
}

// Returns true when a revival at a side column ends the step here.
bool Turn(Game& g, Ghost& ghost) {
    ghost.Dir = ghost.Y <= kUpperTurn ? kDown : kUp;
    if (ghost.X <= kLeftLimit) {
        ghost.Dir = kRight;
    } else if (ghost.X >= kRightLimit) {
        ghost.Dir = kLeft;
    }
    if (!ghost.Waiting) {
        // Drawn every time, even when it cannot matter.
        const bool drift = Chance(g, 70);
        if (ghost.X != kCentreX && g.State.FrightTime == 0 && drift) {
            ghost.Dir = ghost.X < kCentreX ? kRight : kLeft;
        }
    }
    if (!Vertical(ghost.Dir)) {
        return false;
    }
    const bool sideRevival = ghost.Eaten && !ghost.Waiting && Revive(g, ghost);
    ghost.Eaten = false;
    ghost.EyesTurns = 0;
    return sideRevival;
}

void CountPass(Ghost& ghost, int16_t i) {
    if (ghost.Waiting) {
        ghost.HouseCount = 0;
    }
    Guarded([&] { ghost.HouseCount = Checked<int16_t>(ghost.HouseCount + 1); });
    if (ghost.HouseCount >= i + 1) {
        ghost.Dir = kUp;
    }
}

void Leave(Game& g, Ghost& ghost) {
    ghost.SubStep = 8;
    ghost.Dir = DrawSideDirection(g);
    ghost.Outside = true;
}

}  // namespace

bool RunHouseScript(Game& g, int16_t i) {
    Ghost& ghost = g.Ghosts[i];
    if (AtTurningRow(ghost) && Turn(g, ghost)) {
        return true;
    }
    if (ghost.X == kCentreX && ghost.Y == kUpperTurn) {
        CountPass(ghost, i);
    }
    if (ghost.Y == kExitY) {
        Leave(g, ghost);
    }
    return false;
}

}  // namespace mazeling
