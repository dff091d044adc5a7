#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/score.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::TestGame;

struct ThresholdCase {
    int32_t score;
    int32_t points;
    int16_t lives;
    int16_t expectedLives;
    int extraLifeSounds;
};

class ExtraLives : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ExtraLives, OneLifePerThresholdCrossedUpToSeven) {
    const ThresholdCase& c = GetParam();
    TestGame t;
    t.game.State.Score = c.score;
    t.game.State.Lives = c.lives;
    t.game.frmBolmo.ImgVida[6].SetVisible(true);
    AddScore(t.game, c.points);
    EXPECT_EQ(t.game.State.Score, c.score + c.points);
    EXPECT_EQ(t.game.State.Lives, c.expectedLives);
    EXPECT_EQ(t.sound.Names(), std::vector<std::string>(c.extraLifeSounds, "extralife"));
    // The life icons are redrawn only when a life is given.
    EXPECT_EQ(t.game.frmBolmo.ImgVida[6].Visible, c.extraLifeSounds == 0 || c.expectedLives == 7);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ExtraLives,
    ::testing::Values(ThresholdCase{19990, 10, 3, 4, 1},       // reaches the first threshold
                      ThresholdCase{20000, 10, 3, 3, 0},       // starts on it: no second life
                      ThresholdCase{19999, 0, 3, 3, 0},        // nothing added
                      ThresholdCase{49990, 20, 3, 4, 1},       // 50000
                      ThresholdCase{399990, 10, 3, 4, 1},      // the last threshold
                      ThresholdCase{400000, 100000, 3, 3, 0},  // none above it
                      ThresholdCase{0, 160000, 2, 6, 4},       // four at once
                      ThresholdCase{0, 500000, 3, 7, 4},       // nine crossed, stops at seven
                      ThresholdCase{19990, 10, 6, 7, 1},       // the seventh life
                      ThresholdCase{19990, 10, 7, 7, 0}));     // lost for good, silently

TEST(AddScore, WritesTheScoreLabelAtEveryCallAndTheHighScoreOnlyWhenPassed) {
    struct Case {
        int32_t score;
        int32_t points;
        int32_t hiScore;
        int32_t expectedHiScore;
        std::string expectedHiLabel;
    };
    for (const Case& c :
         {Case{9990, 0, 10000, 10000, "old"},     // AddScore(0) rewrites the score only
          Case{9990, 10, 10000, 10000, "old"},    // equal: no change
          Case{9990, 20, 10000, 10010, "10010"},  // passed
          Case{15000, 3000, 10000, 18000, "18000"}}) {
        TestGame t;
        t.game.State.Score = c.score;
        t.game.HiScore = c.hiScore;
        t.game.frmBolmo.lblScore.SetCaption("old");
        t.game.frmBolmo.lblHiscore.SetCaption("old");
        AddScore(t.game, c.points);
        EXPECT_EQ(t.game.frmBolmo.lblScore.Caption, std::to_string(c.score + c.points));
        EXPECT_EQ(t.game.HiScore, c.expectedHiScore);
        EXPECT_EQ(t.game.frmBolmo.lblHiscore.Caption, c.expectedHiLabel);
    }
}

TEST(ExtraLife, ShowsTheNewSpareLifeIcon) {
    TestGame t;
    t.game.State.Lives = 3;
    ExtraLife(t.game);
    EXPECT_EQ(t.game.State.Lives, 4);
    EXPECT_TRUE(t.game.frmBolmo.ImgVida[3].Visible);
    EXPECT_FALSE(t.game.frmBolmo.ImgVida[4].Visible);
}

}  // namespace
}  // namespace mazeling
