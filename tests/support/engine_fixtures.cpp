/*
 * Sets up a game on a built maze and places the hero and ghosts at chosen pixel places, with speed
 * and sub-step consistent with those places.
 */
#include "tests/support/engine_fixtures.h"

#include "engine/board.h"

namespace mazeling::testing {

namespace {

int16_t SubStepAt(int x, int y) {
    // Keeps the sub-step in 0..15 even for negative sums: x = -3, y = 1 gives -2 % 16 = -2, then
    // +16 = 14, then 14 % 16 = 14.
    return int16_t(((x + y) % 16 + 16) % 16);
}

}  // namespace

BoardGame::BoardGame() {
    game.State.Level = 1;
    game.BaseSpeed = 1;
    game.SpeedCalibrated = true;
    BuildMaze(game);
}

void PlaceHero(Game& g, int16_t x, int16_t y, int16_t dir) {
    PlayerState& s = g.State;
    s.HeroX = x;
    s.HeroY = y;
    s.HeroDir = dir;
    s.HeroSubStep = SubStepAt(x, y);
    s.HeroSpeed = g.BaseSpeed;
    s.AnimStep = 1;
}

void PlaceRoamingGhost(Game& g, int16_t i, int16_t x, int16_t y, int16_t dir) {
    // The house placement resets the whole ghost first, so only the outside flag and the sub-step
    // have to be added.
    PlaceHouseGhost(g, i, x, y, dir);
    g.Ghosts[i].Outside = true;
    g.Ghosts[i].SubStep = SubStepAt(x, y);
}

void PlaceHouseGhost(Game& g, int16_t i, int16_t x, int16_t y, int16_t dir) {
    Ghost& ghost = g.Ghosts[i];
    // Resetting to a default Ghost clears everything an earlier placement or game step left
    // behind.
    ghost = Ghost{};
    ghost.X = x;
    ghost.Y = y;
    ghost.Dir = dir;
    ghost.Speed = g.BaseSpeed;
}

}  // namespace mazeling::testing
