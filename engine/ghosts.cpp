/*
 * Advances the four ghosts one step each and records their old and new sprite places and their
 * frame source. A ghost in the house runs the house script. One outside runs the maze behaviour.
 * Every ghost that the house script does not send straight to drawing then gets the fright
 * slowdown, the edge clamp and the move.
 */
#include "engine/ghosts.h"

#include "engine/ghost_step.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

// These turn-back limits lie 24 pixels inside the hero's wrap limits: 424 is 448 less 24 and 472
// is 496 less 24.
constexpr int kClampLow = 24;
constexpr int kClampRight = 424;
constexpr int kClampBottom = 472;

void ReleaseWhenFrightEnds(Game& g, Ghost& ghost) {
    if (ghost.Waiting && g.State.FrightTime == 0) {
        g.EatCounter = 0;
        ghost.EatOrder = 0;
        ghost.Waiting = false;
    }
}

// A frightened ghost moves on every other step only; eyes and immune ghosts are never slowed.
void Slow(Game& g, Ghost& ghost, GhostWork& work) {
    // 1 - SlowToggle flips the value between 0 and 1, so a frightened ghost holds on alternate
    // steps.
    Guarded([&] { ghost.SlowToggle = Checked<int16_t>(1 - ghost.SlowToggle); });
    if (g.State.FrightTime > 0 && ghost.SlowToggle == 0 && !ghost.Eaten && !ghost.Immune) {
        work.hold = true;
    }
}

// Ghosts never run through the side tunnels nor off the board: near an edge they turn back.
void ClampToBoard(Ghost& ghost) {
    if (ghost.X > kClampRight) {
        ghost.Dir = kLeft;
    } else if (ghost.X < kClampLow) {
        ghost.Dir = kRight;
    }
    if (ghost.Y > kClampBottom) {
        ghost.Dir = kUp;
    } else if (ghost.Y < kClampLow) {
        ghost.Dir = kDown;
    }
}

void Move(const Game& g, Ghost& ghost) {
    Guarded([&] { ghost.X = Checked<int16_t>(ghost.X + g.dX[ghost.Dir] * ghost.Speed); });
    Guarded([&] { ghost.Y = Checked<int16_t>(ghost.Y + g.dY[ghost.Dir] * ghost.Speed); });
    Guarded([&] {
        ghost.SubStep =
            Checked<int16_t>((ghost.SubStep + g.DirSign[ghost.Dir] * ghost.Speed + 16) % 16);
    });
}

void MoveGhost(Game& g, int16_t i, GhostWork& work) {
    Ghost& ghost = g.Ghosts[i];
    Sprite& sprite = g.Sprites[i];
    ReleaseWhenFrightEnds(g, ghost);
    Guarded([&] { sprite.OldX = Checked<int16_t>(ghost.X - 16); });
    Guarded([&] { sprite.OldY = Checked<int16_t>(ghost.Y - 16); });
    work.hold = false;
    // The && short-circuits, so a ghost outside never runs the house script. A true result skips
    // slowing, clamping and moving, but NewX and NewY are still recorded.
    const bool revivedAtSide = !ghost.Outside && RunHouseScript(g, i);
    if (!revivedAtSide) {
        if (ghost.Outside) {
            RunMazeBehaviour(g, ghost, work);
        }
        Slow(g, ghost, work);
        ClampToBoard(ghost);
        if (!work.hold) {
            Move(g, ghost);
        }
    }
    Guarded([&] { sprite.NewX = Checked<int16_t>(ghost.X - 16); });
    Guarded([&] { sprite.NewY = Checked<int16_t>(ghost.Y - 16); });
    sprite.SrcX = int16_t(tiles::GhostX(i));
    Guarded([&] { sprite.SrcY = Checked<int16_t>(tiles::GhostY(ghost.Dir)); });
}

}  // namespace

void MoveGhosts(Game& g) {
    GhostWork work;
    // Sprite 0 belongs to the hero through MoveHero, so the ghosts use indices 1 to 4.
    for (int16_t i = 1; i <= 4; ++i) {
        MoveGhost(g, i, work);
    }
}

}  // namespace mazeling
