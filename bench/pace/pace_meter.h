#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace mazeling::bench {

// The figures of one speed.
struct PaceFigures {
    int frames = 0;              // frame periods counted
    double periodMeanUs = 0;     // mean time from one frame's start to the next
    double ratio = 0;            // mean period / FrameTime
    double refreshMedianUs = 0;  // median time of the play area's refresh
    double cpuPercent = 0;       // processor time of the process per wall time, over the periods
};

// Times the frames of the play loop at its event pump. Every frame that goes on ends with one
// pump, so the time between two pumps is one frame's period, from the start of one frame to
// the start of the next. Only two consecutive frames of one run of the loop make a period: a
// READY sequence or a pause between them breaks the run.
class PaceMeter {
public:
    // A pump of the play loop, with the frame count as the pump sees it. A pump from inside a
    // frame (the engine's, when the bonus item is eaten) sees the count of the frame before,
    // and is passed over.
    void AtPump(int32_t frameCount);
    // Time the benchmark itself spent in this pump (steering the hero); the game has no such
    // work, so it is taken out of the period that the pump begins.
    void LeaveOut(double wallSeconds, double processorSeconds);
    // The next pump starts a new run.
    void BreakRun();
    void AddRefresh(double seconds);
    // Wall seconds of the periods counted so far.
    double PlayedSeconds() const { return played_; }
    PaceFigures Figures(double frameTime) const;

private:
    struct Sample {
        double wall;
        double processor;
        int32_t frameCount;
        double leftOutWall = 0;
        double leftOutProcessor = 0;
    };
    std::optional<Sample> last_;
    int frames_ = 0;
    double played_ = 0;
    double processor_ = 0;
    std::vector<double> refreshes_;
};

}  // namespace mazeling::bench
