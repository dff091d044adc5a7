#include <cmath>

#include "engine/ghost_step.h"
#include "engine/ghosts.h"

namespace mazeling {

namespace {

constexpr int kDoorX = 224;
constexpr int kDoorY = 184;
// The eyes head for the cell above the house, whose centre is (232, 184).
constexpr int kEyesTargetColumn = 14;
constexpr int kEyesTargetRow = 11;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

bool OpenSide(const MazeCell& cell, int16_t dir) {
    switch (dir) {
        case kUp:
            return cell.CanUp;
        case kDown:
            return cell.CanDown;
        case kLeft:
            return cell.CanLeft;
        default:
            return cell.CanRight;
    }
}

// Sets Dir to d when d is open and not the reverse; the last direction that passes wins.
bool Try(const MazeCell& cell, Ghost& ghost, GhostWork& work, int16_t d) {
    if (!OpenSide(cell, d) || d == work.reverse) {
        return false;
    }
    ghost.Dir = d;
    work.hold = false;
    return true;
}

// Greedy choice toward the signs, never reversing: the signs first, then the directions along
// an axis on which the target is level, then any open side.
void ChooseDirection(Game& g, Ghost& ghost, GhostWork& work) {
    const MazeCell& cell = g.Maze(work.cx, work.cy);
    work.hold = true;
    Guarded([&] { work.reverse = g.Opposite[ghost.Dir]; });
    bool chosen = false;
    const auto test = [&](int16_t d) { chosen = Try(cell, ghost, work, d) || chosen; };
    if (work.sy < 0)
        test(kUp);
    if (work.sy > 0)
        test(kDown);
    if (work.sx < 0)
        test(kLeft);
    if (work.sx > 0)
        test(kRight);
    if (!chosen) {
        if (work.sy == 0) {
            test(kUp);
            test(kDown);
        }
        if (work.sx == 0) {
            test(kLeft);
            test(kRight);
        }
    }
    if (!chosen) {
        for (const int16_t d : {kUp, kDown, kLeft, kRight}) {
            test(d);
        }
    }
}

// Eyes wander from the exact route now and then, so that they cannot circle a block forever.
void JitterEyes(Game& g, Ghost& ghost, GhostWork& work) {
    Guarded([&] { ghost.EyesTurns = Checked<int16_t>(ghost.EyesTurns + 1); });
    if (ghost.EyesTurns <= 15) {
        return;
    }
    if (Chance(g, 80)) {
        work.sx = -work.sx;
    } else if (Chance(g, 80)) {
        work.sy = -work.sy;
    }
    if (ghost.EyesTurns > 17) {
        ghost.EyesTurns = 8;
    }
}

void Decide(Game& g, Ghost& ghost, GhostWork& work) {
    work.cx = ghost.X / 16;
    work.cy = ghost.Y / 16;
    if (ghost.Eaten) {
        work.tx = kEyesTargetColumn;
        work.ty = kEyesTargetRow;
    } else {
        work.tx = g.State.HeroX / 16;
        work.ty = g.State.HeroY / 16;
    }
    if (!g.Maze(work.cx, work.cy).Junction) {
        // Between junctions the ghost keeps its way, whatever lies ahead.
        return;
    }
    work.sx = Sign(work.tx - work.cx);
    work.sy = Sign(work.ty - work.cy);
    if (ghost.Eaten) {
        JitterEyes(g, ghost, work);
    }
    if (g.State.FrightTime > 0 && !ghost.Eaten && !ghost.Waiting && !ghost.Immune) {
        work.sx = -work.sx;
        work.sy = -work.sy;
    }
    ChooseDirection(g, ghost, work);
}

}  // namespace

void RunMazeBehaviour(Game& g, Ghost& ghost, GhostWork& work) {
    if (ghost.X == kDoorX && ghost.Y == kDoorY && ghost.Eaten) {
        // The eyes go down into the house at their normal speed again.
        ghost.Speed = int16_t(std::nearbyint(ghost.Speed / 2.0));
        ghost.Outside = false;
        ghost.Dir = kDown;
    }
    if (ghost.SubStep == 0) {
        Decide(g, ghost, work);
    }
}

}  // namespace mazeling
