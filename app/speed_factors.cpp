/*
 * Turns a slider position from 1 to 15 into a frame time by scaling the base frame time with a
 * factor from one of two tables, where each factor either multiplies or divides. Position 8 holds
 * factor 1 in both tables, so it plays at the base frame time. Lower positions multiply and slow
 * play; higher positions divide and speed it up. The calibration table spans a wider range, from
 * 30 times slower to 30 times faster.
 */
#include "app/speed_factors.h"

#include <algorithm>
#include <array>

namespace mazeling {

namespace {

// A multiple or a fraction of the base frame time; a larger result means slower play.
struct Factor {
    // The size of the step from the base. Every table entry is positive, and 1 leaves the base
    // unchanged.
    double value;
    bool divides;

    // Example: base 20 with {1.5, true} gives 20 / 1.5 ≈ 13.3, and with {6, false} gives 120.
    double Apply(double base) const { return divides ? base / value : base * value; }
};

// Position 7 keeps the factor of position 5: speed 7 has always played as fast as speed 5.
constexpr std::array<Factor, 15> kSliderFactors{{{6, false},
                                                 {4, false},
                                                 {3, false},
                                                 {2, false},
                                                 {1.5, false},
                                                 {1.25, false},
                                                 {1.5, false},
                                                 {1, false},
                                                 {1.2, true},
                                                 {1.5, true},
                                                 {1.8, true},
                                                 {2, true},
                                                 {3, true},
                                                 {4, true},
                                                 {6, true}}};

// Same shape as the slider table but steeper: with base 20, position 1 gives 600 and position 15
// gives about 0.67.
constexpr std::array<Factor, 15> kCalibrationFactors{{{30, false},
                                                      {20, false},
                                                      {10, false},
                                                      {5, false},
                                                      {3, false},
                                                      {2, false},
                                                      {1.5, false},
                                                      {1, false},
                                                      {1.5, true},
                                                      {2, true},
                                                      {3, true},
                                                      {5, true},
                                                      {10, true},
                                                      {20, true},
                                                      {30, true}}};

}  // namespace

double SliderFrameTime(double baseFrameTime, int position) {
    // A position outside 1..15 makes at() throw std::out_of_range. Position 0 wraps to a huge
    // size_t index and throws as well.
    return kSliderFactors.at(size_t(position - 1)).Apply(baseFrameTime);
}

double CalibrationFrameTime(double baseFrameTime, int position) {
    return kCalibrationFactors.at(size_t(position - 1)).Apply(baseFrameTime);
}

// Scans every position because the table does not rise steadily (position 7 repeats position 5).
// With these factors and a positive base, the maximum is position 1, six times the base.
double SlowestFrameTime(double baseFrameTime) {
    double slowest = SliderFrameTime(baseFrameTime, 1);
    for (int position = 2; position <= int(kSliderFactors.size()); ++position) {
        slowest = std::max(slowest, SliderFrameTime(baseFrameTime, position));
    }
    return slowest;
}

}  // namespace mazeling
