#pragma once

#include <cstdint>

#include "engine/game.h"

namespace mazeling {

// The fright a power pill starts at a level: the number of hero steps T it lasts while no ghost
// is eaten. FrightTime starts at eight times this and falls by FrightStep per step.
int16_t FrightStepsFor(int level, int mazeCount);
// A power pill: the fright starts in full, every ghost that is not eyes turns round, the bar
// fills.
void StartFright(Game& g);
// One hero step of the fright: the time runs down and the bar follows it; with no fright the bar
// is hidden.
void CountFrightDown(Game& g);

}  // namespace mazeling
