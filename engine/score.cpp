/*
 * Raises the current player's score, awards a life for each threshold crossed, and keeps the score
 * and high-score labels current.
 */
#include "engine/score.h"

#include <array>
#include <string>

#include "engine/checked.h"
#include "engine/sounds.h"
#include "engine/sprites.h"

namespace mazeling {

namespace {

constexpr std::array<int32_t, 9> kExtraLifeThresholds = {20000,  50000,  100000, 150000, 200000,
                                                         250000, 300000, 350000, 400000};
constexpr int16_t kMostLives = 7;

}  // namespace

void AddScore(Game& g, int32_t points) {
    PlayerState& s = g.State;
    // The sum is formed in 64 bits, so it cannot wrap before Checked narrows it.
    const int64_t before = s.Score;
    s.Score = Checked<int32_t>(before + points);
    // One addition that crosses several thresholds earns one life for each of them.
    for (const int32_t threshold : kExtraLifeThresholds) {
        // From 19990, adding 40010 gives 60000, which crosses 20000 and 50000 and so earns two
        // lives.
        if (before < threshold && s.Score >= threshold) {
            ExtraLife(g);
        }
    }
    g.frmBolmo.lblScore.SetCaption(std::to_string(s.Score));
    if (s.Score > g.HiScore) {
        g.HiScore = s.Score;
        g.frmBolmo.lblHiscore.SetCaption(std::to_string(s.Score));
    }
}

void ExtraLife(Game& g) {
    // At seven lives the award is dropped, with no sound and no redraw.
    if (g.State.Lives + 1 > kMostLives) {
        return;
    }
    g.State.Lives = Checked<int16_t>(g.State.Lives + 1);
    PlaySound(g, "extralife", 1);
    DrawStatus(g);
}

}  // namespace mazeling
