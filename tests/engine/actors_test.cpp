/*
 * Tests ResetActors, which puts the hero and the four ghosts back on their starts, and
 * CheckCollisions, which settles what the hero touches in a step: being caught by a ghost, eating
 * one, or eating the bonus item. CollisionGame puts the hero in the open at (104, 88) with every
 * ghost far off, so each test places only the ghosts it needs with Near. Sounds, score, the LbPT
 * points pop-up and the sprite sources are read back to see which branch ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actors.h"
#include "tests/support/engine_fixtures.h"

namespace mazeling {
namespace {

using testing::BoardGame;
using testing::PlaceHero;
using testing::PlaceRoamingGhost;
using testing::TestGame;

using Names = std::vector<std::string>;

TEST(ResetActors, PutsEveryActorOnItsStart) {
    TestGame t;
    Game& g = t.game;
    // BaseSpeed 2 reappears as the hero's speed after the reset, and the fright time is cleared
    // while the score is kept.
    g.BaseSpeed = 2;
    g.State.FrightTime = 500;
    g.State.Score = 1234;
    for (int16_t i = 1; i <= 4; ++i) {
        // Every ghost starts with non-start values, so the comparison below shows which fields the
        // reset restores.
        g.Ghosts[i] = Ghost{true, true, 9, 1, 1, 1, 1, 7, 4, 1, true, 3, true};
    }
    int refreshes = 0;
    // The reset must refresh the play area exactly once.
    g.frmBolmo.pctScreen.OnRefresh = [&] { ++refreshes; };
    ResetActors(g);

    const PlayerState& s = g.State;
    EXPECT_EQ((std::vector<int>{s.HeroX, s.HeroY, s.HeroDir, s.HeroSubStep, s.HeroSpeed,
                                s.AnimFrame, s.AnimStep, s.AnimDelay, s.FrightTime, s.Score}),
              (std::vector<int>{224, 376, kRight, 8, 2, 0, 1, 0, 0, 1234}));
    struct Start {
        int16_t x, y, dir, subStep, houseCount;
    };
    // Ghost 1 keeps whatever direction its random draw picked, while the other three have fixed
    // starts.
    const Start starts[] = {{224, 184, g.Ghosts[1].Dir, 8, 7},
                            {192, 224, kUp, 8, 0},
                            {224, 240, kDown, 8, 0},
                            {256, 224, kUp, 0, 0}};
    for (int16_t i = 1; i <= 4; ++i) {
        const Start& st = starts[i - 1];
        // Slow toggle and eat order are left as they were; ghost 1 keeps its pass count.
        const Ghost expected{false,         false, 0, st.x,  st.y, st.dir, st.subStep,
                             st.houseCount, 2,     1, false, 3,    false};
        EXPECT_EQ(g.Ghosts[i], expected) << "ghost " << i;
    }
    EXPECT_EQ(refreshes, 1);
}

TEST(ResetActors, GhostOneDrawsLeftUpToOneHalfElseRight) {
    // A draw of at most 0.5 sends ghost 1 left and anything above it right. The draw never reseeds
    // the random source.
    for (const auto& [draw, dir] :
         {std::pair{0.0, kLeft}, {0.5, kLeft}, {0.5000001, kRight}, {0.9999, kRight}}) {
        SCOPED_TRACE(::testing::Message() << "draw " << draw);
        TestGame t;
        t.random.queued = {draw};
        ResetActors(t.game);
        EXPECT_EQ(t.game.Ghosts[1].Dir, dir);
        EXPECT_TRUE(t.random.reseeds.empty());
    }
}

// A hero in the open, every ghost far away unless placed.
struct CollisionGame : BoardGame {
    CollisionGame() {
        PlaceHero(game, 104, 88, kRight);
        for (int16_t i = 1; i <= 4; ++i) {
            PlaceRoamingGhost(game, i, 408, 456, kLeft);
        }
        // Starting FrightStep at 8 lets the eating test see it rise by one per ghost eaten.
        game.FrightStep = 8;
    }
    void Near(int16_t i, int dx, int dy) {
        game.Ghosts[i].X = int16_t(game.State.HeroX + dx);
        game.Ghosts[i].Y = int16_t(game.State.HeroY + dy);
    }
};

// Both |dx| and |dy| must be below 16: 15 touches and 16 does not, in either direction.
TEST(CheckCollisions, TouchingMeansBothDistancesBelowSixteen) {
    for (const auto& [dx, dy, touch] : {std::tuple{15, 15, true},
                                        {-15, -15, true},
                                        {0, 0, true},
                                        {16, 0, false},
                                        {0, 16, false},
                                        {-16, 3, false},
                                        {3, -16, false}}) {
        CollisionGame t;
        t.Near(2, dx, dy);
        CheckCollisions(t.game);
        EXPECT_EQ(bool(t.game.State.HeroDied), touch) << dx << "," << dy;
    }
}

// Ghosts 2 and 3 are taken in number order and are worth 150 and then 300. The score reaches 450,
// each ghost gets its eat order, and FrightStep rises from 8 to 10.
TEST(CheckCollisions, TwoFrightenedGhostsAreEatenInNumberOrder) {
    CollisionGame t;
    Game& g = t.game;
    g.State.FrightTime = 800;
    g.HiScore = 10000;
    t.Near(2, 5, 0);
    t.Near(3, -7, 2);
    CheckCollisions(g);

    EXPECT_EQ(g.State.Score, 450);
    EXPECT_EQ(g.State.GhostsEaten, 2);
    EXPECT_EQ(g.FrightStep, 10);
    EXPECT_EQ(g.EatCounter, 2);
    EXPECT_EQ(g.Ghosts[2].EatOrder, 1);
    EXPECT_EQ(g.Ghosts[3].EatOrder, 2);
    EXPECT_EQ(t.sound.Names(), (Names{"ghosteat", "ghosteat"}));
    EXPECT_FALSE(g.State.HeroDied);
    // The pop-up shows the last ghost's points above it.
    EXPECT_EQ(g.frmBolmo.LbPT.Caption, "300");
    // The pop-up sits 10 pixels left of and 6 above ghost 3, which is at (104 - 7, 88 + 2) = (97,
    // 90).
    EXPECT_EQ(g.frmBolmo.LbPT.Left, 97 - 10);
    EXPECT_EQ(g.frmBolmo.LbPT.Top, 90 - 6);
    EXPECT_TRUE(g.frmBolmo.LbPT.Visible);
    EXPECT_EQ(g.PointsTimer, 80);
    // Each eaten ghost turns to eyes: speed 2, turn count cleared and a new sprite source.
    for (int16_t i : {2, 3}) {
        EXPECT_TRUE(g.Ghosts[i].Eaten);
        EXPECT_EQ(g.Ghosts[i].Speed, 2);
        EXPECT_EQ(g.Ghosts[i].EyesTurns, 0);
        EXPECT_EQ(g.Sprites[i].SrcX, 160);
    }
    EXPECT_FALSE(g.Ghosts[1].Eaten);
    EXPECT_NE(g.Sprites[1].SrcX, 160);
}

// The immune ghost 1 kills the hero, and its sound is played with no flags. The loop still goes on
// to eat ghost 2.
TEST(CheckCollisions, AnImmuneGhostCatchesDuringAFrightAndTheNextIsStillEaten) {
    CollisionGame t;
    Game& g = t.game;
    g.State.FrightTime = 800;
    g.Ghosts[1].Immune = true;
    t.Near(1, 1, 1);
    t.Near(2, 2, 2);
    CheckCollisions(g);
    EXPECT_TRUE(g.State.HeroDied);
    EXPECT_TRUE(g.Ghosts[2].Eaten);
    EXPECT_EQ(t.sound.played[0].flags, 0);
    EXPECT_EQ(t.sound.Names(), (Names{"killed", "ghosteat"}));
}

// An eaten ghost lying on the hero neither kills nor is eaten again, with or without a fright.
TEST(CheckCollisions, EyesNeitherCatchNorAreEaten) {
    for (int16_t fright : {0, 800}) {
        CollisionGame t;
        Game& g = t.game;
        g.State.FrightTime = fright;
        g.Ghosts[4].Eaten = true;
        g.Ghosts[4].Speed = 2;
        t.Near(4, 0, 0);
        CheckCollisions(g);
        EXPECT_FALSE(g.State.HeroDied);
        EXPECT_EQ(g.Ghosts[4].Speed, 2);
        EXPECT_EQ(g.State.Score, 0);
        EXPECT_TRUE(t.sound.played.empty());
        EXPECT_EQ(g.Sprites[4].SrcX, 160);
    }
}

// Ghosts 1 and 3 both touch the hero with no fright on, yet only one "killed" is played.
TEST(CheckCollisions, ASecondCatchInTheSameStepAddsNothing) {
    CollisionGame t;
    t.Near(1, 3, 0);
    t.Near(3, 0, 3);
    CheckCollisions(t.game);
    EXPECT_TRUE(t.game.State.HeroDied);
    EXPECT_EQ(t.sound.Names(), (Names{"killed"}));
}

// When a ghost is eaten, its X, Y and SubStep are rounded down to multiples of the doubled speed.
// At base speed 1, (225, 89, 11) becomes (224, 88, 10); at base speed 2, (230, 91, 7) becomes
// (228, 88, 4).
TEST(CheckCollisions, EatenGhostsAreAlignedToTheEyesSpeed) {
    struct Case {
        int16_t baseSpeed, x, y, subStep, alignedX, alignedY, alignedSubStep;
    };
    for (const Case& c : {Case{1, 225, 89, 11, 224, 88, 10}, Case{2, 230, 91, 7, 228, 88, 4}}) {
        SCOPED_TRACE(::testing::Message() << "base speed " << c.baseSpeed);
        CollisionGame t;
        Game& g = t.game;
        g.BaseSpeed = c.baseSpeed;
        g.State.FrightTime = 800;
        PlaceHero(g, c.x, c.y, kLeft);
        Ghost& ghost = g.Ghosts[1];
        ghost.X = c.x;
        ghost.Y = c.y;
        ghost.SubStep = c.subStep;
        ghost.Speed = c.baseSpeed;
        CheckCollisions(g);
        EXPECT_EQ(ghost.X, c.alignedX);
        EXPECT_EQ(ghost.Y, c.alignedY);
        EXPECT_EQ(ghost.SubStep, c.alignedSubStep);
        EXPECT_EQ(ghost.Speed, 2 * c.baseSpeed);
        // The eyes are drawn where the next step erases them: 16 pixels up and left of the
        // aligned place, not of the place the step had moved the ghost to.
        EXPECT_EQ(g.Sprites[1].NewX, c.alignedX - 16);
        EXPECT_EQ(g.Sprites[1].NewY, c.alignedY - 16);
    }
}

// The item is eaten only on row 280 with |x - 232| below 16, that is x from 217 to 247. One pixel
// off the row misses.
TEST(CheckCollisions, TheBonusItemIsEatenOnlyOnItsRowWithinFifteenPixels) {
    for (const auto& [x, y, eaten] : {std::tuple{217, 280, true},
                                      {232, 280, true},
                                      {247, 280, true},
                                      {216, 280, false},
                                      {248, 280, false},
                                      {232, 279, false},
                                      {232, 281, false}}) {
        SCOPED_TRACE(::testing::Message() << "hero at " << x << ", " << y);
        CollisionGame t;
        t.game.State.BonusShown = true;
        PlaceHero(t.game, int16_t(x), int16_t(y), kRight);
        CheckCollisions(t.game);
        EXPECT_EQ(t.game.State.Score, eaten ? 1000 : 0);
        EXPECT_EQ(bool(t.game.State.BonusShown), !eaten);
    }
}

TEST(CheckCollisions, TheBonusItemIsWorthTheLevelTimesOneHundredPlusNineHundred) {
    // Formed in 32 bits, so very high levels still score correctly.
    for (const auto& [level, points] :
         {std::pair{1, 1000}, {20, 2900}, {318, 32700}, {319, 32800}, {32767, 3277600}}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        CollisionGame t;
        Game& g = t.game;
        int pumps = 0;
        // The pump is made once, before the points timer is started.
        g.hooks.DoEvents = [&] {
            ++pumps;
            EXPECT_EQ(g.PointsTimer, 0);  // set only after the pump
        };
        // Level 319 gives 32800, past the 16-bit limit of 32767.
        g.State.Level = int16_t(level);
        g.State.Lives = 7;  // no extra life to sound
        g.State.BonusShown = true;
        PlaceHero(g, 232, 280, kLeft);
        CheckCollisions(g);
        EXPECT_EQ(g.State.Score, points);
        EXPECT_EQ(g.frmBolmo.LbPT.Caption, std::to_string(points));
        // The pop-up is placed at (202, 274) for a hero at (232, 280).
        EXPECT_EQ(g.frmBolmo.LbPT.Left, 202);
        EXPECT_EQ(g.frmBolmo.LbPT.Top, 274);
        EXPECT_EQ(g.PointsTimer, 80);
        EXPECT_EQ(pumps, 1);
        EXPECT_FALSE(g.State.BonusGone);
        EXPECT_EQ(t.sound.Names(), Names{"Fruiteat"});
    }
}

// Each combination other than shown and not gone leaves the score at 0.
TEST(CheckCollisions, TheBonusItemIsNotEatenOnceGoneOrWhileNotShown) {
    for (const auto& [shown, gone] : {std::pair{false, false}, {true, true}, {false, true}}) {
        SCOPED_TRACE(::testing::Message() << "shown " << shown << ", gone " << gone);
        CollisionGame t;
        t.game.State.BonusShown = shown;
        t.game.State.BonusGone = gone;
        PlaceHero(t.game, 232, 280, kLeft);
        CheckCollisions(t.game);
        EXPECT_EQ(t.game.State.Score, 0);
    }
}

// 19500 plus the 1000 of the bonus crosses a life threshold, so Lives rises from 3 to 4 and the
// extra-life sound plays before the eating sound.
TEST(CheckCollisions, AThresholdCrossedByTheBonusSoundsBeforeTheBonus) {
    CollisionGame t;
    t.game.State.Score = 19500;
    t.game.State.Lives = 3;
    t.game.State.BonusShown = true;
    PlaceHero(t.game, 232, 280, kLeft);
    CheckCollisions(t.game);
    EXPECT_EQ(t.game.State.Lives, 4);
    EXPECT_EQ(t.sound.Names(), (Names{"extralife", "Fruiteat"}));
}

}  // namespace
}  // namespace mazeling
