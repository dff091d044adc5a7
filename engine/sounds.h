#pragma once

#include <cstdint>
#include <string>

#include "engine/game.h"

namespace mazeling {

// Plays the sound file of that name from the program folder: flags 1 returns at once, flags 0
// when the sound has ended.
void PlaySound(Game& g, const std::string& name, int32_t flags);

}  // namespace mazeling
