#pragma once

#include "engine/game.h"

namespace mazeling {

// Puts the hero and the four ghosts on their start places and draws them.
void ResetActors(Game& g);
// Settles, for every ghost, whether the hero eats it or is caught by it; lets the hero eat the
// bonus item.
void CheckCollisions(Game& g);

}  // namespace mazeling
