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
};

class SystemClock : public Clock {
public:
    float SecondsSinceMidnight() override;
    int64_t PerformanceFrequency() override;
    int64_t PerformanceCounter() override;
    uint32_t TickCount() override;
    void Sleep(int milliseconds) override;
};

}  // namespace mazeling
