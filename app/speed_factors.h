#pragma once

namespace mazeling {

// FrameTime for a slider position 1..15: the slider factor, and the steeper calibration factor
// that serves only the end of a calibration run.
double SliderFrameTime(double baseFrameTime, int position);
double CalibrationFrameTime(double baseFrameTime, int position);

// The longest FrameTime the slider can give this base frame time: at its slowest position.
double SlowestFrameTime(double baseFrameTime);

}  // namespace mazeling
