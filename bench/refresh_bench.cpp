#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <functional>

#include "app/play_loop.h"
#include "app/windows/frm_bolmo.h"
#include "tests/support/headless_driver.h"

namespace mazeling {
namespace {

constexpr int32_t kWarmUpFrames = 600;

// Pumps the window's events until the window is on the screen and painted. The game has not
// started yet, so no READY timer can fire inside the pump.
void ShowAndPaint(QWidget& window) {
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QApplication::processEvents();
}

// The refresh at the end of every frame, as a player gets it: the play area inside the real game
// window, over its backdrop and under its labels, after a frame of play has drawn into it. Only
// the refresh is timed; the frame's own work is not. The lives are topped up, so frames run on
// across lost lives. Runs on whatever platform QT_QPA_PLATFORM names: offscreen, or xcb to
// measure what the X server adds.
void BM_RefreshPlayArea(benchmark::State& state) {
    testing::HeadlessDriver d;
    frmBolmo window(d.g, d.test.keys);
    ShowAndPaint(window);

    d.Key(VK_RETURN);
    d.HoldArrow(VK_LEFT);
    d.onPump = [&] {
        d.g.State.Lives = 3;
        if (d.g.State.FrameCount >= kWarmUpFrames) {
            d.g.Playing = false;  // out of the play loop with the play area still showing
        }
    };
    d.RunUntilTimerOff();

    PictureBox& area = d.g.frmBolmo.pctScreen;
    std::chrono::steady_clock::duration refresh{};
    area.OnRefresh = [&refresh, show = area.OnRefresh] {
        const auto start = std::chrono::steady_clock::now();
        show();
        refresh += std::chrono::steady_clock::now() - start;
    };
    for (auto _ : state) {
        refresh = {};
        PlayFrame(d.g);
        d.g.State.Lives = 3;
        state.SetIterationTime(std::chrono::duration<double>(refresh).count());
    }
}
BENCHMARK(BM_RefreshPlayArea)->UseManualTime();

}  // namespace
}  // namespace mazeling
