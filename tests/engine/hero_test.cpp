/*
 * Tests MoveHero on the full board from layout 1, with keys held through t.keys and sounds
 * recorded by t.sound. The cases cover key priority at cell centres, stopping at walls, the side
 * tunnel's wrap, eating dots and power pills, fright timing and its bar, the mouth animation, the
 * sprite record, and the uncalibrated start. Pressed keys stay held for the rest of a test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/fright.h"
#include "engine/hero.h"
#include "tests/support/engine_fixtures.h"

namespace mazeling {
namespace {

using testing::BoardGame;
using testing::CentreOf;
using testing::PlaceHero;
using testing::PlaceRoamingGhost;

using Names = std::vector<std::string>;

// Layout 1 places: a crossing open on all four sides with a dot to the right, a corner walled
// above and to the left, and the side tunnel's row.
constexpr int16_t kCrossX = CentreOf(6), kCrossY = CentreOf(5);
constexpr int16_t kCornerX = CentreOf(1), kCornerY = CentreOf(1);
constexpr int16_t kTunnelY = CentreOf(14);

struct HeroGame : BoardGame {
    // Keys are pressed and never released, so they stay held for every later step of the test.
    void Hold(std::initializer_list<int> keys) {
        for (int key : keys) {
            this->keys.Press(key);
        }
    }
    void Step(int steps = 1) {
        for (int n = 0; n < steps; ++n) {
            MoveHero(game);
        }
    }
    const PlayerState& s() const { return game.State; }
};

TEST(MoveHero, AtACentreRightBeatsLeftBeatsDownBeatsUp) {
    struct Case {
        std::initializer_list<int> keys;
        int16_t dir;
    };
    // With no key held the hero keeps his current direction, left. With several keys held the
    // priority is right, then left, then down, then up.
    for (const Case& c :
         {Case{{}, kLeft}, Case{{VK_UP}, kUp}, Case{{VK_DOWN}, kDown}, Case{{VK_RIGHT}, kRight},
          Case{{VK_UP, VK_RIGHT}, kRight}, Case{{VK_LEFT, VK_RIGHT}, kRight},
          Case{{VK_DOWN, VK_LEFT}, kLeft}, Case{{VK_UP, VK_DOWN}, kDown},
          Case{{VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}, kRight}}) {
        HeroGame t;
        PlaceHero(t.game, kCrossX, kCrossY, kLeft);
        t.Hold(c.keys);
        t.Step();
        EXPECT_EQ(t.s().HeroDir, c.dir);
    }
}

TEST(MoveHero, KeysActOnlyAtACentre) {
    // Between centres neither a turn nor a reversal is taken.
    for (int key : {VK_UP, VK_DOWN, VK_LEFT}) {
        HeroGame t;
        PlaceHero(t.game, kCrossX + 1, kCrossY, kRight);
        t.Hold({key});
        t.Step();
        EXPECT_EQ(t.s().HeroDir, kRight) << key;
        // Two pixels on from the centre: the held key neither turned nor reversed him.
        EXPECT_EQ(t.s().HeroX, kCrossX + 2);
    }
    HeroGame reverse;
    PlaceHero(reverse.game, kCrossX, kCrossY, kRight);
    reverse.Hold({VK_LEFT});
    reverse.Step();
    // At a centre a reversal is taken at once, moving him one pixel left of the crossing.
    EXPECT_EQ(reverse.s().HeroX, kCrossX - 1);
}

TEST(MoveHero, StopsFacingAWallAndSetsOffTowardAnOpenSide) {
    HeroGame t;
    PlaceHero(t.game, kCornerX, kCornerY, kLeft);
    t.game.State.FrightTime = 800;
    t.game.FrightStep = 8;
    t.game.FrightFull = 800;
    t.Hold({VK_UP});  // a wall as well: changes nothing
    // Six steps facing walls on his left and above: he stays put, while the mouth and the fright
    // still advance.
    t.Step(6);
    EXPECT_EQ(t.s().HeroX, kCornerX);
    EXPECT_EQ(t.s().HeroY, kCornerY);
    EXPECT_EQ(t.s().HeroDir, kLeft);
    EXPECT_EQ(t.s().AnimFrame, 1);
    // The fright falls by FrightStep each step even while he stands: 800 - 6 * 8 = 752.
    EXPECT_EQ(t.s().FrightTime, 800 - 6 * 8);
    t.keys.Press(VK_DOWN);
    t.Step();
    EXPECT_EQ(t.s().HeroDir, kDown);
    EXPECT_EQ(t.s().HeroY, kCornerY + 1);
}

TEST(MoveHero, RunsThroughTheSideTunnelIgnoringUpAndDown) {
    struct Case {
        int16_t x;
        int16_t dir;
        int key;
        int16_t expectedX;
        int16_t expectedDir;
    };
    // Moving right, X 447 reaches 448 and comes back in at -16; moving left, -15 reaches -16 and
    // comes back at 448. Inside the tunnel up and down are ignored, but right still reverses a
    // left-moving hero.
    for (const Case& c :
         {Case{447, kRight, 0, -16, kRight},  // reaches 448, comes in at -16
          Case{-15, kLeft, 0, 448, kLeft},    // reaches -16, comes in at 448
          Case{-8, kLeft, VK_UP, -9, kLeft},  // open floor above, but X < 16
          Case{-8, kLeft, VK_DOWN, -9, kLeft}, Case{-8, kLeft, VK_RIGHT, -7, kRight},
          Case{440, kRight, VK_DOWN, 441, kRight}}) {
        HeroGame t;
        PlaceHero(t.game, c.x, kTunnelY, c.dir);
        if (c.key != 0) {
            t.Hold({c.key});
        }
        t.Step();
        EXPECT_EQ(t.s().HeroX, c.expectedX) << c.x;
        EXPECT_EQ(t.s().HeroDir, c.expectedDir) << c.x;
        EXPECT_EQ(t.s().HeroY, kTunnelY);
    }
}

TEST(MoveHero, EatsADotAsHeLeavesTheCentreBeforeIt) {
    // The dot sound depends on WinMajor: eatpill at 5, Bloc at 4 and at 0.
    for (const auto& [winMajor, sound] : {std::pair{5, "eatpill"}, {4, "Bloc"}, {0, "Bloc"}}) {
        HeroGame t;
        Game& g = t.game;
        g.WinMajor = int16_t(winMajor);
        g.State.DotsLeft = 100;
        PlaceHero(g, kCrossX, kCrossY, kRight);
        t.Step();
        // Moving right off the crossing at (6, 5) eats the dot in the next cell, (7, 5).
        EXPECT_EQ(g.Maze(7, 5).Content, kFloor);
        EXPECT_EQ(g.State.DotsLeft, 99);
        EXPECT_EQ(g.State.Score, 10);
        EXPECT_TRUE(g.State.AteDot);
        EXPECT_EQ(t.sound.Names(), Names{sound});
        t.Step();  // nothing to eat between centres
        EXPECT_FALSE(g.State.AteDot);
        EXPECT_EQ(g.State.Score, 10);
    }
}

TEST(MoveHero, APowerPillStartsTheFrightAndTurnsEveryGhostThatIsNotEyes) {
    HeroGame t;
    Game& g = t.game;
    g.State.DotsLeft = 50;
    g.State.GhostsEaten = 3;
    g.State.FrightTime = 200;
    g.FrightStep = 11;
    PlaceHero(g, CentreOf(1), CentreOf(2), kDown);  // the pill lies at (1, 3)
    PlaceRoamingGhost(g, 1, 100, 100, kLeft);
    PlaceRoamingGhost(g, 2, 100, 100, kUp);
    g.Ghosts[2].Immune = true;
    PlaceRoamingGhost(g, 3, 100, 100, kRight);
    g.Ghosts[3].Eaten = true;
    testing::PlaceHouseGhost(g, 4, 224, 230, kDown);
    t.Step();

    EXPECT_EQ(g.Maze(1, 3).Content, kFloor);
    EXPECT_EQ(g.State.DotsLeft, 49);
    EXPECT_EQ(g.State.GhostsEaten, 0);
    EXPECT_EQ(g.State.Score, 20);
    EXPECT_EQ(t.sound.Names(), Names{"fruiteat"});
    // 13136 is 8 times 1642, the step count FrightStepsFor gives level 1. FrightStep goes back to
    // 8, and the pill's own step has already taken one 8 off.
    EXPECT_EQ(g.FrightFull, 13136);
    EXPECT_EQ(g.FrightStep, 8);
    EXPECT_EQ(g.State.FrightTime, 13136 - 8);
    // Ghosts 1, 2 and 4 reverse, including the immune one and the one in the house; ghost 3 is
    // eyes and keeps going right.
    EXPECT_EQ(
        (std::vector<int>{g.Ghosts[1].Dir, g.Ghosts[2].Dir, g.Ghosts[3].Dir, g.Ghosts[4].Dir}),
        (std::vector<int>{kRight, kDown, kRight, kUp}));
    EXPECT_FALSE(g.Ghosts[2].Immune);
    const auto& bar = g.frmBolmo.Picture2;
    EXPECT_TRUE(g.frmBolmo.Picture1.Visible);
    // The bar starts at full width 449 and 3 high, drawn red.
    EXPECT_EQ((std::vector<int>{bar.Left, bar.Top, bar.Width, bar.Height}),
              (std::vector<int>{0, 0, 449, 3}));
    EXPECT_EQ(bar.BackColor, Rgb(255, 0, 0));
}

TEST(MoveHero, TheFrightLastsTheLevelsNumberOfSteps) {
    struct Row {
        int16_t level;
        int16_t steps;
    };
    for (const Row& row : {Row{1, 1642}, Row{2, 1605}, Row{10, 1305}, Row{19, 968}, Row{20, 930},
                           Row{21, 1215}, Row{40, 740}, Row{41, 668}, Row{60, 430}, Row{61, 546},
                           Row{80, 368}, Row{81, 472}, Row{100, 330}}) {
        // The count drops steadily within each block of levels and jumps at 21, 41, 61 and 81.
        EXPECT_EQ(FrightStepsFor(row.level, 20), row.steps) << row.level;
        HeroGame t;
        t.game.State.Level = row.level;
        PlaceHero(t.game, CentreOf(1), CentreOf(2), kDown);
        t.Step();
        // Level 1: FrightFull = 8 * 1642 = 13136. After the pill's step and 1640 more, 13136 -
        // 1641 * 8 = 8 remains, so the next step ends it.
        EXPECT_EQ(t.game.FrightFull, 8 * row.steps) << row.level;
        // With no ghost eaten it ends on the T-th step counted from the pill's own.
        t.Step(row.steps - 2);
        EXPECT_EQ(t.game.State.FrightTime, 8) << row.level;
        t.Step();
        EXPECT_EQ(t.game.State.FrightTime, 0) << row.level;
    }
}

TEST(MoveHero, APillDuringAFrightStartsItAgainInFull) {
    HeroGame t;
    Game& g = t.game;
    g.State.Level = 21;
    g.State.FrightTime = 3000;
    g.FrightFull = 9720;
    g.FrightStep = 10;
    g.State.GhostsEaten = 2;
    PlaceRoamingGhost(g, 1, 100, 100, kLeft);
    PlaceHero(g, CentreOf(1), CentreOf(2), kDown);
    t.Step();
    // 9720 is 8 times 1215, level 21's count. The fright restarts at full length rather than
    // adding to the 3000 still left.
    EXPECT_EQ(g.FrightFull, 9720);
    EXPECT_EQ(g.State.FrightTime, 9720 - 8);
    EXPECT_EQ(g.FrightStep, 8);
    EXPECT_EQ(g.State.GhostsEaten, 0);
    EXPECT_EQ(g.Ghosts[1].Dir, kRight);
}

TEST(MoveHero, TheBarFollowsTheFrightShowsZeroThenHides) {
    HeroGame t;
    Game& g = t.game;
    PlaceHero(g, kCornerX, kCornerY, kLeft);
    g.frmBolmo.Picture1.SetVisible(true);
    g.FrightFull = 898;
    g.FrightStep = 9;
    g.State.FrightTime = 458;
    t.Step();
    // 458 less a FrightStep of 9.
    EXPECT_EQ(g.State.FrightTime, 449);
    EXPECT_EQ(g.frmBolmo.Picture2.Width, 224);  // 449 / (898 / 449) = 224.5, to even
    g.State.FrightTime = 5;
    t.Step();
    // 5 less 8 stops at 0 instead of going negative.
    EXPECT_EQ(g.State.FrightTime, 0);
    EXPECT_EQ(g.frmBolmo.Picture2.Width, 0);
    EXPECT_TRUE(g.frmBolmo.Picture1.Visible);
    // The bar hides one step after the fright reaches zero, not in the same step.
    t.Step();
    EXPECT_FALSE(g.frmBolmo.Picture1.Visible);
}

TEST(MoveHero, TheMouthRunsZeroOneTwoThreeTwoOneEachFrameFiveSteps) {
    HeroGame t;
    PlaceHero(t.game, kCornerX, kCornerY, kLeft);
    std::vector<int> frames;
    for (int n = 0; n < 44; ++n) {
        t.Step();
        frames.push_back(t.s().AnimFrame);
        // The frame picks the source row: 128 plus 32 per frame.
        EXPECT_EQ(t.game.Sprites[0].SrcY, 128 + 32 * t.s().AnimFrame);
    }
    // Four steps at frame 0, then five steps each of 1, 2, 3, 2, 1, 0, 1, 2, which makes 44 steps.
    std::vector<int> expected(4, 0);
    for (int frame : {1, 2, 3, 2, 1, 0, 1, 2}) {
        expected.insert(expected.end(), 5, frame);
    }
    EXPECT_EQ(frames, expected);
}

TEST(MoveHero, LeavesItsDrawRecordAndClearsTheStepFlags) {
    HeroGame t;
    Game& g = t.game;
    g.State.FirstReady = true;
    g.State.AteDot = true;
    PlaceHero(g, kCrossX + 1, kCrossY, kRight);
    t.Step();
    // Position before the step less 16 (kCrossX - 15), position after it less 16 (kCrossX - 14),
    // then 96, and 128, which is frame 0's source row.
    const Sprite expected{int16_t(kCrossX - 15),
                          int16_t(kCrossY - 16),
                          int16_t(kCrossX - 14),
                          int16_t(kCrossY - 16),
                          96,
                          128};
    EXPECT_EQ(g.Sprites[0], expected);
    EXPECT_FALSE(g.State.FirstReady);
    EXPECT_FALSE(g.State.AteDot);
}

TEST(MoveHero, UncalibratedTheHeroRunsRightWhateverTheKeys) {
    HeroGame t;
    Game& g = t.game;
    g.SpeedCalibrated = false;
    int calibrationSteps = 0;
    g.hooks.CalibrationStep = [&] { ++calibrationSteps; };
    // Up and left are held, and he starts heading left, yet he must run right.
    PlaceHero(g, 224, 376, kLeft);  // the start, between two centres
    t.Hold({VK_UP, VK_LEFT});
    t.Step(24);
    EXPECT_EQ(g.State.HeroDir, kRight);
    // Twenty-four steps from X 224 to 248, one pixel per step, with the CalibrationStep hook
    // called once on each.
    EXPECT_EQ(g.State.HeroX, 248);
    EXPECT_EQ(g.State.HeroY, 376);
    EXPECT_EQ(calibrationSteps, 24);
    g.SpeedCalibrated = true;
    t.Step();
    // Once SpeedCalibrated is set the hook is no longer called.
    EXPECT_EQ(calibrationSteps, 24);
}

}  // namespace
}  // namespace mazeling
