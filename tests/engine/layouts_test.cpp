/*
 * Runs one test set for each layout number from 1 to kLayoutCount over its text grid: 'W' marks a
 * wall, '.' a dot, 'o' a pill and ' ' open floor. Counts of dots and pills are compared with
 * kFacts and with the DotsLeft that BuildBoard gives. The tests also check the house and start
 * features every layout shares, and walk the floor from the hero's start with wrap at the edges to
 * check reachability, tunnels and corridor shape. Finally each layout's JPEG from the build
 * directory must draw walls only over wall cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/layouts.h"
#include "platform/qt/qt_picture_loader.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::BuildAppDir;
using testing::TestGame;
using Cell = std::pair<int, int>;

// The expected facts for one layout; row14Tunnel says whether row 14 opens at the side columns.
struct LayoutFacts {
    int dots;
    int pills;
    bool row14Tunnel;
    std::vector<int> tunnelColumns;  // columns open through rows 0 and 30
};

// Indexed by layout number less one.
const LayoutFacts kFacts[kLayoutCount] = {
    {246, 4, true, {}},                    // 1
    {232, 4, true, {}},                    // 2
    {250, 4, true, {}},                    // 3
    {228, 4, true, {6, 21}},               // 4
    {262, 4, true, {}},                    // 5
    {256, 4, true, {}},                    // 6
    {238, 4, false, {6, 21}},              // 7
    {290, 4, true, {}},                    // 8
    {250, 4, false, {6, 21}},              // 9
    {256, 4, true, {}},                    // 10
    {236, 4, false, {6, 17, 18, 19, 21}},  // 11
    {245, 4, true, {6, 21}},               // 12
    {304, 4, true, {}},                    // 13
    {246, 4, true, {}},                    // 14
    {304, 4, false, {}},                   // 15
    {302, 4, false, {}},                   // 16
    {292, 4, false, {}},                   // 17
    {282, 4, false, {}},                   // 18
    {268, 0, false, {}},                   // 19
    {192, 2, true, {}},                    // 20
};

bool IsBorder(int c, int r) {
    return c == 0 || r == 0 || c == kBoardColumns - 1 || r == kBoardRows - 1;
}

class LayoutTest : public ::testing::TestWithParam<int> {
protected:
    const Layout& layout = LayoutNumber(GetParam());
    const LayoutFacts& facts = kFacts[GetParam() - 1];

    // A layout is stored row first, so At takes the column and looks it up within the row.
    char At(int c, int r) const { return layout[r][c]; }
    bool Wall(int c, int r) const { return At(c, r) == 'W'; }
    bool Item(int c, int r) const { return At(c, r) == '.' || At(c, r) == 'o'; }

    // Every cell the hero can reach from his start, leaving the board at an edge and coming
    // back at the facing edge.
    std::set<Cell> Reachable() const {
        // Search starts from the hero's start cell (13, 23); the modulo steps carry a move off one
        // edge onto the facing edge.
        std::set<Cell> seen{{13, 23}};
        std::deque<Cell> queue(seen.begin(), seen.end());
        while (!queue.empty()) {
            const auto [c, r] = queue.front();
            queue.pop_front();
            for (const auto& [dc, dr] : {Cell{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
                const Cell next{(c + dc + kBoardColumns) % kBoardColumns,
                                (r + dr + kBoardRows) % kBoardRows};
                // insert's second value is true only for a cell not yet seen, so each cell is
                // queued once.
                if (!Wall(next.first, next.second) && seen.insert(next).second) {
                    queue.push_back(next);
                }
            }
        }
        return seen;
    }
};

TEST_P(LayoutTest, BuildsToTheCountsOfItsTable) {
    int dots = 0;
    int pills = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        ASSERT_EQ(layout[r].size(), std::size_t(kBoardColumns)) << r;
        dots += int(std::count(layout[r].begin(), layout[r].end(), '.'));
        pills += int(std::count(layout[r].begin(), layout[r].end(), 'o'));
    }
    EXPECT_EQ(dots, facts.dots);
    EXPECT_EQ(pills, facts.pills);
    TestGame t;
    BuildBoard(t.game, layout);
    // DotsLeft counts dots and pills together, 246 + 4 = 250 for layout 1.
    EXPECT_EQ(t.game.State.DotsLeft, facts.dots + facts.pills);
}

TEST_P(LayoutTest, KeepsTheSharedFeatures) {
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            if (IsBorder(c, r)) {
                EXPECT_FALSE(Item(c, r)) << "item on the border at " << c << "," << r;
            }
            // The house's walls run around columns 10 to 17, rows 12 to 16; houseInside is the six
            // by three space within them.
            const bool houseWall = c >= 10 && c <= 17 && r >= 12 && r <= 16 &&
                                   (c == 10 || c == 17 || r == 12 || r == 16);
            const bool houseInside = c >= 11 && c <= 16 && r >= 13 && r <= 15;
            // The ring is the one-cell band around the house, columns 9 to 18 and rows 11 to 17,
            // and must be open floor.
            const bool ring = (c >= 9 && c <= 18 && (r == 11 || r == 17)) ||
                              ((c == 9 || c == 18) && r >= 11 && r <= 17);
            if (houseWall) {
                EXPECT_TRUE(Wall(c, r)) << "house wall at " << c << "," << r;
            }
            if (houseInside) {
                EXPECT_EQ(At(c, r), ' ') << "house inside at " << c << "," << r;
            }
            if (ring) {
                EXPECT_FALSE(Wall(c, r)) << "ring around the house at " << c << "," << r;
            }
        }
    }
    for (int c = 12; c <= 15; ++c) {
        EXPECT_EQ(At(c, 23), ' ') << "hero's start row at column " << c;
    }
    const int m = GetParam();
    // Cell (14, 17) on the ring holds a dot only in these five layouts and is blank in all others.
    const bool bonusOnDot = m == 8 || m == 13 || m == 15 || m == 16 || m == 17;
    EXPECT_EQ(At(14, 17), bonusOnDot ? '.' : ' ');
}

TEST_P(LayoutTest, EveryItemIsReachableAndOnlyTheTunnelsOpenTheBorder) {
    const std::set<Cell> reachable = Reachable();
    std::set<int> columns;
    bool row14 = false;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const bool reached = reachable.count({c, r}) > 0;
            if (Item(c, r)) {
                EXPECT_TRUE(reached) << "item out of reach at " << c << "," << r;
            }
            if (!reached || !IsBorder(c, r)) {
                continue;
            }
            // A reachable side cell must be in row 14, with the facing side open so the wrap lands
            // on floor.
            if (c == 0 || c == kBoardColumns - 1) {
                EXPECT_EQ(r, 14) << "side opening at " << c << "," << r;
                row14 = true;
                EXPECT_FALSE(Wall(kBoardColumns - 1 - c, r));
            }
            // A reachable top or bottom cell must face open floor at the other edge; its column is
            // collected for comparison with tunnelColumns.
            if (r == 0 || r == kBoardRows - 1) {
                columns.insert(c);
                EXPECT_FALSE(Wall(c, kBoardRows - 1 - r)) << "tunnel lands on a wall at " << c;
            }
        }
    }
    EXPECT_EQ(row14, facts.row14Tunnel);
    EXPECT_EQ(std::vector<int>(columns.begin(), columns.end()), facts.tunnelColumns);
}

// Ghosts run straight on between junctions, so a dead end would send them through its wall.
TEST_P(LayoutTest, CorridorsAreOneCellWideWithoutDeadEnds) {
    const std::set<Cell> reachable = Reachable();
    for (const auto& [c, r] : reachable) {
        if (IsBorder(c, r)) {
            continue;
        }
        // Fewer than two open sides means a dead end.
        const int open = int(!Wall(c, r - 1)) + int(!Wall(c, r + 1)) + int(!Wall(c - 1, r)) +
                         int(!Wall(c + 1, r));
        EXPECT_GE(open, 2) << "dead end at " << c << "," << r;
        // Three reachable neighbours right, below and diagonally mean a two by two patch of floor,
        // which is allowed only when its lower row is the bottom border.
        const bool square = reachable.count({c + 1, r}) && reachable.count({c, r + 1}) &&
                            reachable.count({c + 1, r + 1});
        EXPECT_FALSE(square && r + 1 < kBoardRows - 1) << "wide floor at " << c << "," << r;
    }
}

// JPEG smears a little: walls must show clearly at every wall cell's centre, and the floor of
// every dot and pill cell must stay close to black.
TEST_P(LayoutTest, ItsPictureShowsWallsOnlyOverWallCells) {
    constexpr int kWallAtLeast = 24;
    constexpr int kFloorAtMost = 16;
    const Surface picture =
        QtPictureLoader().LoadPicture(BuildAppDir() + "/" + std::to_string(GetParam()) + ".JPG");
    ASSERT_EQ(picture.Width(), kBoardColumns * kCellSize);
    ASSERT_EQ(picture.Height(), kBoardRows * kCellSize);
    // Brightness is the largest of the three channels, so a wall in any colour counts.
    const auto brightness = [&](int x, int y) {
        const Pixel p = picture.At(x, y);
        return std::max({RedOf(p), GreenOf(p), BlueOf(p)});
    };
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const int x = c * kCellSize;
            const int y = r * kCellSize;
            if (Wall(c, r)) {
                // One pixel at each wall cell's centre must reach 24.
                EXPECT_GE(brightness(x + kCellSize / 2, y + kCellSize / 2), kWallAtLeast)
                    << "no wall drawn at " << c << "," << r;
            } else if (Item(c, r)) {
                int brightest = 0;
                for (int j = 0; j < kCellSize; ++j) {
                    for (int i = 0; i < kCellSize; ++i) {
                        brightest = std::max(brightest, brightness(x + i, y + j));
                    }
                }
                // Every pixel of a dot or pill cell must stay at 16 or below.
                EXPECT_LE(brightest, kFloorAtMost) << "wall drawn over item at " << c << "," << r;
            }
        }
    }
}

// Range excludes its end, so this runs layouts 1 to kLayoutCount, named Layout1 onward.
INSTANTIATE_TEST_SUITE_P(AllLayouts, LayoutTest, ::testing::Range(1, kLayoutCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Layout" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace mazeling
