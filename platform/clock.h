#pragma once

#include <cstdint>

namespace mazeling {

// Time as the game reads it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, in single precision.
    virtual float SecondsSinceMidnight() = 0;
    // Counts per second of the high-resolution counter; 0 when the machine has none.
    virtual int64_t PerformanceFrequency() = 0;
    virtual int64_t PerformanceCounter() = 0;
    // Milliseconds since an arbitrary start, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    // Blocks the thread.
    virtual void Sleep(int milliseconds) = 0;
    // Has the calling thread's short sleeps wake as soon after their end as the system can.
    virtual void PrepareShortSleeps() = 0;
    // Blocks the thread for at least this long; it wakes later by the system's wake-up latency.
    virtual void SleepMicroseconds(int64_t microseconds) = 0;
};

// The steady clock of the system.
class SystemClock : public Clock {
public:
    float SecondsSinceMidnight() override;
    int64_t PerformanceFrequency() override;
    int64_t PerformanceCounter() override;
    uint32_t TickCount() override;
    void Sleep(int milliseconds) override;
    // Sets the thread's timer slack to 1 µs, so that a sleep's lateness is the scheduler's alone.
    void PrepareShortSleeps() override;
    void SleepMicroseconds(int64_t microseconds) override;
};

}  // namespace mazeling
