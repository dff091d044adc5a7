/*
 * Tests MoveGhosts and Chance on a board with only the cells a test opens, or on the full board.
 * Draws are queued in t.random.queued, and each Chance call records the clock's seconds in
 * t.random.reseeds, so the size of that list counts Chance calls. GhostGame sets level 1 and
 * BaseSpeed 1, which the cases show moving a roaming ghost one pixel per step. Together the tests
 * pin how ghosts leave the house, bob and drift inside it, revive as eyes, choose at junctions,
 * turn back near the edges, slow down under fright and write their draw record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/actors.h"
#include "engine/ghosts.h"
#include "tests/support/engine_fixtures.h"

namespace mazeling {
namespace {

using testing::BoardGame;
using testing::CentreOf;
using testing::PlaceHero;
using testing::PlaceHouseGhost;
using testing::PlaceRoamingGhost;
using testing::TestGame;

// A board with no cells but those a test opens; ghosts not placed stand still at (0, 0).
struct GhostGame : TestGame {
    // Level 1 and BaseSpeed 1 keep the expected positions in whole pixels; the hero at (8, 8)
    // gives ghosts a fixed target.
    GhostGame() {
        game.State.Level = 1;
        game.BaseSpeed = 1;
        PlaceHero(game, 8, 8, kRight);
    }
    Ghost& G(int16_t i) { return game.Ghosts[i]; }
    // Each call to MoveGhosts is one step for every ghost.
    void Step(int steps = 1) {
        for (int n = 0; n < steps; ++n) {
            MoveGhosts(game);
        }
    }
};

TEST(Chance, IsTrueWhenTheDrawFallsWithinThePercentage) {
    struct Case {
        int16_t percent;
        double draw;
        bool result;
    };
    // The cases pin the boundary: Chance is true only when the draw lies strictly below percent /
    // 100. So 70 passes with 0.69 and fails with 0.70, 1 passes only with 0.0, and 0 or -5 fail
    // even a 0.0 draw.
    for (const Case& c : {Case{0, 0.0, false}, Case{100, 0.99999, true}, Case{1, 0.0, true},
                          Case{1, 0.01, false}, Case{70, 0.69, true}, Case{70, 0.70, false},
                          Case{80, 0.7999, true}, Case{-5, 0.0, false}}) {
        TestGame t;
        t.clock.seconds = 3600.5f;
        t.random.queued = {c.draw};
        const Flag result = Chance(t.game, c.percent);
        EXPECT_EQ(result.Raw(), c.result ? -1 : 0) << c.percent << " " << c.draw;
        // Each call reseeds from the clock exactly once, with the clock's seconds.
        EXPECT_EQ(t.random.reseeds, std::vector<float>{3600.5f});
    }
}

// Nothing is queued and the clock never moves, so the 400 to 600 window fails if reseeding from
// the same seconds made calls repeat one draw.
TEST(Chance, CallsWithinOneClockTickStillDrawAfresh) {
    TestGame t;
    int trues = 0;
    for (int n = 0; n < 1000; ++n) {
        trues += Chance(t.game, 50) ? 1 : 0;
    }
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

TEST(MoveGhosts, GhostOneLeavesInItsFirstStepLeftForADrawUpToOneHalf) {
    // From just below the exit at (224, 184), a draw of exactly 0.5 still goes left to X 223 while
    // 0.5000001 goes right to 225. SubStep ends at 7 going left and 9 going right.
    for (const auto& [draw, dir, x] : {std::tuple{0.0, kLeft, 223},
                                       {0.5, kLeft, 223},
                                       {0.5000001, kRight, 225},
                                       {0.99, kRight, 225}}) {
        GhostGame t;
        PlaceHouseGhost(t.game, 1, 224, 184, kUp);
        t.random.queued = {draw};
        t.Step();
        EXPECT_TRUE(t.G(1).Outside);
        EXPECT_EQ(t.G(1).Dir, dir) << draw;
        EXPECT_EQ(t.G(1).X, x) << draw;
        EXPECT_EQ(t.G(1).SubStep, 7 + 2 * (dir == kRight));
        EXPECT_TRUE(t.random.reseeds.empty());  // the exit draw does not reseed
    }
}

TEST(MoveGhosts, EachGhostLeavesAtItsNumberPlusOnePass) {
    struct Case {
        int16_t i;
        int16_t count;
        int16_t fright;
        int16_t expectedDir;
    };
    // At (224, 224) a ghost heads up once HouseCount had reached its own number before the step,
    // and down otherwise. For example ghost 3 goes down at count 2 and up at count 3, and the
    // count rises by one either way.
    for (const Case& c :
         {Case{1, 0, 0, kDown}, Case{1, 1, 0, kUp}, Case{2, 1, 0, kDown}, Case{2, 2, 0, kUp},
          Case{3, 2, 0, kDown}, Case{3, 3, 0, kUp}, Case{4, 3, 0, kDown}, Case{4, 4, 0, kUp},
          Case{4, 4, 800, kUp}}) {  // in the centre column the fright changes nothing
        GhostGame t;
        t.game.State.FrightTime = c.fright;
        PlaceHouseGhost(t.game, c.i, 224, 224, kUp);
        t.G(c.i).HouseCount = c.count;
        t.Step();
        EXPECT_EQ(t.G(c.i).HouseCount, c.count + 1);
        EXPECT_EQ(t.G(c.i).Dir, c.expectedDir) << c.i << " " << c.count;
        EXPECT_EQ(t.G(c.i).Y, c.expectedDir == kUp ? 223 : 225);
    }
}

TEST(MoveGhosts, FromTheStartGhostsTwoToFourLeaveAtPassesThreeToFive) {
    BoardGame t;
    Game& g = t.game;
    ResetActors(g);
    // Slot 0 has no ghost and keeps -1; each other slot keeps the HouseCount seen on the first
    // step that ghost is found outside.
    std::vector<int> countsAtExit(5, -1);
    for (int step = 0; step < 5000; ++step) {
        MoveGhosts(g);
        for (int16_t i = 1; i <= 4; ++i) {
            if (g.Ghosts[i].Outside && countsAtExit[i] < 0) {
                countsAtExit[i] = g.Ghosts[i].HouseCount;
            }
        }
    }
    // Ghost 1 is first seen outside with a count of 0, and ghosts 2 to 4 with counts 3, 4 and 5.
    EXPECT_EQ(countsAtExit, (std::vector<int>{-1, 0, 3, 4, 5}));
}

TEST(MoveGhosts, AtTheHouseSidesGhostsArePushedInwardWhateverTheDraw) {
    struct Case {
        int16_t x;
        int16_t y;
        double draw;
        int16_t fright;
        int16_t dir;
    };
    // At X 192 the ghost goes right and at 256 it goes left, with any draw and under fright. At
    // 208 or 240 a draw below 0.70 drifts it toward column 224. Otherwise, or under any fright, it
    // keeps bobbing: up from Y 240, down from Y 224.
    for (const Case& c : {Case{192, 240, 0.99, 0, kRight}, Case{192, 224, 0.0, 0, kRight},
                          Case{256, 224, 0.99, 0, kLeft}, Case{256, 240, 0.0, 0, kLeft},
                          Case{192, 240, 0.0, 800, kRight},
                          // Drift toward the centre column, only while no fright runs.
                          Case{208, 240, 0.0, 0, kRight}, Case{240, 224, 0.69, 0, kLeft},
                          Case{208, 240, 0.70, 0, kUp}, Case{208, 240, 0.0, 800, kUp},
                          Case{240, 224, 0.0, 800, kDown}}) {
        GhostGame t;
        t.game.State.FrightTime = c.fright;
        PlaceHouseGhost(t.game, 2, c.x, c.y, kUp);
        t.random.queued = {c.draw};
        t.Step();
        EXPECT_EQ(t.G(2).Dir, c.dir) << c.x << "," << c.y << " " << c.draw;
    }
}

TEST(MoveGhosts, AWaitingGhostNeverLeavesAndIsReleasedWhenTheFrightEnds) {
    GhostGame t;
    Game& g = t.game;
    g.State.FrightTime = 800;
    g.EatCounter = 3;
    PlaceHouseGhost(g, 1, 224, 224, kUp);
    t.G(1).Waiting = true;
    // A high count would send ghost 1 out if the wait did not override it; Waiting keeps it
    // bobbing down instead.
    t.G(1).HouseCount = 5;
    t.G(1).EatOrder = 2;
    t.Step();
    EXPECT_EQ(t.G(1).HouseCount, 1);  // restarts at every pass
    EXPECT_EQ(t.G(1).Dir, kDown);
    EXPECT_TRUE(t.random.reseeds.empty());  // no drift draw while waiting
    g.State.FrightTime = 0;
    t.Step();
    EXPECT_FALSE(t.G(1).Waiting);
    // Release also clears the shared EatCounter and the ghost's EatOrder.
    EXPECT_EQ(g.EatCounter, 0);
    EXPECT_EQ(t.G(1).EatOrder, 0);
}

TEST(MoveGhosts, AWaitingGhostAtASideIsPushedInOnceThenBobsInItsColumn) {
    // A waiting ghost at 256 settles in column 255 and one at 192 in column 193: one pixel inward,
    // then no more sideways moves.
    for (const auto& [x, column] : {std::pair{256, 255}, {192, 193}}) {
        GhostGame t;
        t.game.State.FrightTime = 8000;
        PlaceHouseGhost(t.game, 3, int16_t(x), 224, kUp);
        t.G(3).Waiting = true;
        int lowest = 224;
        int highest = 224;
        for (int n = 0; n < 120; ++n) {
            t.Step();
            // The first two steps are skipped while the ghost is pushed in off the side.
            if (n > 1) {
                EXPECT_EQ(t.G(3).X, column);
            }
            lowest = std::min<int>(lowest, t.G(3).Y);
            highest = std::max<int>(highest, t.G(3).Y);
        }
        // The bob spans Y 224 to 240 and goes no further either way.
        EXPECT_EQ(lowest, 224);
        EXPECT_EQ(highest, 240);
    }
}

TEST(MoveGhosts, EyesComeBackToLifeWaitingUpToLevelTwentyImmuneAfter) {
    struct Case {
        int16_t level;
        int16_t eatOrder;
        int16_t x;
        int16_t y;
        bool waiting;
    };
    // Up to level 20 revived eyes wait; from 21 they are immune instead. EatOrder 0 or 1 revives
    // in the centre and moves down to Y 225, 2 revives at (256, 224) and 3 at (192, 224).
    for (const Case& c :
         {Case{20, 1, 224, 225, true}, Case{20, 0, 224, 225, true}, Case{20, 2, 256, 224, true},
          Case{20, 3, 192, 224, true}, Case{21, 1, 224, 225, false}, Case{21, 2, 256, 224, false},
          Case{21, 3, 192, 224, false}}) {
        GhostGame t;
        Game& g = t.game;
        g.State.Level = c.level;
        PlaceHouseGhost(g, 2, 224, 224, kDown);
        t.G(2).Eaten = true;
        t.G(2).EyesTurns = 12;
        t.G(2).EatOrder = c.eatOrder;
        t.Step();
        const Ghost& ghost = t.G(2);
        EXPECT_FALSE(ghost.Eaten);
        EXPECT_EQ(ghost.EyesTurns, 0);
        EXPECT_EQ(bool(ghost.Waiting), c.waiting);
        EXPECT_EQ(bool(ghost.Immune), !c.waiting);
        EXPECT_EQ(ghost.X, c.x) << c.level << " " << c.eatOrder;
        EXPECT_EQ(ghost.Y, c.y) << c.level << " " << c.eatOrder;
        // Revived at a side, the ghost neither moves nor slows in that step.
        const bool atSide = c.x != 224;
        EXPECT_EQ(ghost.SlowToggle, atSide ? 0 : 1);
        EXPECT_EQ(ghost.HouseCount, atSide ? 0 : 1);
        // The sprite's new position is the ghost's position less 16 on each axis.
        EXPECT_EQ(g.Sprites[2].NewX, c.x - 16);
        EXPECT_EQ(g.Sprites[2].NewY, c.y - 16);
        // With no fright running a waiting ghost is released at its next step.
        t.Step();
        EXPECT_FALSE(t.G(2).Waiting);
    }
}

TEST(MoveGhosts, AnImmuneRevivalAtItsCountLeavesAtItsFirstPass) {
    GhostGame t;
    t.game.State.Level = 21;
    PlaceHouseGhost(t.game, 2, 224, 224, kDown);
    t.G(2).Eaten = true;
    t.G(2).HouseCount = 2;
    // At level 21 the revival makes ghost 2 immune, and its preset count of 2 equals its number,
    // so it starts up toward the exit in that same step.
    t.Step();
    EXPECT_TRUE(t.G(2).Immune);
    EXPECT_EQ(t.G(2).Dir, kUp);
    EXPECT_EQ(t.G(2).Y, 223);
}

TEST(MoveGhosts, EyesOverTheHouseGoDownAtHalfTheirSpeed) {
    // Speed 4 halves to 2 and 2 to 1, and the eyes move down by the halved amount while still
    // inside.
    for (const auto& [speed, halved] : {std::pair{4, 2}, {2, 1}}) {
        GhostGame t;
        PlaceRoamingGhost(t.game, 4, 224, 184, kLeft);
        t.G(4).Eaten = true;
        t.G(4).Speed = int16_t(speed);
        t.Step();
        EXPECT_EQ(t.G(4).Speed, halved);
        EXPECT_FALSE(t.G(4).Outside);
        EXPECT_EQ(t.G(4).Dir, kDown);
        EXPECT_EQ(t.G(4).X, 224);
        EXPECT_EQ(t.G(4).Y, 184 + halved);
    }
}

// One junction cell at (10, 10), open on the sides a case names.
struct JunctionGame : GhostGame {
    static constexpr int kCell = 10;
    // With junction false the cell is plain, and the open sides are set whatever that flag says.
    JunctionGame(std::initializer_list<int16_t> open, bool junction = true) {
        MazeCell& cell = game.Maze.Cell(kCell, kCell);
        cell.Junction = junction;
        for (int16_t d : open) {
            (d == kUp     ? cell.CanUp
             : d == kDown ? cell.CanDown
             : d == kLeft ? cell.CanLeft
                          : cell.CanRight) = true;
        }
    }
    Ghost& PlaceAtJunction(int16_t dir) {
        PlaceRoamingGhost(game, 1, CentreOf(kCell), CentreOf(kCell), dir);
        return G(1);
    }
};

constexpr std::initializer_list<int16_t> kAllSides = {kUp, kDown, kLeft, kRight};

TEST(MoveGhosts, AtAJunctionTheGhostTakesTheLastPassingSideOfTheFirstStageThatChooses) {
    struct Case {
        const char* name;
        std::initializer_list<int16_t> open;
        int16_t dir;
        int heroColumn;
        int heroRow;
        int16_t fright;
        bool immune;
        int16_t expected;
    };
    // Each row is a worked outcome with the hero's cell as the target. With the hero straight
    // above, a plain ghost goes up, a frightened one goes down (right when down is shut), and an
    // immune one goes up despite the fright. Heading left, the ghost never takes right, its
    // reverse, even with the hero to the right.
    const Case cases[] = {
        {"target above", kAllSides, kLeft, 10, 2, 0, false, kUp},
        {"target above, frightened", kAllSides, kLeft, 10, 2, 800, false, kDown},
        {"target above, frightened, down shut",
         {kUp, kLeft, kRight},
         kUp,
         10,
         2,
         800,
         false,
         kRight},
        {"target above, immune", kAllSides, kLeft, 10, 2, 800, true, kUp},
        {"target left and above", kAllSides, kLeft, 3, 2, 0, false, kLeft},
        {"at the target heading left", kAllSides, kLeft, 10, 10, 0, false, kLeft},
        {"at the target heading up", kAllSides, kUp, 10, 10, 0, false, kRight},
        {"above and left both shut", {kDown, kRight}, kUp, 3, 2, 0, false, kRight},
        {"never the reverse", {kUp, kRight}, kLeft, 20, 10, 0, false, kUp},
    };
    for (const Case& c : cases) {
        JunctionGame t(c.open);
        t.game.State.FrightTime = c.fright;
        PlaceHero(t.game, CentreOf(c.heroColumn), CentreOf(c.heroRow), kRight);
        Ghost& ghost = t.PlaceAtJunction(c.dir);
        ghost.Immune = c.immune;
        t.Step();
        EXPECT_EQ(ghost.Dir, c.expected) << c.name;
        // A decision never holds the ghost back.
        EXPECT_EQ(ghost.X, CentreOf(10) + t.game.dX[c.expected]) << c.name;
        EXPECT_EQ(ghost.Y, CentreOf(10) + t.game.dY[c.expected]) << c.name;
    }
}

TEST(MoveGhosts, AwayFromAJunctionTheGhostKeepsItsWayThroughWalls) {
    // A plain cell with every side shut: the ghost keeps heading down and moves one pixel, because
    // only junction cells are checked for walls.
    JunctionGame t({}, false);
    PlaceHero(t.game, CentreOf(3), CentreOf(3), kRight);
    Ghost& ghost = t.PlaceAtJunction(kDown);
    t.Step();
    EXPECT_EQ(ghost.Dir, kDown);
    EXPECT_EQ(ghost.Y, CentreOf(10) + 1);
}

TEST(MoveGhosts, EyesHeadHomeAndJitterOnlyOnDecisionsSixteenToEighteen) {
    struct Case {
        int16_t turnsBefore;
        std::initializer_list<double> draws;
        int16_t turnsAfter;
        std::size_t chanceCalls;
        int16_t expected;
    };
    // Home (14, 11) lies right of and below (10, 10); heading left, right is the reverse.
    for (const Case& c : {Case{0, {}, 1, 0, kDown}, Case{14, {}, 15, 0, kDown},
                          Case{15, {0.0}, 16, 1, kLeft},      // across flipped
                          Case{16, {0.9, 0.0}, 17, 2, kUp},   // down flipped
                          Case{17, {0.9, 0.9}, 8, 2, kDown},  // unchanged, count back to 8
                          Case{17, {0.5}, 8, 1, kLeft}}) {
        // EyesTurns counts decisions, and only the decisions that make it 16 or 17 roll Chance. A
        // draw of 0.0 or 0.5 flips the across choice to left and skips the second roll. A draw of
        // 0.9 leaves it, and then a second draw of 0.0 flips the downward choice to up. A count of
        // 17 wraps back to 8.
        JunctionGame t(kAllSides);
        Ghost& ghost = t.PlaceAtJunction(kLeft);
        ghost.Eaten = true;
        ghost.EyesTurns = c.turnsBefore;
        t.random.queued = c.draws;
        t.Step();
        EXPECT_EQ(ghost.EyesTurns, c.turnsAfter) << c.turnsBefore;
        EXPECT_EQ(t.random.reseeds.size(), c.chanceCalls) << c.turnsBefore;
        EXPECT_EQ(ghost.Dir, c.expected) << c.turnsBefore;
    }
}

TEST(MoveGhosts, NearTheEdgesGhostsTurnBack) {
    struct Case {
        int16_t x, y, dir, expected, movedX, movedY;
    };
    // X 23 turns back at once but X 24 still moves left to 23, so a ghost heading left reaches 23
    // before turning; the other edges turn back at 425, 473 and 23 the same way.
    for (const Case& c :
         {Case{23, 100, kLeft, kRight, 24, 100}, Case{425, 100, kRight, kLeft, 424, 100},
          Case{100, 473, kDown, kUp, 100, 472}, Case{100, 23, kUp, kDown, 100, 24},
          Case{24, 100, kLeft, kLeft, 23, 100}}) {
        GhostGame t;
        PlaceRoamingGhost(t.game, 3, c.x, c.y, c.dir);
        t.Step();
        EXPECT_EQ(t.G(3).Dir, c.expected);
        EXPECT_EQ(t.G(3).X, c.movedX);
        EXPECT_EQ(t.G(3).Y, c.movedY);
    }
}

TEST(MoveGhosts, AGhostInASideTunnelTurnsBackAndNeverWraps) {
    BoardGame t;
    PlaceHero(t.game, CentreOf(26), CentreOf(14), kRight);
    PlaceRoamingGhost(t.game, 2, CentreOf(3), CentreOf(14), kLeft);
    // Ghost 2 sets off leftward along row 14 toward the side opening; the lowest X it reaches
    // shows where it stops.
    int lowest = 1000;
    for (int n = 0; n < 60; ++n) {
        MoveGhosts(t.game);
        lowest = std::min<int>(lowest, t.game.Ghosts[2].X);
    }
    // The ghost gets no further left than 23 and ends heading right, so it never wraps to the far
    // side.
    EXPECT_EQ(lowest, 23);
    EXPECT_EQ(t.game.Ghosts[2].Dir, kRight);
}

TEST(MoveGhosts, FrightenedRoamingGhostsMoveOnAlternateStepsOnly) {
    struct Case {
        bool eaten;
        bool immune;
        int16_t fright;
        int moved;
    };
    // Under fright a plain ghost moves 2 pixels in 4 steps. Eyes, an immune ghost, or no fright at
    // all give the full 4.
    for (const Case& c : {Case{false, false, 800, 2}, Case{true, false, 800, 4},
                          Case{false, true, 800, 4}, Case{false, false, 0, 4}}) {
        GhostGame t;
        t.game.State.FrightTime = c.fright;
        PlaceRoamingGhost(t.game, 2, 100, 100, kRight);
        t.G(2).Eaten = c.eaten;
        t.G(2).Immune = c.immune;
        t.Step(4);
        EXPECT_EQ(t.G(2).X, 100 + c.moved);
    }
}

TEST(MoveGhosts, LeavesEachGhostsDrawRecord) {
    GhostGame t;
    PlaceRoamingGhost(t.game, 3, 100, 120, kUp);
    t.Step();
    // The record holds the position before the step less 16 (84, 104), the position after it less
    // 16 (84, 103), then 64 and 0.
    EXPECT_EQ(t.game.Sprites[3], (Sprite{84, 104, 84, 103, 64, 0}));
}

TEST(MoveGhosts, AFailingStatementIsSkippedAndTheStepGoesOn) {
    GhostGame t;
    // Direction 7 has no entry in the direction tables, so moving this ghost fails.
    PlaceRoamingGhost(t.game, 1, 100, 100, 7);  // no such direction
    PlaceRoamingGhost(t.game, 2, 200, 100, kRight);
    EXPECT_NO_THROW(t.Step());
    EXPECT_EQ(t.G(1).X, 100);
    EXPECT_EQ(t.G(1).Y, 100);
    // Ghost 1 stays at (100, 100) and its record still gets written, and ghost 2 still moves, so
    // one ghost's failure does not stop the others.
    EXPECT_EQ(t.game.Sprites[1], (Sprite{84, 84, 84, 84, 0, 224}));
    EXPECT_EQ(t.G(2).X, 201);
}

}  // namespace
}  // namespace mazeling
