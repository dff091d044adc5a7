/*
 * Tests the game window's handlers for load, unload, keys, menu pointing and clicks. Most tests
 * use a HeadlessDriver, which has already loaded the window and records sounds, cursor moves,
 * event pumps and stored profile values. A few call Form_Load themselves on a bare TestGame.
 * Profile entries are keyed as file path, then "|Get|", then the setting name. Menu feedback is
 * measured by counting plays of the sound "b", taken as a difference before and after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_window_logic.h"
#include "tests/support/headless_driver.h"

namespace mazeling {
namespace {

using testing::HeadlessDriver;

// Counts every play of "b" so far. Callers subtract an earlier count, so sounds played before
// their step are left out.
int Ticks(const HeadlessDriver& d) {
    int ticks = 0;
    for (const std::string& name : d.test.sound.Names()) {
        ticks += name == "b" ? 1 : 0;
    }
    return ticks;
}

// Load sets the defaults: 20 mazes, the play area placed at (4, 72) and hidden, a record and high
// score of 10000, and speed 8. The driver sees exactly one event pump during loading.
TEST(GameWindowLoad, SetsTheWindowUpForTheMenu) {
    HeadlessDriver d;
    EXPECT_EQ(d.g.MazeCount, 20);
    EXPECT_EQ(d.g.WinMajor, 5);
    EXPECT_EQ(d.g.frmBolmo.pctScreen.Left, 4);
    EXPECT_EQ(d.g.frmBolmo.pctScreen.Top, 72);
    EXPECT_EQ(d.pumps, 1);
    EXPECT_EQ(d.g.dX[kRight], 1);
    EXPECT_EQ(d.g.GhostPoints[4], 1200);
    EXPECT_FALSE(d.g.GameActive);
    EXPECT_EQ(d.g.RecordScore, 10000);
    EXPECT_EQ(d.g.HiScore, 10000);
    EXPECT_EQ(d.g.SpeedSetting, 8);
    EXPECT_FALSE(d.g.frmBolmo.pctScreen.Visible);
}

// The language match is case-sensitive. Only the lowercase "ingles" gives the English captions,
// while "Ingles" and an empty value both give the Portuguese ones. The pause caption is the same
// in every case.
TEST(GameWindowLoad, CaptionsFollowTheLanguage) {
    struct Case {
        std::string language;
        std::vector<std::string> captions;  // Label3, Label1, LbInit 1 and 2, Label5, Label6
    };
    const Case cases[] = {
        {"", {"PONTOS", "RECORD", "1 JOGADOR", "2 JOGADORES", "Esc para sair", "Velocidade"}},
        {"Ingles", {"PONTOS", "RECORD", "1 JOGADOR", "2 JOGADORES", "Esc para sair", "Velocidade"}},
        {"ingles", {"SCORE:", "HI SCORE", "1 Player", "2 Players", "ESC to Exit", "Speed"}},
    };
    for (const Case& c : cases) {
        testing::TestGame t;
        t.game.Language = c.language;
        // Form_Load runs here without the driver, so DoEvents is given a no-op.
        t.game.hooks.DoEvents = [] {};
        Form_Load(t.game);
        const GameWindowControls& f = t.game.frmBolmo;
        const std::vector<std::string> shown = {f.Label3.Caption,    f.Label1.Caption,
                                                f.LbInit[1].Caption, f.LbInit[2].Caption,
                                                f.Label5.Caption,    f.Label6.Caption};
        EXPECT_EQ(shown, c.captions) << c.language;
        EXPECT_EQ(f.LbPause.Caption, "PAUSE");
    }
}

// A missing, empty, negative, non-numeric or below-10000 record gives 10000. A larger value is
// kept, and "12345.5" rounds to 12346. The high score always starts equal to the record.
TEST(GameWindowLoad, ReadsTheRecordWithItsFloor) {
    const std::pair<const char*, int32_t> cases[] = {
        {nullptr, 10000}, {"", 10000},      {"9999", 10000},  {"-5", 10000},
        {"abc", 10000},   {"10000", 10000}, {"25000", 25000}, {"12345.5", 12346},
    };
    for (const auto& [stored, expected] : cases) {
        testing::TestGame t;
        t.game.hooks.DoEvents = [] {};
        // A null entry leaves the key absent, which differs from the empty-string case.
        if (stored) {
            t.profile.values[t.game.AppPath + "/Mazeling.ini|Get|record"] = stored;
        }
        Form_Load(t.game);
        EXPECT_EQ(t.game.RecordScore, expected) << (stored ? stored : "missing");
        EXPECT_EQ(t.game.HiScore, expected);
    }
}

// Unload writes the speed even though nothing stored it before, here the default 8.
TEST(GameWindowUnload, AlwaysStoresTheSpeed) {
    HeadlessDriver d;
    const std::string key = d.SettingsFile() + "|Get|wVelocit";
    EXPECT_EQ(d.test.profile.values.count(key), 0u);
    Form_Unload(d.g);
    EXPECT_EQ(d.test.profile.values[key], "8");
}

TEST(GameWindowKeys, EscInTheMenuQuitsAndStoresTheSpeed) {
    HeadlessDriver d;
    // Right raises the slider from 8 to 9 before quitting, so the stored 9 shows the current value
    // is the one saved.
    d.Key(VK_RIGHT);
    d.Key(VK_ESCAPE);
    EXPECT_TRUE(d.programEnded);
    EXPECT_EQ(d.test.profile.values[d.SettingsFile() + "|Get|wVelocit"], "9");
}

// The highlight starts on item 1 and each Down alternates it: 0 downs start 1 player, 1 down
// starts 2, and 2 downs return to 1. Starting a game moves the cursor once, to (100, 100). With
// two players, player 1 takes the first turn and player 2's record gets 3 lives and the long
// READY.
TEST(GameWindowKeys, EnterStartsTheHighlightedItem) {
    for (int downs : {0, 1, 2}) {
        HeadlessDriver d;
        for (int i = 0; i < downs; ++i) {
            d.Key(VK_DOWN);
        }
        d.Key(VK_RETURN);
        const int16_t players = downs % 2 == 0 ? 1 : 2;
        EXPECT_EQ(d.g.PlayerCount, players) << downs;
        EXPECT_TRUE(d.g.GameActive);
        EXPECT_TRUE(d.g.frmBolmo.pctScreen.Visible);
        EXPECT_TRUE(d.g.frmBolmo.tmrReady.Enabled);
        ASSERT_EQ(d.test.screen.cursorMoves.size(), 1u);
        EXPECT_EQ(d.test.screen.cursorMoves[0], std::make_pair(100, 100));
        if (players == 2) {
            EXPECT_EQ(d.g.CurPlayer, 0);
            EXPECT_EQ(d.g.Players[1].Lives, 3);
            EXPECT_TRUE(d.g.Players[1].FirstReady);
        }
    }
}

// Up from item 1 wraps to item 2, a second Up returns to 1, and Down goes to 2. Each move shows
// that item's shape, turns its text yellow and the other's white, and plays one tick, 3 in all.
TEST(GameWindowKeys, UpAndDownMoveTheHighlightWithATickEach) {
    HeadlessDriver d;
    const GameWindowControls& f = d.g.frmBolmo;
    const int ticksAtStart = Ticks(d);
    d.Key(VK_UP);
    EXPECT_FALSE(f.Sh[1].Visible);
    EXPECT_TRUE(f.Sh[2].Visible);
    EXPECT_EQ(f.LbInit[2].ForeColor, kYellow);
    EXPECT_EQ(f.LbInit[1].ForeColor, kWhite);
    d.Key(VK_UP);
    EXPECT_TRUE(f.Sh[1].Visible);
    EXPECT_FALSE(f.Sh[2].Visible);
    EXPECT_EQ(f.LbInit[1].ForeColor, kYellow);
    d.Key(VK_DOWN);
    EXPECT_TRUE(f.Sh[2].Visible);
    EXPECT_EQ(Ticks(d) - ticksAtStart, 3);
}

// Pointing at item 1, 1, 2, 2 plays 2 ticks: the first point at each item turns it yellow with a
// tick, and the repeat on an already yellow item is silent.
TEST(GameWindowMenu, PointingTicksOnlyWhenTheItemIsNotYetYellow) {
    HeadlessDriver d;
    const int ticksAtStart = Ticks(d);
    LbInit_MouseMove(d.g, 1);  // already highlighted, but its text is still white
    LbInit_MouseMove(d.g, 1);
    LbInit_MouseMove(d.g, 2);
    LbInit_MouseMove(d.g, 2);
    EXPECT_EQ(Ticks(d) - ticksAtStart, 2);
    EXPECT_TRUE(d.g.frmBolmo.Sh[2].Visible);
}

// The slider stays within 1 to 15. At either end the key changes nothing and plays no tick, and
// the speed setting always follows the slider's value.
TEST(GameWindowKeys, LeftAndRightMoveTheSliderWithinItsRange) {
    struct Case {
        int start;
        int key;
        int expected;
        int ticks;
    };
    const Case cases[] = {
        {8, VK_LEFT, 7, 1},
        {8, VK_RIGHT, 9, 1},
        {1, VK_LEFT, 1, 0},
        {15, VK_RIGHT, 15, 0},
    };
    for (const Case& c : cases) {
        HeadlessDriver d;
        d.g.frmBolmo.HScroll1.SetValue(c.start);
        const int ticksBefore = Ticks(d);
        d.Key(c.key);
        EXPECT_EQ(d.g.frmBolmo.HScroll1.Value, c.expected) << c.start << " " << c.key;
        EXPECT_EQ(d.g.SpeedSetting, c.expected);
        EXPECT_EQ(Ticks(d) - ticksBefore, c.ticks);
    }
}

// The menu keys are tried twice. Once after one READY tick, with the timer still running, and once
// inside the play loop on a pump, where Esc then ends the game. Neither time may the keys move the
// slider, play a sound, change lives, move the highlight or move the cursor.
TEST(GameWindowKeys, MenuKeysDoNothingDuringReadyOrPlay) {
    for (bool playing : {false, true}) {
        HeadlessDriver d;
        d.Key(VK_RETURN);
        std::vector<std::string> checked;
        auto tryKeys = [&] {
            const int slider = d.g.frmBolmo.HScroll1.Value;
            const size_t sounds = d.test.sound.played.size();
            const int16_t lives = d.g.State.Lives;
            for (int key : {VK_RETURN, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) {
                d.Key(key);
            }
            EXPECT_EQ(d.g.frmBolmo.HScroll1.Value, slider);
            EXPECT_EQ(d.test.sound.played.size(), sounds);
            EXPECT_EQ(d.g.State.Lives, lives);
            EXPECT_TRUE(d.g.frmBolmo.Sh[1].Visible);
            EXPECT_EQ(d.test.screen.cursorMoves.size(), 1u);
        };
        if (playing) {
            d.onPump = [&] {
                tryKeys();
                d.Key(VK_ESCAPE);
            };
            d.RunUntilTimerOff();
            // More than the loading pump shows the play loop really ran.
            EXPECT_GT(d.pumps, 1);
        } else {
            d.Tick();
            tryKeys();
            EXPECT_TRUE(d.g.frmBolmo.tmrReady.Enabled);
        }
    }
}

// Esc works even while paused. It clears the pause and returns to the menu with the score still
// shown. No name is asked, since the score stays far below the record of 10000.
TEST(GameWindowKeys, EscInAGameReturnsToTheMenuKeepingTheScores) {
    HeadlessDriver d;
    d.Key(VK_RETURN);
    d.onPump = [&] {
        if (d.g.State.Score >= 50) {
            d.Key(VK_P);
            d.Key(VK_ESCAPE);
        }
    };
    d.HoldArrow(VK_LEFT);
    d.RunUntilTimerOff();
    const GameWindowControls& f = d.g.frmBolmo;
    EXPECT_FALSE(d.g.GameActive);
    EXPECT_FALSE(d.g.Playing);
    EXPECT_FALSE(d.g.Paused);
    EXPECT_FALSE(f.LbPause.Visible);
    EXPECT_FALSE(f.pctScreen.Visible);
    EXPECT_FALSE(f.Picture1.Visible);
    EXPECT_TRUE(f.HScroll1.Visible && f.Label5.Visible && f.LbInit[1].Visible &&
                f.LbInit[2].Visible);
    EXPECT_EQ(d.g.ReadyTicks, 0);
    EXPECT_EQ(f.lblScore.Caption, std::to_string(d.g.State.Score));
    EXPECT_GE(d.g.State.Score, 50);
    EXPECT_EQ(d.recordEntries, 0);
    EXPECT_FALSE(d.programEnded);
}

// Esc after two READY ticks stops the timer, resets its count and ends the game. Enter then starts
// a new one.
TEST(GameWindowKeys, EscDuringReadyStopsTheSequence) {
    HeadlessDriver d;
    d.Key(VK_RETURN);
    d.Tick();
    d.Tick();
    d.Key(VK_ESCAPE);
    EXPECT_FALSE(d.g.frmBolmo.tmrReady.Enabled);
    EXPECT_EQ(d.g.ReadyTicks, 0);
    EXPECT_FALSE(d.g.GameActive);
    d.Key(VK_RETURN);  // a new game for the highlighted item
    EXPECT_TRUE(d.g.GameActive);
    EXPECT_TRUE(d.g.frmBolmo.tmrReady.Enabled);
}

// Each of the three keys toggles the pause even in the menu, with no game running.
TEST(GameWindowKeys, PauseKeysToggleInEveryState) {
    for (int key : {VK_SPACE, VK_P, VK_PAUSE}) {
        HeadlessDriver d;
        d.Key(key);
        EXPECT_TRUE(d.g.Paused);
        EXPECT_TRUE(d.g.frmBolmo.LbPause.Visible);
        d.Key(key);
        EXPECT_FALSE(d.g.Paused);
        EXPECT_FALSE(d.g.frmBolmo.LbPause.Visible);
    }
}

// Keys outside the handled set leave the sounds, pause, game and program as they were.
TEST(GameWindowKeys, OtherKeysDoNothing) {
    HeadlessDriver d;
    const size_t sounds = d.test.sound.played.size();
    for (int key : {65, 9, 16, 46, 0x70}) {
        d.Key(key);
    }
    EXPECT_EQ(d.test.sound.played.size(), sounds);
    EXPECT_FALSE(d.g.Paused);
    EXPECT_FALSE(d.g.GameActive);
    EXPECT_FALSE(d.programEnded);
}

// While the play area shows, clicking or pointing at item 2 changes neither the player count, the
// cursor nor the highlight.
TEST(GameWindowMenu, ClicksWhileThePlayAreaShowsDoNothing) {
    HeadlessDriver d;
    d.Key(VK_RETURN);
    LbInit_Click(d.g, 2);
    LbInit_MouseMove(d.g, 2);
    EXPECT_EQ(d.g.PlayerCount, 1);
    EXPECT_EQ(d.test.screen.cursorMoves.size(), 1u);
    EXPECT_TRUE(d.g.frmBolmo.Sh[1].Visible);
}

// Clicking the record label sets the fright time to zero.
TEST(GameWindowMenu, TheRecordLabelEndsAFright) {
    HeadlessDriver d;
    d.g.State.FrightTime = 900;
    Label1_Click(d.g);
    EXPECT_EQ(d.g.State.FrightTime, 0);
}

}  // namespace
}  // namespace mazeling
