#include "platform/clock.h"

#include <sys/prctl.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace mazeling {

namespace {

using Steady = std::chrono::steady_clock;

// The kernel may wake a sleeping thread up to its timer slack late, to gather wake-ups: 50 µs
// unless the thread inherited another value from whatever started the program. A caller that
// stops sleeping a fixed margin before a deadline needs the lateness to be the scheduler's alone.
constexpr unsigned long kTimerSlackNanoseconds = 1000;

}  // namespace

float SystemClock::SecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
    const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                 std::chrono::duration<double>(fraction).count();
    return float(sinceMidnight);
}

int64_t SystemClock::PerformanceFrequency() {
    return int64_t(Steady::period::den / Steady::period::num);
}

int64_t SystemClock::PerformanceCounter() {
    return int64_t(Steady::now().time_since_epoch().count());
}

uint32_t SystemClock::TickCount() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch());
    return uint32_t(ms.count());
}

void SystemClock::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemClock::PrepareShortSleeps() {
    // A slack the system refuses leaves sleeps as late as before, which the spin margin allows for.
    prctl(PR_SET_TIMERSLACK, kTimerSlackNanoseconds, 0, 0, 0);
}

void SystemClock::SleepMicroseconds(int64_t microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

}  // namespace mazeling
