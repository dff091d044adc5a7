#include "bench/pace/pace_session.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <iterator>

#include "app/game_window_logic.h"
#include "bench/pace/process_usage.h"
#include "tests/support/item_bot.h"

namespace mazeling::bench {

namespace {

constexpr int kSpeeds[] = {1, 8, 15};
// Seconds of counted frames per speed: 95 frames at speed 1, 3400 at speed 15.
constexpr double kTimedPlaySeconds = 4.0;
constexpr int kPausedMilliseconds = 3000;
constexpr int kPausedSpeed = 8;
constexpr int16_t kLives = 3;

std::string Line(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

PaceSession::PaceSession(Game& g, Keyboard& keys) : g_(g), keys_(keys) {
    const auto pump = g_.hooks.DoEvents;
    g_.hooks.DoEvents = [this, pump] {
        AtPump();
        pump();
    };
    Timer& ready = g_.frmBolmo.tmrReady;
    const auto switchTimer = ready.OnChange;
    ready.OnChange = [this, switchTimer] {
        meter_.BreakRun();
        switchTimer();
    };
    PictureBox& area = g_.frmBolmo.pctScreen;
    const auto refresh = area.OnRefresh;
    area.OnRefresh = [this, refresh] {
        const double from = WallSeconds();
        refresh();
        if (step_ == Step::kTimedPlay && g_.Playing) {
            meter_.AddRefresh(WallSeconds() - from);
        }
    };
}

void PaceSession::Start() {
    QTimer::singleShot(0, [this] { NextSpeed(); });
}

// Runs at every pump of the window events, before the events are handled.
void PaceSession::AtPump() {
    if (!g_.Playing || g_.Paused) {
        return;
    }
    // The frame ended as its pump began.
    if (step_ == Step::kTimedPlay) {
        meter_.AtPump(g_.State.FrameCount);
    }
    const double wallBefore = WallSeconds();
    const double processorBefore = ProcessorSeconds();
    g_.State.Lives = kLives;
    testing::SteerTowardNearestItem(g_, keys_);
    if (step_ == Step::kTimedPlay) {
        meter_.LeaveOut(WallSeconds() - wallBefore, ProcessorSeconds() - processorBefore);
    }
    switch (step_) {
        case Step::kTimedPlay:
            if (meter_.PlayedSeconds() >= kTimedPlaySeconds) {
                const PaceFigures f = meter_.Figures(g_.FrameTime);
                report_.push_back(
                    Line("speed=%d frametime_us=%.1f period_mean_us=%.1f ratio=%.4f "
                         "refresh_us=%.1f cpu_pct=%.1f frames=%d",
                         speed_, g_.FrameTime * 1e6, f.periodMeanUs, f.ratio, f.refreshMedianUs,
                         f.cpuPercent, f.frames));
                if (speed_ == kPausedSpeed) {
                    Pause();
                } else {
                    EndGame();
                }
            }
            break;
        case Step::kJumpToLevel13:
            // The next frame clears the board and the READY sequence of level 13 follows.
            g_.State.Level = 12;
            g_.State.DotsLeft = 0;
            step_ = Step::kAtLevel13;
            break;
        case Step::kAtLevel13:
            if (g_.State.Level == 13) {
                report_.push_back(Line("rss_kb_level1=%ld rss_kb_level13=%ld", residentLevel1_,
                                       ResidentKilobytes()));
                EndGame();
            }
            break;
        case Step::kPaused:
        case Step::kDone:
            break;
    }
}

void PaceSession::NextSpeed() {
    if (played_ == std::size(kSpeeds)) {
        step_ = Step::kDone;
        QCoreApplication::exit(0);
        return;
    }
    speed_ = kSpeeds[played_++];
    meter_ = PaceMeter();
    step_ = Step::kTimedPlay;
    g_.frmBolmo.HScroll1.SetValue(speed_);
    LbInit_Click(g_, 1);
}

// Back to the menu. The next game starts from a queued call, which may run in this very pump:
// the old play loop still ends at its next test, as Playing stays false until the new READY
// sequence's last tick.
void PaceSession::EndGame() {
    step_ = Step::kDone;
    Form_KeyDown(g_, VK_ESCAPE);
    QTimer::singleShot(0, [this] { NextSpeed(); });
}

void PaceSession::Pause() {
    residentLevel1_ = ResidentKilobytes();
    step_ = Step::kPaused;
    Form_KeyDown(g_, VK_P);
    pausedWall_ = WallSeconds();
    pausedProcessor_ = ProcessorSeconds();
    QTimer::singleShot(kPausedMilliseconds, [this] { EndPause(); });
}

void PaceSession::EndPause() {
    const double share = (ProcessorSeconds() - pausedProcessor_) / (WallSeconds() - pausedWall_);
    report_.push_back(Line("speed=%d paused cpu_pct=%.1f", speed_, 100 * share));
    Form_KeyDown(g_, VK_P);
    step_ = Step::kJumpToLevel13;
}

}  // namespace mazeling::bench
