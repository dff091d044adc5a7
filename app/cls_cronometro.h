#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace mazeling {

// The play loop's stopwatch: the high-resolution counter when the machine has one, else the
// millisecond tick count.
class clsCronometro {
public:
    explicit clsCronometro(Clock& clock);

    void Start();
    // Seconds since the last Start.
    double ElapsedTime();

private:
    Clock& clock_;
    double mElapsed = 0;
    int64_t mFrequency = 0;
    int64_t mStartCount = 0;
    int64_t mEndCount = 0;
    uint32_t mStartTick = 0;
    uint32_t mEndTick = 0;
};

}  // namespace mazeling
