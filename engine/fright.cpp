/*
 * Works out how long a power pill's fright lasts at a level and runs its countdown and the red bar
 * that shows it. StartFright sets FrightTime, resets FrightStep to 8 and stores the full time in
 * FrightFull; each later call of CountFrightDown subtracts FrightStep and sizes the bar as
 * FrightTime's share of FrightFull.
 */
#include "engine/fright.h"

#include <algorithm>
#include <cmath>

#include "engine/board.h"
#include "engine/checked.h"

namespace mazeling {

namespace {

constexpr int16_t kFrightStep = 8;
constexpr Pixel kBarColour = Rgb(255, 0, 0);

// Rounds to the nearest whole number, halves to even.
double Rounded(double value) {
    return std::nearbyint(value);
}

}  // namespace

int16_t FrightStepsFor(int level, int mazeCount) {
    const int k = CycleOf(level, mazeCount);
    // The second cycle is cut by a half, not to 1500 / 2.
    const double u = k == 2 ? 1500 / 1.5 : Rounded(1500.0 / k);
    // At level 6 the second cycle gives u = 1000 and h = 500, so shortened = 900 and the result is
    // 2 * 20 * 6 + 900 = 1140.
    const double h = Rounded(u / 2);
    const int m = MazeNumberOf(level, mazeCount);
    const int16_t shortened = Checked<int16_t>(Rounded(u - m * ((u - h) / mazeCount)));
    return Checked<int16_t>(Rounded(k * (u / 50) * 6 + shortened));
}

void StartFright(Game& g) {
    const int16_t steps = FrightStepsFor(g.State.Level, g.MazeCount);
    // Example: 1530 steps give a FrightTime of 12240.
    g.State.FrightTime = Checked<int16_t>(steps * kFrightStep);
    g.FrightStep = kFrightStep;
    for (int16_t i = 1; i <= 4; ++i) {
        Ghost& ghost = g.Ghosts[i];
        ghost.Immune = false;
        if (!ghost.Eaten) {
            // Eyes keep heading home; every other ghost reverses.
            ghost.Dir = g.Opposite[ghost.Dir];
        }
    }
    GameWindowControls& form = g.frmBolmo;
    form.Picture2.Move(0, 0);
    // The bar starts as wide as its frame.
    form.Picture2.Resize(form.Picture1.Width, form.Picture1.Height);
    form.Picture2.SetBackColor(kBarColour);
    form.Picture1.SetVisible(true);
    g.FrightFull = g.State.FrightTime;
}

void CountFrightDown(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    PlayerState& s = g.State;
    if (s.FrightTime <= 0) {
        form.Picture1.SetVisible(false);
        return;
    }
    // The time stops at 0, so this call draws an empty bar, and the next call hides the frame.
    s.FrightTime = int16_t(std::max<int64_t>(int64_t(s.FrightTime) - g.FrightStep, 0));
    // The bar's width is worked out in single precision, as the window's scale does.
    const float perPixel = float(g.FrightFull) / float(form.Picture1.Width);
    const float width = float(s.FrightTime) / perPixel;
    // Example: halfway through the fright the bar is about half the frame's 449 pixels wide.
    form.Picture2.Resize(int(std::lrint(width)), form.Picture2.Height);
}

}  // namespace mazeling
