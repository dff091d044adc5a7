#include <benchmark/benchmark.h>

#include "app/cls_cronometro.h"
#include "app/play_loop.h"
#include "tests/support/headless_driver.h"

namespace mazeling {
namespace {

constexpr int32_t kWarmUpFrames = 1500;

// One frame's work without its wait, on a board in mid-game: the hero has eaten his way along
// his row and the ghosts are out and hunting. Lives are topped up so that the frames run on
// across lost lives.
void BM_Frame(benchmark::State& state) {
    testing::HeadlessDriver d;
    d.HoldArrow(VK_LEFT);
    d.Key(VK_RETURN);
    d.onPump = [&] {
        d.g.State.Lives = 3;
        if (d.g.State.FrameCount >= kWarmUpFrames) {
            d.Key(VK_ESCAPE);
        }
    };
    d.RunUntilTimerOff();
    clsCronometro stopwatch(d.g.sys.clock);
    for (auto _ : state) {
        stopwatch.Start();
        benchmark::DoNotOptimize(PlayFrame(d.g));
        d.g.State.Lives = 3;
    }
}
BENCHMARK(BM_Frame);

}  // namespace
}  // namespace mazeling
