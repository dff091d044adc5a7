#include "app/cls_cronometro.h"

namespace mazeling {

clsCronometro::clsCronometro(Clock& clock) : clock_(clock) {
    mFrequency = clock_.PerformanceFrequency();
}

void clsCronometro::Start() {
    if (mFrequency != 0) {
        mStartCount = clock_.PerformanceCounter();
    } else {
        mStartTick = clock_.TickCount();
    }
}

double clsCronometro::ElapsedTime() {
    if (mFrequency != 0) {
        mEndCount = clock_.PerformanceCounter();
        mElapsed = double(mEndCount - mStartCount) / double(mFrequency);
    } else {
        mEndTick = clock_.TickCount();
        // Unsigned subtraction keeps the true interval across a wrap of the tick count.
        mElapsed = double(uint32_t(mEndTick - mStartTick)) / 1000.0;
    }
    return mElapsed;
}

}  // namespace mazeling
