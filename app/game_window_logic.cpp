/*
 * Turns the game window's events into changes of the Game record. Loading sets the language
 * captions, the version, the record and the speed, and fills the tables. Keys and the two menu
 * items start a one- or two-player game through NewGame, move the highlight or the speed slider,
 * pause, or leave. The menu counts as showing while the play area pctScreen is hidden, and the
 * menu handlers return at once while it is visible. The highlighted item is the one whose shape Sh
 * is visible, and LbInit_MouseMove keeps one shape shown and one caption yellow.
 */
#include "app/game_window_logic.h"

#include <algorithm>
#include <string>

#include "app/game_flow.h"
#include "app/settings.h"
#include "app/speed.h"
#include "engine/sounds.h"
#include "platform/keys.h"

namespace mazeling {

namespace {

constexpr int kMazeLayouts = 20;

void ApplyEnglishCaptions(GameWindowControls& form) {
    form.Label3.SetCaption("SCORE:");
    form.Label1.SetCaption("HI SCORE");
    form.LbInit[1].SetCaption("1 Player");
    form.LbInit[2].SetCaption("2 Players");
    form.Label5.SetCaption("ESC to Exit");
    form.Label6.SetCaption("Speed");
}

// The major version is the first character of the version text taken as a number, so a
// two-digit major reads as its first digit.
int16_t FirstDigitOf(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9' ? int16_t(text[0] - '0') : 0;
}

int HighlightedItem(const GameWindowControls& form) {
    // Sh[1] visible means item 1 is highlighted, anything else means item 2, so 3 -
    // HighlightedItem names the other item.
    return form.Sh[1].Visible ? 1 : 2;
}

void MoveSlider(ScrollBar& slider, int step) {
    // A step past either end leaves the slider at that end.
    slider.SetValue(std::clamp(slider.Value + step, slider.Min, slider.Max));
}

void TogglePause(Game& g) {
    g.Paused = !g.Paused;
    g.frmBolmo.LbPause.SetVisible(g.Paused);
}

void StartMenuItem(Game& g, int index) {
    // Index 1 means one player and any other index two; for two players the second record is reset
    // to three lives and a long READY here, while NewGame sets up the record in State.
    if (index == 1) {
        g.PlayerCount = 1;
    } else {
        g.PlayerCount = 2;
        g.CurPlayer = 0;
        g.Players[1].Lives = 3;
        g.Players[1].FirstReady = true;
    }
    NewGame(g);
    // Set after NewGame, which has only started the READY timer and returned; from here Return and
    // a menu click no longer start a game.
    g.GameActive = true;
}

}  // namespace

void Form_Load(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    g.MazeCount = kMazeLayouts;
    g.WinMajor = FirstDigitOf(GetWinVersion(g));
    form.pctScreen.Move(4, 72);
    if (g.Language == "ingles") {
        ApplyEnglishCaptions(form);
    }
    CenterForm(g, form.Form);
    // The record read here becomes the starting HiScore at the end of the load.
    g.RecordScore = ReadRecord(g);
    ReadSpeedSettings(g);
    g.hooks.DoEvents();
    FillTables(g);
    g.GameActive = false;
    g.HiScore = g.RecordScore;
}

void Form_Unload(Game& g) {
    g.sys.profile.WritePrivateProfileString("Get", "wVelocit", std::to_string(g.SpeedSetting),
                                            SettingsFile(g));
}

void Form_KeyDown(Game& g, int keyCode) {
    GameWindowControls& form = g.frmBolmo;
    // The play area is hidden before a game and after BackToMenu or GameOver, which is when the
    // menu keys work.
    const bool menuShows = !form.pctScreen.Visible;
    switch (keyCode) {
        case VK_ESCAPE:
            // In a game or its READY sequence Escape goes back to the menu; on the menu it stores
            // the speed and ends the program.
            if (g.GameActive) {
                BackToMenu(g);
            } else {
                QuitGame(g);
            }
            break;
        case VK_RETURN:
            if (!g.GameActive) {
                LbInit_Click(g, HighlightedItem(form));
            }
            break;
        case VK_UP:
        case VK_DOWN:
            if (menuShows) {
                // Up and Down both move the highlight to the other of the two items.
                LbInit_MouseMove(g, 3 - HighlightedItem(form));
            }
            break;
        case VK_LEFT:
            if (menuShows) {
                MoveSlider(form.HScroll1, -1);
            }
            break;
        case VK_RIGHT:
            if (menuShows) {
                MoveSlider(form.HScroll1, +1);
            }
            break;
        case VK_SPACE:
        case VK_P:
        case VK_PAUSE:
            TogglePause(g);
            break;
        default:
            break;
    }
}

void LbInit_Click(Game& g, int index) {
    // Clicks while the play area shows are ignored.
    if (g.frmBolmo.pctScreen.Visible) {
        return;
    }
    if (!g.GameActive) {
        StartMenuItem(g, index);
    }
    g.sys.screen.SetCursorPos(100, 100);  // a failed move is ignored
}

void LbInit_MouseMove(Game& g, int index) {
    GameWindowControls& form = g.frmBolmo;
    if (form.pctScreen.Visible) {
        return;
    }
    const int other = 3 - index;
    // The tick sounds only for an item that is not yellow yet, so moving over the highlighted item
    // stays silent.
    if (form.LbInit[index].ForeColor != kYellow) {
        PlaySound(g, "b", 1);
    }
    form.Sh[other].SetVisible(false);
    form.Sh[index].SetVisible(true);
    form.LbInit[other].SetForeColor(kWhite);
    form.LbInit[index].SetForeColor(kYellow);
}

void Label1_Click(Game& g) {
    g.State.FrightTime = 0;
}

void BackToMenu(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    // The count goes back to 0 so the next READY sequence blinks from its start; clearing Playing
    // ends the play loop at its next pass.
    g.ReadyTicks = 0;
    form.tmrReady.SetEnabled(false);
    g.Playing = false;
    g.GameActive = false;
    form.pctScreen.SetVisible(false);
    form.Picture1.SetVisible(false);
    ShowMenuControls(form, true);
    g.Paused = false;
    form.LbPause.SetVisible(false);
}

void QuitGame(Game& g) {
    Form_Unload(g);
    g.hooks.EndProgram();
}

}  // namespace mazeling
