/*
 * Checks AddScore and ExtraLife, each case on a fresh TestGame. A parameterised suite runs a
 * score, points and lives through AddScore and checks the new score, the lives given, one
 * extralife sound per life given and whether the spare-life icons were redrawn. A table-driven
 * test checks the score and high-score labels. A last test checks which icon a new life shows.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/score.h"
#include "tests/support/case_names.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::NameByWhat;
using testing::TestGame;

struct ThresholdCase {
    const char* what;
    int32_t score;
    int32_t points;
    int16_t lives;
    int16_t expectedLives;
    int extraLifeSounds;

    // Prints only the case's description, so a failing case is reported by what it tests rather
    // than by its raw fields.
    friend void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.what; }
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
    ::testing::Values(ThresholdCase{"reaches the first threshold", 19990, 10, 3, 4, 1},
                      ThresholdCase{"starts on it: no second life", 20000, 10, 3, 3, 0},
                      ThresholdCase{"nothing added", 19999, 0, 3, 3, 0},
                      ThresholdCase{"reaches 50000", 49990, 20, 3, 4, 1},
                      ThresholdCase{"reaches the last threshold", 399990, 10, 3, 4, 1},
                      ThresholdCase{"none above the last", 400000, 100000, 3, 3, 0},
                      ThresholdCase{"four at once", 0, 160000, 2, 6, 4},
                      ThresholdCase{"nine crossed, stops at seven", 0, 500000, 3, 7, 4},
                      ThresholdCase{"the seventh life", 19990, 10, 6, 7, 1},
                      ThresholdCase{"an eighth life is lost for good, silently", 19990, 10, 7, 7,
                                    0}),
    NameByWhat());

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
    // Four lives show icons up to index 3, one fewer than Lives.
    EXPECT_TRUE(t.game.frmBolmo.ImgVida[3].Visible);
    EXPECT_FALSE(t.game.frmBolmo.ImgVida[4].Visible);
}

}  // namespace
}  // namespace mazeling
