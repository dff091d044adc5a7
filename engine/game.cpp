/*
 * Fills the lookup tables that direction and scoring code index, and moves whole records between
 * the current player and the stored ones.
 */
#include "engine/game.h"

namespace mazeling {

void FillTables(Game& g) {
    const int16_t dY[] = {-1, 1, 0, 0};
    const int16_t dX[] = {0, 0, -1, 1};
    const int16_t opposite[] = {kDown, kUp, kRight, kLeft};
    const int16_t dirSign[] = {-1, 1, -1, 1};
    // The tables are indexed by direction, in the order up, down, left, right; DirSign is -1 where
    // the coordinate falls.
    for (int d = kUp; d <= kRight; ++d) {
        g.dY[d] = dY[d];
        g.dX[d] = dX[d];
        g.Opposite[d] = opposite[d];
        g.DirSign[d] = dirSign[d];
    }
    const int32_t points[] = {150, 300, 600, 1200};
    // GhostPoints[n] is the score for the nth ghost eaten; index 0 stays 0.
    for (int i = 1; i <= 4; ++i) {
        g.GhostPoints[i] = points[i - 1];
    }
}

void SavePlayer(Game& g) {
    g.Players[g.CurPlayer] = g.State;
}

void RestorePlayer(Game& g) {
    g.State = g.Players[g.CurPlayer];
}

void SwapBoards(Game& g) {
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            // Each cell goes through MazeSwap, so afterwards Maze holds the waiting player's board
            // and MazeOther the current one.
            g.MazeSwap.Cell(column, row) = g.MazeOther(column, row);
            g.MazeOther.Cell(column, row) = g.Maze(column, row);
            g.Maze.Cell(column, row) = g.MazeSwap(column, row);
        }
    }
}

}  // namespace mazeling
