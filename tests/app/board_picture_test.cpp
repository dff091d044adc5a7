// Plays all twenty layouts with the item-seeking bot and checks the play area after every frame
// against the board as it stands. Each board is staged so that the bonus item shows at once,
// while the dots around it are still there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_window_logic.h"
#include "app/play_loop.h"
#include "engine/actors.h"
#include "engine/board.h"
#include "engine/maze_grid.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"
#include "tests/support/board_picture.h"
#include "tests/support/headless_driver.h"
#include "tests/support/item_bot.h"

namespace mazeling {
namespace {

using testing::BoardCell;
using testing::BoardUnderActors;
using testing::CellsThatDiffer;
using testing::ExpectedBoard;
using testing::HeadlessDriver;

constexpr int kSprite = tiles::kSpriteSize;
constexpr int kItemReturnsPerGame = 4;
// A staged board is played until it is cleared or for this many frames: a bot that pays the
// ghosts no heed may be caught on the same way again and again.
constexpr int64_t kFramesPerBoard = 8000;

Rect Bounding(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

Rect Clipped(const Rect& r, const Rect& bounds) {
    const int left = std::max(r.x, bounds.x);
    const int top = std::max(r.y, bounds.y);
    return {left, top, std::min(r.x + r.width, bounds.x + bounds.width) - left,
            std::min(r.y + r.height, bounds.y + bounds.height) - top};
}

// The blocks clipped to the bounds, those that overlap joined into one: the blocks of an actor
// before and after its step overlap nearly whole, and are compared once.
std::vector<Rect> Joined(const std::vector<Rect>& blocks, const Rect& bounds) {
    std::vector<Rect> joined;
    for (const Rect& b : blocks) {
        Rect block = Clipped(b, bounds);
        if (block.width <= 0 || block.height <= 0) {
            continue;
        }
        for (auto it = joined.begin(); it != joined.end();) {
            if (it->Overlaps(block)) {
                block = Bounding(*it, block);
                joined.erase(it);
                it = joined.begin();  // the grown block may now overlap one passed over
            } else {
                ++it;
            }
        }
        joined.push_back(block);
    }
    return joined;
}

// A cell whose picture differs from the board, on a layout.
struct StaleCell {
    int layout;
    BoardCell cell;

    auto operator<=>(const StaleCell&) const = default;
};

// Checks after every frame that the play area, with the actors lifted off it, shows the board as
// it stands (testing::ExpectedBoard): so the save-unders under the actors are checked as well.
//
// A whole compare of the 448 x 495 play area would cost several times a frame's own work under
// the sanitizers, so after the first one a check compares only what can have changed since the
// last: the blocks drawn into the play area (its change tracking), the actors' blocks now and at
// the last check, the item's block, and the cells whose content changed. Outside them the
// screen, the save-unders in use and the expected picture are each as the last check found them
// equal. A new level or a change of turn redraws the board, a whole change, compared whole.
class PictureWatch {
public:
    explicit PictureWatch(Game& g) : g_(g), frameEnds_(g) {
        g.frmBolmo.pctScreen.Image.TrackChanges(true);
    }

    // Called at every pump of window events; checks those that follow a frame.
    void Check() {
        if (!frameEnds_.Shown()) {
            return;
        }
        const int layout = MazeNumberOf(g_.State.Level, g_.MazeCount);
        const ContentGrid contents = Contents();
        for (const Rect& area : AreasToCompare(contents)) {
            const Surface shown = BoardUnderActors(g_, area);
            const Surface expected = ExpectedBoard(g_, area);
            if (shown != expected) {
                for (const BoardCell& cell : CellsThatDiffer(shown, expected, area)) {
                    stale.insert({layout, cell});
                }
            }
        }
        comparedWhole_ = true;
        lastContent_ = contents;
        g_.frmBolmo.pctScreen.Image.ForgetChanges();
        lastActors_ = ActorBlocks();
    }

    std::set<StaleCell> stale;

private:
    using ContentGrid = std::array<int16_t, kBoardColumns * kBoardRows>;

    std::vector<Rect> ActorBlocks() const {
        std::vector<Rect> blocks;
        for (int i = 0; i <= 4; ++i) {
            blocks.push_back({g_.Sprites[i].NewX, g_.Sprites[i].NewY, kSprite, kSprite});
        }
        return blocks;
    }

    ContentGrid Contents() const {
        ContentGrid contents;
        for (int r = 0; r < kBoardRows; ++r) {
            for (int c = 0; c < kBoardColumns; ++c) {
                contents[r * kBoardColumns + c] = g_.Maze(c, r).Content;
            }
        }
        return contents;
    }

    std::vector<Rect> AreasToCompare(const ContentGrid& contents) const {
        const Surface& screen = g_.frmBolmo.pctScreen.Image;
        const Rect whole{0, 0, screen.Width(), screen.Height()};
        if (!comparedWhole_ || screen.Changes().whole) {
            return {whole};
        }
        std::vector<Rect> blocks = screen.Changes().blocks;
        blocks.insert(blocks.end(), lastActors_.begin(), lastActors_.end());
        const std::vector<Rect> actors = ActorBlocks();
        blocks.insert(blocks.end(), actors.begin(), actors.end());
        blocks.push_back(kBonusBlock);
        for (int r = 0; r < kBoardRows; ++r) {
            for (int c = 0; c < kBoardColumns; ++c) {
                if (contents[r * kBoardColumns + c] != lastContent_[r * kBoardColumns + c]) {
                    blocks.push_back({c * kCellSize, r * kCellSize, kCellSize, kCellSize});
                }
            }
        }
        return Joined(blocks, whole);
    }

    Game& g_;
    testing::FrameEnds frameEnds_;
    bool comparedWhole_ = false;
    std::vector<Rect> lastActors_;
    ContentGrid lastContent_{};
};

// Dots and pills are kept on these rows only, so that a board is cleared in a few thousand
// frames: they hold the item's row and, next to the hero's start, the two lower pills.
constexpr int kFirstKeptRow = 12;
constexpr int kLastKeptRow = 23;

// Rebuilds the board of the player in turn on the layout, with the frame count one short of the
// item's appearance: it shows in the first frame, while every dot around it is still there.
void StageBoard(Game& g, int layout) {
    g.State.Level = int16_t(layout);
    BuildMaze(g);
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            if ((r < kFirstKeptRow || r > kLastKeptRow) && testing::IsItem(g.Maze(c, r))) {
                g.Maze.Cell(c, r).Content = kFloor;
                --g.State.DotsLeft;
            }
        }
    }
    DrawMaze(g);
    ResetActors(g);
    g.State.FrameCount = 4000 / g.BaseSpeed - 1;
}

// The dots and pills left on the cells the item's block overlaps.
int ItemsUnderTheBonusItem(const Game& g) {
    int items = 0;
    for (int r = kBonusY / kCellSize; r <= (kBonusY + kSprite - 1) / kCellSize; ++r) {
        for (int c = kBonusX / kCellSize; c <= (kBonusX + kSprite - 1) / kCellSize; ++c) {
            items += testing::IsItem(g.Maze(c, r)) ? 1 : 0;
        }
    }
    return items;
}

// Five layouts from the first: the first three played by one player each, the last two by the
// two players of one game, so that every lost life there passes the turn. Half the runs move
// two pixels a step, as on a machine that runs the game at BaseSpeed 2.
struct PictureRun {
    int firstLayout;
    int16_t baseSpeed;
};

void PrintTo(const PictureRun& run, std::ostream* os) {
    *os << "layouts " << run.firstLayout << " to " << run.firstLayout + 4 << " at BaseSpeed "
        << run.baseSpeed;
}

struct StagedGame {
    int players;
    std::array<int, 2> layouts;
};

// The item-seeking bot plays each game, its lives topped up, until every player has cleared
// the board staged for them as their first turn began; the watch checks every frame.
struct BoardRun {
    explicit BoardRun(HeadlessDriver& driver) : d(driver), watch(driver.g) {}

    void Play(const StagedGame& game) {
        Game& g = d.g;
        staged = {false, false};
        cleared = {false, false};
        framesOnBoard = {0, 0};
        itemReturns = 0;
        LbInit_Click(g, game.players);
        d.onPump = [this, game] { Pump(game); };
        do {
            const int player = PlayerInTurn();
            if (g.GameActive && !staged[player]) {
                StageBoard(g, game.layouts[player]);
                staged[player] = true;
            }
        } while (d.Tick());
        boardsCleared += int(cleared[0]) + int(cleared[1]);
    }

    bool Finished(int player) const {
        return cleared[player] || framesOnBoard[player] > kFramesPerBoard;
    }

    int PlayerInTurn() const { return d.g.PlayerCount == 1 ? 0 : d.g.CurPlayer; }

    void Pump(const StagedGame& game) {
        Game& g = d.g;
        PlayerState& s = g.State;
        watch.Check();
        const int player = PlayerInTurn();
        turns += player != lastPlayer ? 1 : 0;
        deaths += s.Lives < lastLives && player == lastPlayer ? 1 : 0;
        itemsTaken += lastOnBoard && !s.BonusShown && !s.BonusGone ? 1 : 0;
        timeOuts += lastOnBoard && s.BonusGone ? 1 : 0;
        cleared[player] = cleared[player] || s.Level != game.layouts[player];
        if (!Finished(player)) {
            ++framesOnBoard[player];
        }
        if (s.Lives < 3) {
            s.Lives = 3;
        }
        // While a dot or a pill is left under the item's block, the item comes back after its
        // end, so that the bot meets it again and eats what lies under it while it shows. A few
        // times only: a bot that heads for the item may meet a ghost on the way each time.
        if (s.FrameCount > 5000 / g.BaseSpeed && ItemsUnderTheBonusItem(g) > 0 &&
            itemReturns < kItemReturnsPerGame) {
            s.FrameCount = 4000 / g.BaseSpeed - 1;
            ++itemReturns;
        }
        lastPlayer = player;
        lastLives = s.Lives;
        lastOnBoard = BonusItemOnBoard(g);
        if (Finished(0) && (game.players == 1 || Finished(1))) {
            d.Key(VK_ESCAPE);
            return;
        }
        if (Finished(player)) {
            s.HeroDied = true;  // the turn passes to the player still on a staged board
        }
        testing::SteerTowardNearestItem(g, d.test.keys);
    }

    HeadlessDriver& d;
    PictureWatch watch;
    std::array<bool, 2> staged{};
    std::array<bool, 2> cleared{};
    std::array<int64_t, 2> framesOnBoard{};
    int itemReturns = 0;
    int boardsCleared = 0;
    int turns = 0;
    int deaths = 0;
    int itemsTaken = 0;
    int timeOuts = 0;
    int lastPlayer = 0;
    int lastLives = 3;
    bool lastOnBoard = false;
};

std::string Listed(const std::set<StaleCell>& cells) {
    std::ostringstream list;
    for (const StaleCell& s : cells) {
        list << " layout " << s.layout << " cell (" << s.cell.column << "," << s.cell.row << ");";
    }
    return list.str();
}

class BoardPictureTest : public ::testing::TestWithParam<PictureRun> {};

TEST_P(BoardPictureTest, ThePlayAreaShowsTheBoardAfterEveryFrame) {
    const int first = GetParam().firstLayout;
    HeadlessDriver d;
    d.test.random = testing::ScriptedRandom(uint64_t(first));
    d.g.BaseSpeed = GetParam().baseSpeed;
    BoardRun run(d);
    run.Play({1, {first, 0}});
    run.Play({1, {first + 1, 0}});
    run.Play({1, {first + 2, 0}});
    run.Play({2, {first + 3, first + 4}});
    EXPECT_EQ(run.watch.stale.size(), 0u) << Listed(run.watch.stale);
    EXPECT_GE(run.boardsCleared, 3);
    EXPECT_GE(run.itemsTaken, 1);
    EXPECT_GE(run.timeOuts, 1);
    EXPECT_GE(run.deaths, 1);
    EXPECT_GE(run.turns, 1);
}

INSTANTIATE_TEST_SUITE_P(TwentyLayouts, BoardPictureTest,
                         ::testing::Values(PictureRun{1, 1}, PictureRun{6, 2}, PictureRun{11, 1},
                                           PictureRun{16, 2}),
                         [](const ::testing::TestParamInfo<PictureRun>& info) {
                             return "Layouts" + std::to_string(info.param.firstLayout) + "To" +
                                    std::to_string(info.param.firstLayout + 4);
                         });

}  // namespace
}  // namespace mazeling
