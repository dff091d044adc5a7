/*
 * Finds, by breadth-first search over open cells from the hero's cell, the first direction of a
 * shortest path to the nearest item. Each reached cell records the first step taken from the
 * start, so the first item dequeued gives the answer at once. Steering decides again only when the
 * hero's sub-step is 0.
 */
#include "tests/support/item_bot.h"

#include <array>
#include <queue>
#include <utility>

#include "engine/maze_grid.h"
#include "tests/support/headless_driver.h"

namespace mazeling::testing {

namespace {

// Indexed by direction code, so the order must follow the codes kUp through kRight.
constexpr int kArrowOf[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};

}  // namespace

int StepTowardNearestItem(const Game& g) {
    // Removes the 8-pixel offset to the cell centre before dividing, so the hero's pixel place
    // maps to its cell.
    const int column = (g.State.HeroX - 8) / kCellSize;
    const int row = (g.State.HeroY - 8) / kCellSize;
    if (!OnBoard(column, row)) {
        return -1;
    }
    std::array<int, kBoardColumns * kBoardRows> firstStep;
    // -2 marks a cell not yet reached and -1 marks the start.
    firstStep.fill(-2);
    std::queue<std::pair<int, int>> open;
    firstStep[row * kBoardColumns + column] = -1;
    open.emplace(column, row);
    while (!open.empty()) {
        const auto [c, r] = open.front();
        open.pop();
        const int step = firstStep[r * kBoardColumns + c];
        // The bonus item counts only at cell (14, 17), and only while it is shown and not gone.
        const bool bonus = g.State.BonusShown && !g.State.BonusGone && c == 14 && r == 17;
        // step >= 0 excludes the start cell, so an item under the hero is never the target.
        if (step >= 0 && (IsItem(g.Maze(c, r)) || bonus)) {
            return step;
        }
        for (int d = kUp; d <= kRight; ++d) {
            const int nc = c + g.dX[d];
            const int nr = r + g.dY[d];
            if (OnBoard(nc, nr) && g.Maze(nc, nr).Content != kWall &&
                firstStep[nr * kBoardColumns + nc] == -2) {
                // Neighbours of the start take the direction d itself, and every later cell
                // inherits its parent's first step.
                firstStep[nr * kBoardColumns + nc] = step >= 0 ? step : d;
                open.emplace(nc, nr);
            }
        }
    }
    return -1;
}

void HoldArrow(Keyboard& keys, int keyCode) {
    // Each arrow is pressed or released, so a code of 0 matches none and releases all four.
    for (int arrow : kArrowOf) {
        if (arrow == keyCode) {
            keys.Press(arrow);
        } else {
            keys.Release(arrow);
        }
    }
}

void SteerTowardNearestItem(const Game& g, Keyboard& keys) {
    // Between cells the arrow already held stays, so the hero keeps the course chosen at the last
    // cell.
    if (g.State.HeroSubStep == 0) {
        const int step = StepTowardNearestItem(g);
        HoldArrow(keys, step >= 0 ? kArrowOf[step] : 0);
    }
}

}  // namespace mazeling::testing
