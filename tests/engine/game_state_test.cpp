/*
 * Checks the game record as built and its small helpers. A fresh Game must equal default-built
 * records in every checked slot, a Flag must store -1 for true, and the direction and ghost-point
 * tables must agree with each other. Off-board maze reads must give an empty cell while the
 * checked Cell accessor throws, and indexed arrays must throw outside their ranges. Saving then
 * restoring a player, and swapping the two boards through the scratch board, must both give back
 * the records unchanged.
 */
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::TestGame;

TEST(GameState, EverythingIsZeroAtProgramStart) {
    TestGame t;
    Game fresh(t.services);
    // Index 4 is a valid ghost slot because ghosts are numbered from 1; Ghosts[0] throws in the
    // range test further down.
    EXPECT_EQ(fresh.State, PlayerState{});
    EXPECT_EQ(fresh.Players[0], PlayerState{});
    EXPECT_EQ(fresh.Ghosts[4], Ghost{});
    EXPECT_EQ(fresh.Sprites[0], Sprite{});
    EXPECT_EQ(fresh.Maze, MazeGrid{});
    EXPECT_EQ(fresh.GhostPoints[4], 0);
    EXPECT_EQ(fresh.HiScore, 0);
}

TEST(GameState, FlagsStoreMinusOneForTrue) {
    Flag flag = true;
    EXPECT_EQ(flag.Raw(), -1);
    flag = false;
    EXPECT_EQ(flag.Raw(), 0);
    EXPECT_EQ(Flag(1 == 1).Raw(), -1);
}

TEST(GameState, DirectionTablesAgree) {
    TestGame t;
    for (int d = kUp; d <= kRight; ++d) {
        const Game& g = t.game;
        // Opposite applied twice must give back the same direction for each of the four.
        EXPECT_EQ(g.Opposite[g.Opposite[d]], d);
        // Exactly one of the two step tables is zero for each direction, so every direction moves
        // along one axis only.
        EXPECT_NE(g.dX[d] == 0, g.dY[d] == 0) << d;
        // DirSign must equal the one non-zero step, since the other table is zero for that
        // direction.
        EXPECT_EQ(g.DirSign[d], g.dX[d] + g.dY[d]) << d;
    }
    EXPECT_EQ(t.game.GhostPoints[1], 150);
    EXPECT_EQ(t.game.GhostPoints[4], 1200);
}

TEST(GameState, CellsOffTheBoardReadAsOpenFloorWithoutFlags) {
    TestGame t;
    // A wall at (0, 0) makes any off-board read that wrapped or clamped onto that corner show as a
    // wall instead of the empty cell the loop expects.
    t.game.Maze.Cell(0, 0).Content = kWall;
    for (const auto& [c, r] : {std::pair{-2, 5}, {28, 5}, {5, -2}, {5, 31}, {-37, -53}, {37, 53}}) {
        EXPECT_EQ(t.game.Maze(c, r), MazeCell{}) << c << "," << r;
    }
    // The call operator is the lenient read; Cell is the checked accessor and throws for column
    // 28.
    EXPECT_THROW(t.game.Maze.Cell(28, 0), std::out_of_range);
}

TEST(GameState, IndexesOutsideTheDeclaredRangesAreErrors) {
    TestGame t;
    EXPECT_THROW(t.game.Ghosts[0], std::out_of_range);
    EXPECT_THROW(t.game.Sprites[5], std::out_of_range);
    EXPECT_THROW(t.game.Players[2], std::out_of_range);
}

TEST(GameState, ARestoredRecordEqualsTheSavedOneFieldForField) {
    TestGame t;
    Game& g = t.game;
    g.State.Score = 123456;
    g.State.FrightTime = 900;
    g.State.FirstReady = true;
    g.State.HeroX = -7;
    g.CurPlayer = 1;
    SavePlayer(g);
    const PlayerState saved = g.State;
    // State is cleared so that the final equality can only come from RestorePlayer and not from
    // values left in place.
    g.State = PlayerState{};
    RestorePlayer(g);
    EXPECT_EQ(g.State, saved);
}

TEST(GameState, BoardSwapExchangesTheBoardsAndLeavesTheScratchWithTheOldOther) {
    TestGame t;
    Game& g = t.game;
    g.Maze.Cell(3, 4).Content = kDot;
    g.MazeOther.Cell(5, 6).CanUp = true;
    const MazeGrid mine = g.Maze;
    const MazeGrid theirs = g.MazeOther;
    SwapBoards(g);
    EXPECT_EQ(g.Maze, theirs);
    EXPECT_EQ(g.MazeOther, mine);
    // The scratch board is left holding the old other board, so the swap goes through MazeSwap
    // rather than exchanging in place.
    EXPECT_EQ(g.MazeSwap, theirs);
}

}  // namespace
}  // namespace mazeling
