#pragma once

#include <cstdint>

#include "engine/game.h"

namespace mazeling {

// One step of the four ghosts, in number order.
void MoveGhosts(Game& g);
// True with the given probability in percent; reseeds from the clock at every call.
Flag Chance(Game& g, int16_t percent);

}  // namespace mazeling
