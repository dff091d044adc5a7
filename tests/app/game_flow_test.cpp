#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game_flow.h"
#include "app/game_window_logic.h"
#include "engine/board.h"
#include "engine/maze_grid.h"
#include "tests/support/headless_driver.h"
#include "tests/support/same_picture.h"

namespace mazeling {
namespace {

using testing::HeadlessDriver;
using testing::ItemsOn;
using testing::SamePicture;

// The lines of the READY sequence at one tick: lblReady, lblPlayer.
struct ReadyLines {
    std::string ready;
    std::string player;
    bool operator==(const ReadyLines&) const = default;
};

ReadyLines LinesOf(const Game& g) {
    return {g.frmBolmo.lblReady.Caption, g.frmBolmo.lblPlayer.Caption};
}

// Ticks the READY timer until play begins, recording the lines after each tick. At the play
// loop's first pump `atPlay` runs once; it decides how the loop goes on.
std::vector<ReadyLines> TicksUntilPlay(HeadlessDriver& d, std::function<void()> atPlay) {
    std::vector<ReadyLines> lines;
    bool started = false;
    d.onPump = [&] {
        if (!started) {
            started = true;
            atPlay();
        }
    };
    while (!started && d.Tick()) {
        lines.push_back(LinesOf(d.g));
    }
    d.onPump = nullptr;
    return lines;
}

void CatchHero(HeadlessDriver& d) {
    d.g.State.HeroDied = true;
}

// The 32 × 32 block of a surface at (x, y).
Surface BlockOf(const Surface& from, int x, int y) {
    Surface block(32, 32);
    BitBlt(block, 0, 0, 32, 32, from, x, y, RasterOp::SRCCOPY);
    return block;
}

// The block of the play area or of the clean level picture where the bonus item shows.
Surface UnderTheItem(const PictureBox& picture) {
    return BlockOf(picture.Image, 216, 264);
}

// Save-under slot 5, the bonus item's.
Surface ItemSlot(const Game& g) {
    return BlockOf(g.frmBolmo.pctBack.Image, 0, 160);
}

TEST(NewGame, SetsUpTheFirstLevelAndTheLongReady) {
    HeadlessDriver d;
    d.test.profile.values[d.SettingsFile() + "|Get|playerRecord"] = "ab";
    d.g.HiScore = 12345;
    d.Key(VK_RETURN);
    const GameWindowControls& f = d.g.frmBolmo;
    EXPECT_TRUE(f.pctScreen.Visible);
    EXPECT_EQ(f.pctScreen.Left, 4);
    EXPECT_FALSE(f.HScroll1.Visible || f.Label5.Visible || f.LbInit[1].Visible ||
                 f.LbInit[2].Visible || f.LbPT.Visible);
    EXPECT_EQ(d.g.State.Lives, 3);
    EXPECT_EQ(d.g.State.Level, 1);
    EXPECT_EQ(d.g.State.Score, 0);
    EXPECT_EQ(d.g.State.FrameCount, 0);
    EXPECT_TRUE(d.g.State.FirstReady);
    EXPECT_EQ(f.lblHiscore.Caption, "12345");
    EXPECT_EQ(f.Label1.Caption, "AB");
    EXPECT_EQ(f.lblScore.Caption, "0");
    EXPECT_EQ(f.LbFase.Caption, "FASE 1A");
    EXPECT_EQ(f.pctTiles.Image.Width(), 256);
    EXPECT_EQ(d.g.State.DotsLeft, ItemsOn(d.g.Maze));
    EXPECT_GT(d.g.State.DotsLeft, 0);
    EXPECT_EQ(d.test.sound.Names().back(), "startMusic");
    EXPECT_EQ(d.test.sound.played.back().flags, 1);
    EXPECT_FALSE(d.g.Playing);
    EXPECT_TRUE(f.tmrReady.Enabled);
    EXPECT_EQ(f.tmrReady.Interval, 500);
    EXPECT_EQ(f.lblReady.ForeColor, Rgb(255, 255, 0));
}

TEST(NewGame, AnEmptyRecordHolderShowsRecord) {
    for (const char* stored : {"", "   x"}) {
        SCOPED_TRACE(stored);
        HeadlessDriver d;
        d.test.profile.values[d.SettingsFile() + "|Get|playerRecord"] = stored;
        d.Key(VK_RETURN);
        EXPECT_EQ(d.g.frmBolmo.Label1.Caption, *stored ? "   X" : "RECORD");
    }
}

TEST(ReadySequence, BlinksItsLineAndEntersPlayAtItsLastTick) {
    struct Case {
        int players;
        std::string language;
        std::string shown;
    };
    const Case cases[] = {
        {1, "", "INICIAR"},
        {1, "ingles", "READY!"},
        {2, "", "PLAYER 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        HeadlessDriver d;
        d.g.Language = c.language;
        LbInit_Click(d.g, c.players);
        const std::vector<ReadyLines> lines = TicksUntilPlay(d, [&] { d.Key(VK_ESCAPE); });
        ASSERT_EQ(lines.size(), 9u);
        for (int tick = 1; tick <= 8; ++tick) {
            const bool shows = tick % 2 == 1;
            const ReadyLines expected = c.players == 2 ? ReadyLines{"", shows ? c.shown : ""}
                                                       : ReadyLines{shows ? c.shown : "", ""};
            EXPECT_EQ(lines[tick - 1], expected) << "tick " << tick;
        }
        EXPECT_EQ(lines[8], (ReadyLines{"", ""}));
        EXPECT_EQ(d.g.ReadyTicks, 0);
        EXPECT_FALSE(d.g.frmBolmo.tmrReady.Enabled);
        if (c.players == 2) {
            EXPECT_EQ(d.g.frmBolmo.lblPlayer.Top, d.g.frmBolmo.lblReady.Top);
        }
    }
}

TEST(ReadySequence, ThePlayLoopRunsInsideTheLastTick) {
    HeadlessDriver d;
    d.Key(VK_RETURN);
    std::vector<bool> playingAtPump;
    d.onPump = [&] {
        playingAtPump.push_back(d.g.Playing && !d.g.frmBolmo.tmrReady.Enabled &&
                                d.g.frmBolmo.lblReady.Caption.empty());
        if (playingAtPump.size() == 3) {
            d.Key(VK_ESCAPE);
        }
    };
    for (int tick = 1; tick <= 8; ++tick) {
        d.Tick();
    }
    EXPECT_TRUE(playingAtPump.empty());
    d.Tick();
    EXPECT_EQ(playingAtPump, std::vector<bool>(3, true));
    EXPECT_FALSE(d.g.Playing);
}

TEST(LostLife, OnePlayerGoesOnAfterTheShortReady) {
    HeadlessDriver d;
    d.Key(VK_RETURN);
    const int16_t fullBoard = d.g.State.DotsLeft;
    d.onPump = [&] {
        if (d.g.State.FrameCount == 40) {
            d.g.State.HeroDied = true;
        }
    };
    d.HoldArrow(VK_LEFT);
    while (d.g.Playing || d.g.ReadyTicks > 0 || d.g.State.Lives == 3) {
        d.Tick();
    }
    EXPECT_EQ(d.g.State.Lives, 2);
    EXPECT_FALSE(d.g.State.HeroDied);
    EXPECT_EQ(d.g.Players[d.g.CurPlayer].Lives, 2);
    EXPECT_EQ(d.g.State.FrameCount, 41);  // the level's count runs on across lives
    EXPECT_GT(d.g.State.Score, 0);
    EXPECT_EQ(d.g.frmBolmo.lblScore.Caption, std::to_string(d.g.State.Score));
    EXPECT_EQ(d.g.State.HeroX, 224);
    EXPECT_EQ(d.g.State.DotsLeft, ItemsOn(d.g.Maze));
    EXPECT_LT(d.g.State.DotsLeft, fullBoard);
    EXPECT_EQ(TicksUntilPlay(d, [&] { d.Key(VK_ESCAPE); }).size(), 6u);
}

TEST(LostLife, TheLastLifeEndsTheGameAndTheMenuReturns) {
    struct Case {
        int32_t hiScore;
        int recordEntries;
        int32_t record;
    };
    const Case cases[] = {{10000, 0, 10000}, {15000, 1, 15000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "high score " << c.hiScore);
        HeadlessDriver d;
        d.Key(VK_RETURN);
        d.g.HiScore = c.hiScore;
        d.onRecordEntry = [&] { EXPECT_TRUE(d.g.GameActive); };
        d.onPump = [&] { CatchHero(d); };
        d.RunUntilTimerOff();
        const GameWindowControls& f = d.g.frmBolmo;
        EXPECT_EQ(d.g.State.Lives, 0);
        EXPECT_EQ(d.recordEntries, c.recordEntries);
        EXPECT_EQ(d.g.RecordScore, c.record);
        EXPECT_FALSE(d.g.GameActive);
        EXPECT_FALSE(d.g.Playing);
        EXPECT_FALSE(f.pctScreen.Visible);
        EXPECT_TRUE(f.HScroll1.Visible && f.Label5.Visible && f.LbInit[1].Visible &&
                    f.LbInit[2].Visible);
        EXPECT_THAT(f.pctStats.Image, SamePicture(Surface(460, 34, f.pctStats.BackColor)));
        EXPECT_FALSE(d.programEnded);
    }
}

// Plays player 1 in a two-player game until some dots are eaten, then loses that life.
void PlayerOneEatsThenDies(HeadlessDriver& d) {
    LbInit_Click(d.g, 2);
    d.HoldArrow(VK_LEFT);
    TicksUntilPlay(d, [&] {
        d.onPump = [&] {
            if (d.g.State.Score >= 40) {
                CatchHero(d);
            }
        };
    });
}

TEST(TwoPlayers, TheFirstLostLifeStartsTheSecondPlayersGame) {
    HeadlessDriver d;
    PlayerOneEatsThenDies(d);
    const PlayerState one = d.g.Players[0];
    EXPECT_EQ(one.Lives, 2);
    EXPECT_GE(one.Score, 40);
    EXPECT_EQ(d.g.CurPlayer, 1);
    // Player 1's board waits with its eaten dots; player 2 has a fresh level 1.
    EXPECT_EQ(ItemsOn(d.g.MazeOther), one.DotsLeft);
    EXPECT_EQ(d.g.State.DotsLeft, ItemsOn(d.g.Maze));
    EXPECT_GT(d.g.State.DotsLeft, one.DotsLeft);
    EXPECT_EQ(d.g.State.Lives, 3);
    EXPECT_EQ(d.g.State.Score, 0);
    EXPECT_EQ(d.g.frmBolmo.lblScore.Caption, "0");
    EXPECT_TRUE(d.g.State.FirstReady);
    EXPECT_EQ(d.g.frmBolmo.LbFase.Caption, "FASE 1A");
    const std::vector<ReadyLines> lines = TicksUntilPlay(d, [&] { d.Key(VK_ESCAPE); });
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], (ReadyLines{"", "PLAYER 2"}));
}

TEST(TwoPlayers, TheBoardsTravelWithTheirPlayers) {
    HeadlessDriver d;
    PlayerOneEatsThenDies(d);
    const MazeGrid boardOne = d.g.MazeOther;
    const PlayerState one = d.g.Players[0];
    // Player 2 eats too, with the bonus item on the board, and loses a life: back to player 1.
    d.HoldArrow(VK_RIGHT);
    TicksUntilPlay(d, [&] {
        d.onPump = [&] {
            if (d.g.State.Score >= 30) {
                CatchHero(d);
            }
        };
    });
    const PlayerState two = d.g.Players[1];
    EXPECT_EQ(two.Lives, 2);
    EXPECT_EQ(d.g.CurPlayer, 0);
    EXPECT_EQ(d.g.Maze, boardOne);
    EXPECT_EQ(ItemsOn(d.g.MazeOther), two.DotsLeft);
    EXPECT_EQ(d.g.State.Score, one.Score);
    EXPECT_EQ(d.g.frmBolmo.lblScore.Caption, std::to_string(one.Score));
    EXPECT_EQ(d.g.State.FrameCount, one.FrameCount);
    EXPECT_FALSE(d.g.State.FirstReady);
    const std::vector<ReadyLines> lines = TicksUntilPlay(d, [&] { d.Key(VK_ESCAPE); });
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (ReadyLines{"", "PLAYER 1"}));
}

TEST(TwoPlayers, ThePlayerInTurnSeesTheirOwnLevelAndBonusItem) {
    HeadlessDriver d;
    LbInit_Click(d.g, 2);
    // Player 1 is on level 3 with the bonus item showing when the life is lost.
    TicksUntilPlay(d, [&] {
        d.g.State.Level = 3;
        BuildMaze(d.g);
        d.g.State.FrameCount = 3999;
        d.onPump = [&] {
            if (d.g.State.BonusShown) {
                CatchHero(d);
            }
        };
    });
    ASSERT_EQ(d.g.CurPlayer, 1);
    EXPECT_EQ(d.g.frmBolmo.LbFase.Caption, "FASE 1A");
    TicksUntilPlay(d, [&] { CatchHero(d); });
    ASSERT_EQ(d.g.CurPlayer, 0);
    EXPECT_EQ(d.g.frmBolmo.LbFase.Caption, "FASE 3A");
    // The item is back on its cell over the clean picture saved in slot 5.
    const Surface clean = UnderTheItem(d.g.frmBolmo.pctpicture);
    EXPECT_THAT(UnderTheItem(d.g.frmBolmo.pctScreen), ::testing::Not(SamePicture(clean)));
    EXPECT_THAT(ItemSlot(d.g), SamePicture(clean));
}

TEST(TwoPlayers, TheEndOfAnEatenItemRestoresTheBoardOfThePlayerInTurn) {
    struct Case {
        const char* what;
        int16_t levelOne;
        int16_t levelTwo;
        bool oneAteTheDotUnderTheItem;
    };
    const Case cases[] = {
        {"a dot that player 1 has eaten", 8, 8, true},
        {"the walls of another maze", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessDriver d;
        LbInit_Click(d.g, 2);
        const int32_t itemEnd = int32_t(5000 / d.g.BaseSpeed);
        // Player 1 has eaten the item of their level and is caught in the frame before its end.
        TicksUntilPlay(d, [&] {
            d.g.State.Level = c.levelOne;
            BuildMaze(d.g);
            if (c.oneAteTheDotUnderTheItem) {
                ASSERT_EQ(d.g.Maze(14, 17).Content, kDot);
                d.g.Maze.Cell(14, 17).Content = kFloor;
                --d.g.State.DotsLeft;
            }
            d.g.State.FrameCount = itemEnd - 1;
            d.g.State.BonusShown = false;
            d.g.State.BonusGone = true;
            CatchHero(d);
        });
        // Player 2's item is drawn on player 2's board, whose piece under it goes into slot 5.
        Surface otherBoard;
        TicksUntilPlay(d, [&] {
            d.g.State.Level = c.levelTwo;
            BuildMaze(d.g);
            d.g.State.FrameCount = int32_t(4000 / d.g.BaseSpeed) - 1;
            d.onPump = [&] {
                if (d.g.State.BonusShown) {
                    otherBoard = ItemSlot(d.g);
                    CatchHero(d);
                }
            };
        });
        ASSERT_EQ(d.g.CurPlayer, 0);
        // Player 1's first frame ends the item's time and restores slot 5, before any actor
        // comes near the item's cell.
        Surface restored;
        Surface ownBoard;
        TicksUntilPlay(d, [&] {
            restored = UnderTheItem(d.g.frmBolmo.pctScreen);
            DrawMaze(d.g);  // player 1's board: the clean level picture and what is left on it
            ownBoard = UnderTheItem(d.g.frmBolmo.pctScreen);
            d.Key(VK_ESCAPE);
        });
        EXPECT_TRUE(d.g.State.BonusGone);
        ASSERT_THAT(otherBoard, ::testing::Not(SamePicture(ownBoard)));
        EXPECT_THAT(restored, SamePicture(ownBoard));
    }
}

TEST(TwoPlayers, ASecondPlayerWhoHasNotPlayedGetsNoItemFromAnEarlierGame) {
    HeadlessDriver d;
    // Player 2's record as an earlier game left it: a life lost on level 3 with the item up.
    d.g.Players[1].Level = 3;
    d.g.Players[1].BonusShown = true;
    d.g.Players[1].BonusGone = false;
    LbInit_Click(d.g, 2);
    TicksUntilPlay(d, [&] { CatchHero(d); });
    ASSERT_EQ(d.g.CurPlayer, 1);
    // No item over player 2's new board, and slot 5 holds that board's piece under its place.
    EXPECT_THAT(UnderTheItem(d.g.frmBolmo.pctScreen), SamePicture(ItemSlot(d.g)));
    EXPECT_FALSE(d.g.State.BonusShown);
    EXPECT_EQ(d.g.frmBolmo.LbFase.Caption, "FASE 1A");
}

TEST(TwoPlayers, APlayerWithoutLivesIsSkipped) {
    HeadlessDriver d;
    LbInit_Click(d.g, 2);
    TicksUntilPlay(d, [&] {
        d.g.State.Lives = 1;  // player 1's last life
        CatchHero(d);
    });
    ASSERT_EQ(d.g.CurPlayer, 1);
    EXPECT_EQ(d.g.Players[0].Lives, 0);
    for (int16_t lives = 2; lives >= 1; --lives) {
        const std::vector<ReadyLines> lines = TicksUntilPlay(d, [&] { CatchHero(d); });
        EXPECT_EQ(lines[0], (ReadyLines{"", "PLAYER 2"}));
        EXPECT_EQ(d.g.CurPlayer, 1);
        EXPECT_EQ(d.g.State.Lives, lives);
        EXPECT_TRUE(d.g.GameActive);
    }
    TicksUntilPlay(d, [&] { CatchHero(d); });
    EXPECT_FALSE(d.g.GameActive);
    EXPECT_FALSE(d.g.frmBolmo.pctScreen.Visible);
    EXPECT_FALSE(d.g.frmBolmo.tmrReady.Enabled);
}

// The flow's states as the flags and the window show them; "?" when they disagree.
std::string FlowState(const Game& g) {
    const GameWindowControls& f = g.frmBolmo;
    const bool menuShows = f.HScroll1.Visible && f.Label5.Visible && f.LbInit[1].Visible &&
                           f.LbInit[2].Visible && !f.pctScreen.Visible;
    const bool gameShows = !f.HScroll1.Visible && !f.Label5.Visible && !f.LbInit[1].Visible &&
                           !f.LbInit[2].Visible && f.pctScreen.Visible;
    if (!g.GameActive && !g.Playing && menuShows && !f.tmrReady.Enabled) {
        return "Menu";
    }
    if (g.GameActive && !g.Playing && gameShows && f.tmrReady.Enabled) {
        return "Ready";
    }
    if (g.GameActive && g.Playing && gameShows && !f.tmrReady.Enabled) {
        return g.Paused && f.LbPause.Visible     ? "Paused"
               : !g.Paused && !f.LbPause.Visible ? "Playing"
                                                 : "?";
    }
    return "?";
}

// Runs a script of steps on a driver and records every change of the flow's state, with the
// record-name window standing for Game over.
struct FlowRecorder {
    explicit FlowRecorder(HeadlessDriver& driver) : d(driver) {
        d.onRecordEntry = [this] { states.push_back("Game over"); };
        Note();
    }
    void Note() {
        const std::string now = FlowState(d.g);
        if (states.empty() || states.back() != now) {
            states.push_back(now);
        }
    }
    HeadlessDriver& d;
    std::vector<std::string> states;
};

TEST(FlowStates, AOnePlayerGameFromTheMenuToGameOver) {
    HeadlessDriver d;
    d.g.HiScore = 20000;  // above the stored record: game over asks for a name
    FlowRecorder flow(d);
    int pumps = 0;
    d.onPump = [&] {
        flow.Note();
        switch (++pumps) {
            case 5:
                d.Key(VK_P);
                break;
            case 8:
                d.Key(VK_SPACE);
                break;
            case 12:
            case 20:
                d.g.State.HeroDied = true;  // caught twice
                break;
            case 30:
                d.g.State.Lives = 1;
                d.g.State.HeroDied = true;  // the last life
                break;
        }
        flow.Note();
    };
    d.Key(VK_RETURN);
    flow.Note();
    while (d.Tick()) {
        flow.Note();
    }
    const std::vector<std::string> expected = {"Menu",    "Ready",     "Playing", "Paused",
                                               "Playing", "Ready",     "Playing", "Ready",
                                               "Playing", "Game over", "Menu"};
    EXPECT_EQ(flow.states, expected);
    EXPECT_EQ(d.g.RecordScore, 20000);
    EXPECT_EQ(d.recordEntries, 1);
}

TEST(FlowStates, ATwoPlayerGameWithTurnsToGameOver) {
    HeadlessDriver d;
    FlowRecorder flow(d);
    std::vector<std::string> readyPlayers;
    d.onPump = [&] {
        flow.Note();
        readyPlayers.push_back("PLAYER " + std::to_string(d.g.CurPlayer + 1));
        d.g.State.Lives = std::min<int16_t>(d.g.State.Lives, 1);
        d.g.State.HeroDied = true;
    };
    LbInit_Click(d.g, 2);
    flow.Note();
    std::vector<std::string> firstLines;
    while (d.Tick()) {
        flow.Note();
        if (!d.g.frmBolmo.lblPlayer.Caption.empty()) {
            firstLines.push_back(d.g.frmBolmo.lblPlayer.Caption);
        }
    }
    // Each player loses a single life: player 1, then player 2, and the game is over.
    const std::vector<std::string> expected = {"Menu",  "Ready",   "Playing",
                                               "Ready", "Playing", "Menu"};
    EXPECT_EQ(flow.states, expected);
    EXPECT_EQ(readyPlayers, (std::vector<std::string>{"PLAYER 1", "PLAYER 2"}));
    EXPECT_EQ(firstLines.front(), "PLAYER 1");
    EXPECT_EQ(firstLines.back(), "PLAYER 2");
    EXPECT_EQ(d.g.Players[0].Lives, 0);
    EXPECT_EQ(d.g.Players[1].Lives, 0);
    EXPECT_EQ(d.recordEntries, 0);
}

}  // namespace
}  // namespace mazeling
