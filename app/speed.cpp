#include "app/speed.h"

#include <optional>
#include <string>
#include <utility>

#include "app/settings.h"
#include "app/speed_factors.h"
#include "engine/sounds.h"

namespace mazeling {

namespace {

constexpr double kUncalibratedFrameTime = 50.0 / 10000;
constexpr double kSecondsPerDay = 86400;
constexpr int16_t kStartX = 224;
constexpr int16_t kStartY = 376;
constexpr int16_t kEndX = 264;

double TimeOfDay(Game& g) {
    return g.sys.clock.SecondsSinceMidnight();
}

// Seconds from one time of day to a later one; the clock restarts at midnight.
double Elapsed(double from, double to) {
    const double span = to - from;
    return span < 0 ? span + kSecondsPerDay : span;
}

// Adds the step just ended to the played time. The step that follows an interruption spans the
// pause, the menu or the change of life, so it is left out.
void TimeStep(Game& g, double now) {
    if (g.CalibrationInterrupted) {
        g.CalibrationInterrupted = false;
        g.CalibrationLeftOut = true;
    } else {
        g.CalibrationPlayed += Elapsed(g.CalibrationLast, now);
        ++g.CalibrationSteps;
    }
    g.CalibrationLast = now;
}

// The played time of the run, ending now. Uninterrupted, it is the clock's span since timing
// began, taken whole so that no rounding of a mean creeps into the result. With steps left out,
// the mean of the counted steps is scaled to the time an uninterrupted run would have measured:
// the steps from the first move to HeroX 264, less the untimed first one; 39 at BaseSpeed 1, 19
// at BaseSpeed 2.
double RunSpan(const Game& g, double now) {
    if (!g.CalibrationLeftOut) {
        return Elapsed(g.CalibrationStart, now);
    }
    const int runSteps = (kEndX - kStartX) / g.BaseSpeed - 1;
    return g.CalibrationPlayed / g.CalibrationSteps * runSteps;
}

void EndCalibration(Game& g, double now) {
    g.BaseFrameTime = 0.5 / RunSpan(g, now) * g.BaseFrameTime * 0.55;
    if (g.SpeedSetting >= 1 && g.SpeedSetting <= 15) {
        g.FrameTime = CalibrationFrameTime(g.BaseFrameTime, g.SpeedSetting);
    }
    g.SpeedCalibrated = true;
    const std::string file = SettingsFile(g);
    g.sys.profile.WritePrivateProfileString(
        "Cfg", "wveloci", NumberText(g.BaseFrameTime, g.sys.system.DecimalSeparator()), file);
    g.sys.profile.WritePrivateProfileString("Cfg", "win-ver", GetWinVersion(g), file);
}

}  // namespace

void ReadSpeedSettings(Game& g) {
    const std::string version = GetWinVersion(g);
    g.BaseSpeed = LeadingNumber(version, '.') >= 5 ? 1 : 2;

    const std::string file = SettingsFile(g);
    const std::optional<double> stored =
        CalibrationFromText(ReadIni(g, "Cfg", "wveloci", file), ReadIni(g, "Cfg", "win-ver", file),
                            version, g.sys.system.DecimalSeparator());
    g.SpeedCalibrated = stored.has_value();
    g.BaseFrameTime = stored.value_or(kUncalibratedFrameTime);

    // The saved speed is applied exactly once: also when the slider already stands there, and
    // whether or not a window has wired the slider's Change event.
    ScrollBar& slider = g.frmBolmo.HScroll1;
    auto change = std::exchange(slider.Change, nullptr);
    slider.SetValue(SpeedFromText(ReadIni(g, "Get", "wVelocit", file)));
    slider.Change = std::move(change);
    HScroll1_Change(g);
}

void HScroll1_Change(Game& g) {
    const int position = g.frmBolmo.HScroll1.Value;
    g.frmBolmo.Label7.SetCaption(std::to_string(position));
    PlaySound(g, "b", SND_ASYNC);
    g.SpeedSetting = int16_t(position);
    g.FrameTime =
        g.SpeedCalibrated ? SliderFrameTime(g.BaseFrameTime, g.SpeedSetting) : g.BaseFrameTime;
}

void CalibrationStep(Game& g) {
    if (g.SpeedCalibrated) {
        return;
    }
    const int16_t heroX = g.State.HeroX;
    const int16_t heroY = g.State.HeroY;
    if (g.CalibrationStart == 0) {
        if (heroX != kStartX || heroY != kStartY) {
            g.CalibrationStart = TimeOfDay(g);
            g.CalibrationLast = g.CalibrationStart;
            g.CalibrationInterrupted = false;
        }
        return;
    }
    const double now = TimeOfDay(g);
    TimeStep(g, now);
    // A run that has no played time yet (a clock that has not moved) has measured nothing.
    if (heroX >= kEndX && heroY == kStartY && g.CalibrationPlayed > 0) {
        EndCalibration(g, now);
    }
}

void InstallSpeedHooks(Game& g) {
    g.hooks.CalibrationStep = [&g] { CalibrationStep(g); };
}

void InterruptCalibration(Game& g) {
    g.CalibrationInterrupted = true;
}

}  // namespace mazeling
