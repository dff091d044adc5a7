#include "app/game_flow.h"

#include <string>

#include "app/play_loop.h"
#include "app/settings.h"
#include "app/upper_case.h"
#include "engine/actors.h"
#include "engine/board.h"
#include "engine/checked.h"
#include "engine/score.h"
#include "engine/sounds.h"
#include "engine/sprites.h"
#include "engine/tile_sheet_loader.h"

namespace mazeling {

namespace {

constexpr int kLongReadyTicks = 9;
constexpr int kShortReadyTicks = 6;

std::string RecordHolderCaption(Game& g) {
    const std::string name = UpperCase(ReadIni(g, "Get", "playerRecord", SettingsFile(g)));
    return name.empty() ? "RECORD" : name;
}

void ShowReadyLine(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    if (g.ReadyTicks % 2 == 1) {
        if (g.PlayerCount == 2) {
            form.lblPlayer.Move(form.lblPlayer.Left, form.lblReady.Top);
            form.lblPlayer.SetCaption("PLAYER " + std::to_string(g.CurPlayer + 1));
            form.lblReady.SetCaption("");
        } else {
            form.lblReady.SetCaption(g.Language == "ingles" ? "READY!" : "INICIAR");
            form.lblPlayer.SetCaption("");
        }
    } else {
        form.lblReady.SetCaption("");
        form.lblPlayer.SetCaption("");
    }
    form.lblReady.Refresh();
}

// The waiting player's board comes back with DrawMaze alone, which neither draws a bonus item
// left on it nor sets the level caption: both are restored for the player now in turn. The
// item's end restores slot 5, which still holds the background under the item drawn last, maybe
// on the other player's board; so the slot takes this board's background. A player who has not
// played yet holds what an earlier game left in the record, so NewGame draws theirs.
void ShowReturningPlayersLevel(Game& g) {
    g.frmBolmo.LbFase.SetCaption(LevelCaption(g));
    RefillBonusSlot(g);
}

void GameOver(Game& g) {
    if (g.HiScore > g.RecordScore) {
        g.RecordScore = g.HiScore;
        g.hooks.ShowRecordEntry();
    }
    g.GameActive = false;
    g.frmBolmo.pctScreen.SetVisible(false);
    ShowMenuControls(g.frmBolmo, true);
    g.Playing = false;
    g.frmBolmo.pctStats.Cls();
}

}  // namespace

void ShowMenuControls(GameWindowControls& form, bool visible) {
    form.HScroll1.SetVisible(visible);
    form.Label5.SetVisible(visible);
    form.LbInit[1].SetVisible(visible);
    form.LbInit[2].SetVisible(visible);
}

void NewGame(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    form.pctScreen.SetVisible(true);
    ShowMenuControls(form, false);
    form.pctScreen.Move(4, form.pctScreen.Top);
    form.LbPT.SetVisible(false);

    g.State.Lives = 3;
    g.State.Level = 1;
    g.State.Score = 0;
    g.State.FrameCount = 0;
    g.State.BonusShown = false;
    g.State.BonusGone = false;

    form.lblHiscore.SetCaption(std::to_string(g.HiScore));
    form.Label1.SetCaption(RecordHolderCaption(g));
    form.lblScore.SetCaption(std::to_string(g.State.Score));
    form.lblHiscore.Refresh();
    form.lblScore.Refresh();
    g.State.FirstReady = true;

    LoadTileSheet(g);
    BuildMaze(g);
    ResetActors(g);
    DrawStatus(g);
    PlayStartTune(g);
    PlayIntro(g);
}

void PlayStartTune(Game& g) {
    PlaySound(g, "startMusic", 1);
}

void PlayIntro(Game& g) {
    g.Playing = false;
    g.frmBolmo.lblReady.SetForeColor(kYellow);
    g.frmBolmo.tmrReady.SetEnabled(true);
}

void tmrReady_Timer(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    g.ReadyTicks = Checked<int32_t>(int64_t(g.ReadyTicks) + 1);
    const int lastTick = g.State.FirstReady ? kLongReadyTicks : kShortReadyTicks;
    if (g.ReadyTicks == lastTick) {
        form.lblReady.SetCaption("");
        form.lblPlayer.SetCaption("");
        form.lblReady.Refresh();
        g.ReadyTicks = 0;
        form.tmrReady.SetEnabled(false);
        g.Playing = true;
        StartGame(g);
    }
    ShowReadyLine(g);
}

void BolmoDied(Game& g) {
    g.State.Lives = Checked<int16_t>(g.State.Lives - 1);
    g.State.HeroDied = false;
    SavePlayer(g);
    if (g.PlayerCount == 2 && g.Players[1 - g.CurPlayer].Lives > 0) {
        SwapBoards(g);
        g.CurPlayer = int16_t(1 - g.CurPlayer);
        RestorePlayer(g);
        DrawMaze(g);
        if (g.State.FirstReady) {
            NewGame(g);
            return;
        }
        ShowReturningPlayersLevel(g);
    }
    if (g.State.Lives >= 1) {
        DrawStatus(g);
        AddScore(g, 0);
        ResetActors(g);
        PlayIntro(g);
        return;
    }
    GameOver(g);
}

}  // namespace mazeling
