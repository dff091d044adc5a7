#pragma once

#include "engine/game.h"

namespace mazeling {

// One step of the hero: turn, eat, frighten, move, wrap, animate, count the fright down.
void MoveHero(Game& g);

}  // namespace mazeling
