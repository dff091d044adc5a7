/*
 * Sums one speed's frame periods, processor time and refresh times. AtPump turns consecutive pumps
 * into periods, minus any time left out, and Figures turns the sums into means, a ratio and a
 * median.
 */
#include "bench/pace/pace_meter.h"

#include <algorithm>

#include "bench/pace/process_usage.h"

namespace mazeling::bench {

void PaceMeter::AtPump(int32_t frameCount) {
    // A repeated count comes from a pump inside a frame; keeping the earlier sample keeps the
    // period running from the frame's start.
    if (last_ && frameCount == last_->frameCount) {
        return;
    }
    const Sample now{WallSeconds(), ProcessorSeconds(), frameCount};
    // The first pump after BreakRun, or a jump in the count such as 10 then 12, only starts a new
    // sample.
    if (last_ && frameCount == last_->frameCount + 1) {
        ++frames_;
        played_ += now.wall - last_->wall - last_->leftOutWall;
        processor_ += now.processor - last_->processor - last_->leftOutProcessor;
    }
    last_ = now;
}

void PaceMeter::LeaveOut(double wallSeconds, double processorSeconds) {
    if (last_) {
        last_->leftOutWall += wallSeconds;
        last_->leftOutProcessor += processorSeconds;
    }
}

void PaceMeter::BreakRun() {
    last_.reset();
}

void PaceMeter::AddRefresh(double seconds) {
    refreshes_.push_back(seconds);
}

PaceFigures PaceMeter::Figures(double frameTime) const {
    PaceFigures figures;
    figures.frames = frames_;
    if (frames_ > 0) {
        const double period = played_ / frames_;
        figures.periodMeanUs = period * 1e6;
        figures.ratio = period / frameTime;
        figures.cpuPercent = 100 * processor_ / played_;
    }
    if (!refreshes_.empty()) {
        std::vector<double> sorted = refreshes_;
        // With an even count this takes the upper middle value: of four refreshes, the third
        // smallest.
        const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        figures.refreshMedianUs = *middle * 1e6;
    }
    return figures;
}

}  // namespace mazeling::bench
