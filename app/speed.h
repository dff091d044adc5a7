#pragma once

#include "engine/game.h"

namespace mazeling {

// The start-up reading of the pace: BaseSpeed from the system version, the stored calibration,
// then the saved speed set on HScroll1 and applied once, whatever its value.
void ReadSpeedSettings(Game& g);

// Applies HScroll1's position: Label7, the "b" tick, SpeedSetting and FrameTime. The slider's
// Change and Scroll events run it.
void HScroll1_Change(Game& g);

// The calibration run's step, at the end of every hero step while the speed is uncalibrated.
void CalibrationStep(Game& g);

// Makes MoveHero's calibration hook run CalibrationStep on this game.
void InstallSpeedHooks(Game& g);

// Play stopped flowing (a paused pass, or the play loop ended): the calibration leaves the time
// until play resumes out of its measurement.
void InterruptCalibration(Game& g);

}  // namespace mazeling
