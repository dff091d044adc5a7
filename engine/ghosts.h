#pragma once

#include <cstdint>

#include "engine/game.h"

namespace mazeling {

// One step of the four ghosts, in number order.
void MoveGhosts(Game& g);
// True with the given probability in percent; reseeds from the clock at every call.
Flag Chance(Game& g, int16_t percent);
// Left or right at random, without reseeding: left for a draw up to one half (2.5 rounds to 2).
int16_t DrawSideDirection(Game& g);

}  // namespace mazeling
