#include "app/play_loop.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/cls_cronometro.h"
#include "app/game_flow.h"
#include "app/speed.h"
#include "engine/actors.h"
#include "engine/board.h"
#include "engine/checked.h"
#include "engine/ghosts.h"
#include "engine/hero.h"
#include "engine/maze_grid.h"
#include "engine/score.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

constexpr int32_t kLevelBonus = 3000;

void CountDownPointsPopUp(Game& g) {
    if (g.PointsTimer > 0) {
        --g.PointsTimer;
        if (g.PointsTimer == 0) {
            g.frmBolmo.LbPT.SetVisible(false);
        }
    }
}

// The item's frame counts depend on the pixels per step, compared as floating-point values.
double BonusAppearFrame(const Game& g) {
    return 4000.0 / g.BaseSpeed;
}
double BonusEndFrame(const Game& g) {
    return 5000.0 / g.BaseSpeed;
}

// Ends the item's time at q5, and removes an item the hero has just taken; an item already
// erased is erased again at q5, which restores the same background.
void TimeBonusOut(Game& g) {
    const double frames = g.State.FrameCount;
    if (frames == BonusEndFrame(g) ||
        (frames >= BonusAppearFrame(g) && !g.State.BonusShown && !g.State.BonusGone)) {
        EraseSprite(g, kBonusX, kBonusY, kBonusSlot);
        g.State.BonusGone = true;
    }
}

void AdvanceLevel(Game& g) {
    g.State.FrameCount = 0;
    g.State.Level = Checked<int16_t>(g.State.Level + 1);
    g.State.FirstReady = true;
    g.State.BonusShown = false;
    g.State.BonusGone = false;
    AddScore(g, kLevelBonus);
    DrawStatus(g);
    BuildMaze(g);
    ResetActors(g);
    PlayStartTune(g);
    PlayIntro(g);
}

// The dot was eaten in the cell next to the hero's previous cell in his direction; the copy
// from the clean picture comes before DrawActors, so the hero's new save-under is clean too.
// A cell under the item's block is repaired in slot 5 as well, or the item's erase would bring
// the dot back: an item on the board is lifted off first and drawn again over the repaired
// background, so the copy leaves no hole in it.
void RepairEatenDot(Game& g) {
    if (!g.State.AteDot) {
        return;
    }
    const Sprite& hero = g.Sprites[0];
    const int x = kCellSize * g.dX[g.State.HeroDir] + hero.OldX + 8;
    const int y = kCellSize * g.dY[g.State.HeroDir] + hero.OldY + 8;
    const bool underItem = kBonusBlock.Overlaps({x, y, kCellSize, kCellSize});
    if (underItem && BonusItemOnBoard(g)) {
        EraseSprite(g, kBonusX, kBonusY, kBonusSlot);
    }
    BitBlt(g.frmBolmo.pctScreen.Image, x, y, kCellSize, kCellSize, g.frmBolmo.pctpicture.Image, x,
           y, RasterOp::SRCCOPY);
    if (underItem) {
        RefillBonusSlot(g);
    }
}

void ShowBonus(Game& g) {
    if (double(g.State.FrameCount) != BonusAppearFrame(g)) {
        return;
    }
    DrawBonusItem(g);
    g.State.BonusShown = true;
    g.State.BonusGone = false;
}

constexpr double kLongestSleepMicroseconds = 1e6;

// Holds a frame until its stopwatch shows more than FrameTime, asleep for all of the wait but
// its last kFrameSpinMargin.
void WaitOutFrame(Game& g, clsCronometro& stopwatch) {
    for (double elapsed = stopwatch.ElapsedTime(); elapsed <= g.FrameTime;
         elapsed = stopwatch.ElapsedTime()) {
        if (const int64_t asleep = FrameSleepMicroseconds(g.FrameTime, elapsed); asleep > 0) {
            g.sys.clock.SleepMicroseconds(asleep);
        }
    }
}

}  // namespace

int64_t FrameSleepMicroseconds(double frameTime, double elapsed) {
    const double left = (frameTime - kFrameSpinMargin - elapsed) * 1e6;
    // Bounded while still a double: a hand-edited calibration can make FrameTime longer than any
    // count of microseconds. Asked this way round, a NaN sleeps not at all.
    if (!(left >= 1)) {
        return 0;
    }
    return int64_t(std::min(left, kLongestSleepMicroseconds));
}

bool BonusItemOnBoard(const Game& g) {
    return g.State.BonusShown && !g.State.BonusGone;
}

void RefillBonusSlot(Game& g) {
    if (BonusItemOnBoard(g)) {
        DrawBonusItem(g);
    } else {
        SaveBackground(g, kBonusX, kBonusY, kBonusSlot);
    }
}

void DrawBonusItem(Game& g) {
    // The cell's formula runs on past level 8, and past level 12 below the sheet, where the item
    // bands repeat (tiles::RowShownAt).
    const int level = g.State.Level;
    DrawSprite(g, kBonusX, kBonusY, int16_t(tiles::BonusX(level)), int16_t(tiles::BonusY(level)),
               kBonusSlot);
}

FrameEnd PlayFrame(Game& g) {
    MoveHero(g);
    CountDownPointsPopUp(g);
    MoveGhosts(g);
    CheckCollisions(g);
    EraseActors(g);
    TimeBonusOut(g);
    g.State.FrameCount = Checked<int32_t>(int64_t(g.State.FrameCount) + 1);
    // Before the frame can end early: a hero caught as he eats a dot would leave it on the screen.
    RepairEatenDot(g);
    if (g.State.HeroDied) {
        BolmoDied(g);
        return FrameEnd::kHeroCaught;
    }
    if (g.State.DotsLeft < 1) {
        AdvanceLevel(g);
        return FrameEnd::kBoardCleared;
    }
    ShowBonus(g);
    DrawActors(g);
    g.frmBolmo.pctScreen.Refresh();
    return FrameEnd::kGoOn;
}

void StartGame(Game& g) {
    g.frmBolmo.LbPT.SetVisible(false);
    g.sys.clock.PrepareShortSleeps();
    // Made in the first frame that runs, so each call reads the counter frequency once.
    std::optional<clsCronometro> stopwatch;
    while (g.Playing) {
        if (g.Paused) {
            InterruptCalibration(g);
            // Only a handler run from a window event (a key, a click, a close) can end the
            // pause or the game, so the pass sleeps until an event comes.
            g.hooks.WaitForEvents();
        } else {
            if (!stopwatch) {
                stopwatch.emplace(g.sys.clock);
            }
            stopwatch->Start();
            if (PlayFrame(g) != FrameEnd::kGoOn) {
                break;  // a lost life or a new level leaves without pumping
            }
            WaitOutFrame(g, *stopwatch);
            g.hooks.DoEvents();
        }
    }
    InterruptCalibration(g);
}

}  // namespace mazeling
