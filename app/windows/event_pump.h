#pragma once

#include "engine/game.h"

namespace mazeling {

// Makes the game's event pump the toolkit's: the play loop and the engine hand pending window
// events to their handlers through it.
void InstallEventPump(Game& g);

}  // namespace mazeling
