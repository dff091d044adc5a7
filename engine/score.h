#pragma once

#include <cstdint>

#include "engine/game.h"

namespace mazeling {

// Adds points to the current player's score, with an extra life at each threshold crossed.
void AddScore(Game& g, int32_t points);
// One more life, up to seven.
void ExtraLife(Game& g);

}  // namespace mazeling
