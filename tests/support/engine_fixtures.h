#pragma once

#include <cstdint>

#include "tests/support/test_game.h"

namespace mazeling::testing {

// A game on layout 1 at level 1, calibrated, at speed 1; nothing placed yet.
struct BoardGame : TestGame {
    BoardGame();
};

// Puts the hero at (x, y) heading dir, with the sub-step the board gives that place.
void PlaceHero(Game& g, int16_t x, int16_t y, int16_t dir);
// Puts ghost i at (x, y) heading dir at BaseSpeed: roaming the maze with the sub-step the board
// gives that place, or inside the house.
void PlaceRoamingGhost(Game& g, int16_t i, int16_t x, int16_t y, int16_t dir);
void PlaceHouseGhost(Game& g, int16_t i, int16_t x, int16_t y, int16_t dir);

// The pixel centre of board cell (column, row).
constexpr int16_t CentreOf(int cell) {
    return int16_t(16 * cell + 8);
}

}  // namespace mazeling::testing
