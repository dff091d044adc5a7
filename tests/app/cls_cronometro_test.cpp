/*
 * Checks how clsCronometro measures elapsed seconds against a FakeClock. With a nonzero frequency
 * it divides high-resolution counter steps by that frequency. With a zero frequency it uses the
 * tick count, across the counter's wrap. It reads the frequency once, when the stopwatch is built.
 */
#include <gtest/gtest.h>

#include "app/cls_cronometro.h"
#include "tests/support/fakes.h"

namespace mazeling {
namespace {

TEST(Stopwatch, UsesTheHighResolutionCounter) {
    testing::FakeClock clock;
    clock.frequency = 1000;
    clock.counter = 5000;
    clsCronometro watch(clock);
    watch.Start();
    clock.counter = 5250;
    // 250 counts at 1000 per second gives 0.25 seconds.
    EXPECT_DOUBLE_EQ(watch.ElapsedTime(), 0.25);
}

TEST(Stopwatch, FallsBackToTheTickCountAcrossItsWrap) {
    testing::FakeClock clock;
    // A zero frequency makes the stopwatch use the tick count instead of the counter.
    clock.frequency = 0;
    clock.ticks = 0xFFFFFF00u;
    clsCronometro watch(clock);
    watch.Start();
    clock.ticks = 0x00000064u;  // 256 + 100 ms later, past the wrap
    EXPECT_DOUBLE_EQ(watch.ElapsedTime(), 0.356);
}

TEST(Stopwatch, ReadsTheFrequencyOnceWhenCreated) {
    testing::FakeClock clock;
    clock.frequency = 100;
    clsCronometro watch(clock);
    clock.frequency = 0;  // a later change is not seen by this stopwatch
    watch.Start();
    clock.counter += 50;
    // 50 counts at the frequency of 100 read at construction gives 0.5 seconds.
    EXPECT_DOUBLE_EQ(watch.ElapsedTime(), 0.5);
}

}  // namespace
}  // namespace mazeling
