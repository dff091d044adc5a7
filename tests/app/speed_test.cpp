/*
 * Tests the speed settings: the factor tables that turn a slider position into a frame time,
 * ReadSpeedSettings restoring a stored calibration and slider position from the settings file,
 * HScroll1_Change, and the calibration that times the hero's first run along its start row. The
 * Speed fixture writes and reads that file through the SettingsGame's profile. The Calibration
 * fixture feeds CalibrationStep one hero position and one clock reading per step, as the play loop
 * does. With nothing stored, ReadSpeedSettings leaves the game uncalibrated, with a base frame
 * time of 0.005 and slider position 8.
 */
#include "app/speed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/speed_factors.h"
#include "tests/support/settings_game.h"

namespace mazeling {
namespace {

using testing::FileText;
using testing::SettingsGame;
using testing::WriteFileText;

// Each position scales the same base by its own factor, once for the slider and once for
// calibration, and position 8 has factor 1 in both. Lower positions slow play and higher ones
// speed it up: position 1 gives 6 * 0.012 = 0.072 on the slider and 30 * 0.012 = 0.36 for
// calibration.
TEST(FactorTables, MapEveryPositionToItsFrameTime) {
    const double base = 0.012;
    const struct {
        int position;
        double slider;
        double calibration;
    } cases[] = {
        {1, base * 6, base * 30},    {2, base * 4, base * 20},
        {3, base * 3, base * 10},    {4, base * 2, base * 5},
        {5, base * 1.5, base * 3},   {6, base * 1.25, base * 2},
        {7, base * 1.5, base * 1.5}, {8, base, base},
        {9, base / 1.2, base / 1.5}, {10, base / 1.5, base / 2},
        {11, base / 1.8, base / 3},  {12, base / 2, base / 5},
        {13, base / 3, base / 10},   {14, base / 4, base / 20},
        {15, base / 6, base / 30},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SliderFrameTime(base, c.position), c.slider) << c.position;
        EXPECT_DOUBLE_EQ(CalibrationFrameTime(base, c.position), c.calibration) << c.position;
    }
}

// Position 7 shares the slider factor 1.5 with position 5, which is larger than the 1.25 of
// position 6.
TEST(FactorTables, SpeedSevenPlaysAsSlowAsSpeedFive) {
    EXPECT_EQ(SliderFrameTime(0.01, 7), SliderFrameTime(0.01, 5));
    EXPECT_GT(SliderFrameTime(0.01, 7), SliderFrameTime(0.01, 6));
}

class Speed : public ::testing::Test {
protected:
    SettingsGame s;
    Game& g = s.game;
    std::string file = SettingsFile(g);

    // Writes one key into the game's settings file, whose path SettingsFile derives from the game.
    void Store(const std::string& section, const std::string& key, const std::string& value) {
        s.profile.WritePrivateProfileString(section, key, value, file);
    }
    // A calibration record counts only when its win-ver text matches the one the running system
    // produces, and "5.01" is that text with the default '.' separator.
    void StoreCalibration(const std::string& wveloci) {
        Store("Cfg", "wveloci", wveloci);
        Store("Cfg", "win-ver", "5.01");
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return ReadIni(g, section, key, file);
    }
};

// A stored wVelocit of 1 moves the slider, its caption and SpeedSetting to 1. The valid record
// makes FrameTime the slider factor 6 times the stored 0.004.
TEST_F(Speed, StartsCalibratedFromAValidRecord) {
    StoreCalibration("0.004");
    Store("Get", "wVelocit", "1");
    ReadSpeedSettings(g);
    EXPECT_EQ(g.BaseSpeed, 1);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_EQ(g.BaseFrameTime, 0.004);
    EXPECT_EQ(g.frmBolmo.HScroll1.Value, 1);
    EXPECT_EQ(g.frmBolmo.Label7.Caption, "1");
    EXPECT_EQ(g.SpeedSetting, 1);
    EXPECT_DOUBLE_EQ(g.FrameTime, 6 * 0.004);
    // Applied once although the slider already stood at 1.
    EXPECT_EQ(s.sound.Names(), std::vector<std::string>{"b"});
}

// Only the separator changed, so the stored "5.01" no longer matches and the stored time is
// ignored. The base frame time falls back to 0.005, and with no saved speed the setting is 8,
// whose factor is 1.
TEST_F(Speed, StartsUncalibratedWhenTheVersionTextDiffers) {
    StoreCalibration("0.004");
    s.system.separator = ',';  // the same system now writes "5,01"
    ReadSpeedSettings(g);
    EXPECT_FALSE(g.SpeedCalibrated);
    EXPECT_EQ(g.BaseFrameTime, 0.005);
    EXPECT_EQ(g.SpeedSetting, 8);
    EXPECT_EQ(g.FrameTime, 0.005);
}

// With the Change handler wired, moving the slider to 12 must not apply the speed twice, so only
// one "b" sound is played.
TEST_F(Speed, AppliesTheSavedSpeedOnceThroughAWiredSlider) {
    g.frmBolmo.HScroll1.Change = [this] { HScroll1_Change(g); };
    Store("Get", "wVelocit", "12");
    ReadSpeedSettings(g);
    EXPECT_EQ(g.frmBolmo.HScroll1.Value, 12);
    EXPECT_EQ(g.SpeedSetting, 12);
    EXPECT_EQ(s.sound.Names(), std::vector<std::string>{"b"});
    g.frmBolmo.HScroll1.SetValue(13);  // the wiring stays in place
    EXPECT_EQ(g.SpeedSetting, 13);
}

// Each value gets a fresh SettingsGame so one saved value cannot leak into the next case. 0 and 16
// lie outside 1..15, -3 is negative and "fast" is not a number.
TEST_F(Speed, UnusableSavedSpeedsGiveEight) {
    for (const char* saved : {"0", "16", "-3", "fast"}) {
        SettingsGame fresh;
        fresh.profile.WritePrivateProfileString("Get", "wVelocit", saved, SettingsFile(fresh.game));
        ReadSpeedSettings(fresh.game);
        EXPECT_EQ(fresh.game.frmBolmo.HScroll1.Value, 8) << saved;
        EXPECT_EQ(fresh.game.SpeedSetting, 8) << saved;
    }
}

// In these cases the low byte of the version alone decides: 5 or 6 gives BaseSpeed 1 and 4 gives
// 2, whatever the high byte or the separator.
TEST(BaseSpeedRule, OneFromVersionFiveOn) {
    const struct {
        uint32_t version;
        char separator;
        int16_t baseSpeed;
    } cases[] = {
        {0x0105, '.', 1}, {0x0005, '.', 1}, {0x0106, '.', 1}, {0x5A04, '.', 2},
        {0x0A04, '.', 2}, {0x0105, ',', 1}, {0x5A04, ',', 2},
    };
    for (const auto& c : cases) {
        SettingsGame s;
        s.system.version = c.version;
        s.system.separator = c.separator;
        ReadSpeedSettings(s.game);
        EXPECT_EQ(s.game.BaseSpeed, c.baseSpeed) << std::hex << c.version << c.separator;
    }
}

// While uncalibrated, every position still updates SpeedSetting and the caption, but FrameTime
// stays at the 0.005 default.
TEST_F(Speed, TheSliderSetsTheFrameTimeOnlyWhenCalibrated) {
    ReadSpeedSettings(g);
    for (int position = 1; position <= 15; ++position) {
        g.frmBolmo.HScroll1.Value = position;
        HScroll1_Change(g);
        EXPECT_EQ(g.SpeedSetting, position);
        EXPECT_EQ(g.frmBolmo.Label7.Caption, std::to_string(position));
        EXPECT_EQ(g.FrameTime, 0.005) << position;
    }
    // Marking the game calibrated by hand is enough for the slider factors to take effect.
    g.SpeedCalibrated = true;
    g.BaseFrameTime = 0.01;
    for (int position = 1; position <= 15; ++position) {
        g.frmBolmo.HScroll1.Value = position;
        HScroll1_Change(g);
        EXPECT_EQ(g.FrameTime, SliderFrameTime(0.01, position)) << position;
    }
    // The 30 HScroll1_Change calls plus one sound from ReadSpeedSettings give 31.
    EXPECT_EQ(s.sound.played.size(), 31u);
    EXPECT_EQ(s.sound.played.back().flags, SND_ASYNC);
}

// Drives the calibration the way MoveHero and the play loop do: the hero moves, the clock shows
// the step's end, the step runs.
class Calibration : public Speed {
protected:
    // The hero starts at (224, 376), and timing begins with the first step whose HeroX differs
    // from 224.
    void SetUp() override {
        ReadSpeedSettings(g);
        g.State.HeroX = 224;
        g.State.HeroY = 376;
    }

    void Step(int heroX, double time) {
        g.State.HeroX = int16_t(heroX);
        // The clock holds seconds as a float, so each reading is wrapped at 86400 and rounded to
        // float precision, as a real reading would be.
        s.clock.seconds = float(std::fmod(time, 86400));  // the clock restarts at midnight
        CalibrationStep(g);
    }

    // Steps from the hero's start to HeroX = lastX, dt seconds apart, from time t; returns the
    // time of the last step.
    double Run(double t, double dt, int lastX, int firstX = 225) {
        // With BaseSpeed 1 and the defaults this makes 39 steps, x = 225 to 263, the last at t +
        // 38 * dt.
        for (int x = firstX; x <= lastX; x += g.BaseSpeed) {
            Step(x, t);
            t += dt;
        }
        return t - dt;
    }

    static constexpr double kExpected = 0.5 / 0.195 * 0.005 * 0.55;  // about 0.00705
};

// Timing starts at the first move, x = 225 at t = 100, and ends at x = 264 at 100 + 39 * 0.005 =
// 100.195. The span is therefore 0.195 s, and BaseFrameTime comes out as 0.5 / 0.195 * 0.005 *
// 0.55.
TEST_F(Calibration, ThirtyNineStepsOfFiveMillisecondsGiveAbout0_00705) {
    Step(224, 100);  // the hero has not moved: timing has not begun
    EXPECT_EQ(g.CalibrationStart, 0);
    Run(100, 0.005, 263);
    EXPECT_EQ(g.CalibrationStart, 100);
    EXPECT_FALSE(g.SpeedCalibrated);
    Step(264, 100 + 39 * 0.005);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_NEAR(g.BaseFrameTime, kExpected, 1e-7);
    EXPECT_NEAR(g.BaseFrameTime, 0.00705, 1e-5);
    // Ended at speed 8: the calibration factor is 1.
    EXPECT_EQ(g.FrameTime, g.BaseFrameTime);
    // The time is stored together with its win-ver text, so a later ReadSpeedSettings accepts it.
    EXPECT_EQ(FileText(file),
              "[Cfg]\nwveloci=" + NumberText(g.BaseFrameTime, '.') + "\nwin-ver=5.01\n");
}

TEST_F(Calibration, AnUninterruptedRunGivesTheRulesValueBitForBit) {
    Run(100, 0.005, 263);
    // 100.1953125 is 100 + 25/128, which a float holds exactly, so the span reaches the formula
    // without rounding.
    Step(264, 100.1953125);  // a span the clock holds exactly
    ASSERT_TRUE(g.SpeedCalibrated);
    EXPECT_EQ(g.BaseFrameTime, 0.5 / 0.1953125 * 0.005 * 0.55);
}

// At HeroY 360 the hero passes x = 264 without ending the run. Only back on row 376 does the step
// at x = 271 end it.
TEST_F(Calibration, EndsOnlyOnTheStartRow) {
    Run(100, 0.005, 263);
    g.State.HeroY = 360;
    Step(264, 100.195);
    Step(270, 100.2);
    EXPECT_FALSE(g.SpeedCalibrated);
    g.State.HeroY = 376;
    Step(271, 100.205);
    EXPECT_TRUE(g.SpeedCalibrated);
}

// At BaseSpeed 2 the hero moves 2 pixels a step. x = 226, 228 ... 264 is 20 steps with 19 gaps of
// 0.01 s, a span of 0.19 s.
TEST_F(Calibration, TimesNineteenStepsAtBaseSpeedTwo) {
    g.BaseSpeed = 2;
    Run(100, 0.01, 264, 226);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_NEAR(g.BaseFrameTime, 0.5 / 0.19 * 0.005 * 0.55, 1e-7);
}

// The run ends with the slider at 1, so FrameTime takes the calibration factor 30. The next slider
// change switches it to the slider factor 6.
TEST_F(Calibration, UsesTheCalibrationFactorOnceAtTheEnd) {
    g.frmBolmo.HScroll1.Value = 1;
    HScroll1_Change(g);
    Run(100, 0.005, 264);
    EXPECT_DOUBLE_EQ(g.FrameTime, 30 * g.BaseFrameTime);
    HScroll1_Change(g);
    EXPECT_DOUBLE_EQ(g.FrameTime, 6 * g.BaseFrameTime);
}

// SpeedSetting 0 matches no table position, so calibration still finishes but FrameTime keeps its
// value.
TEST_F(Calibration, LeavesTheFrameTimeWithoutASpeedSetting) {
    g.SpeedSetting = 0;
    g.FrameTime = 0.123;
    Run(100, 0.005, 264);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_EQ(g.FrameTime, 0.123);
}

TEST_F(Calibration, WritesTheTimeWithTheUsersSeparator) {
    s.system.separator = ',';
    Run(100, 0.005, 264);
    EXPECT_EQ(Stored("Cfg", "wveloci"), NumberText(g.BaseFrameTime, ','));
    EXPECT_EQ(Stored("Cfg", "win-ver"), "5,01");
    // The next start reads it back as a valid record.
    SettingsGame next;
    next.game.AppPath = g.AppPath;
    next.system.separator = ',';
    ReadSpeedSettings(next.game);
    EXPECT_TRUE(next.game.SpeedCalibrated);
    EXPECT_NEAR(next.game.BaseFrameTime, g.BaseFrameTime, 1e-15);
}

TEST_F(Calibration, ARunOverMidnightMeasuresTheTrueSpan) {
    // 0.0625 s before midnight, then 0.1325 s after it.
    Run(86400 - 0.0625, 0.005, 264);
    // Step wraps the readings after midnight to small times, and the measured span must still be
    // the run's 0.195 s.
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_NEAR(g.BaseFrameTime, kExpected, 1e-6);
}

// Neither the hundred paused passes nor the 30 s jump on the clock may enter the measured span,
// which must come out as in an unbroken run.
TEST_F(Calibration, LeavesPausesOut) {
    double t = Run(100, 0.005, 240);
    for (int pass = 0; pass < 100; ++pass) {  // the play loop's paused passes
        InterruptCalibration(g);
    }
    t += 30;  // paused half a minute
    Run(t, 0.005, 264, 241);
    EXPECT_NEAR(g.BaseFrameTime, kExpected, 1e-6);
}

// After each interruption the hero restarts at x = 225, and the 60 s and 5 s spent away must not
// count.
TEST_F(Calibration, LeavesTheMenuAndLostLivesOut) {
    double t = Run(100, 0.005, 245);
    InterruptCalibration(g);  // Esc: back to the menu, then a new game from the start
    t = Run(t + 60, 0.005, 230);
    InterruptCalibration(g);  // a lost life, the hero starts again
    Run(t + 5, 0.005, 264);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_NEAR(g.BaseFrameTime, kExpected, 1e-6);
}

// An interruption before the first move finds no timing under way, so the run that follows is
// timed as usual.
TEST_F(Calibration, AnInterruptionBeforeTimingBeginsChangesNothing) {
    InterruptCalibration(g);
    Run(100, 0.005, 264);
    EXPECT_NEAR(g.BaseFrameTime, kExpected, 1e-7);
}

// With dt 0 every step reads t = 100, and the zero span calibrates nothing. The first step with
// the clock moved, at 100.2, ends the run with a positive time.
TEST_F(Calibration, AClockThatHasNotMovedMeasuresNothing) {
    Run(100, 0, 264);
    EXPECT_FALSE(g.SpeedCalibrated);
    Step(265, 100.2);
    EXPECT_TRUE(g.SpeedCalibrated);
    EXPECT_GT(g.BaseFrameTime, 0);
}

// InstallSpeedHooks makes g.hooks.CalibrationStep run the calibration. Once the game is
// calibrated, a later step at a new place and time leaves BaseFrameTime alone.
TEST_F(Calibration, RunsThroughTheHeroHookAndStopsOnceCalibrated) {
    InstallSpeedHooks(g);
    g.State.HeroX = 225;
    s.clock.seconds = 100;
    g.hooks.CalibrationStep();
    EXPECT_EQ(g.CalibrationStart, 100);
    Run(100, 0.005, 264);
    const double measured = g.BaseFrameTime;
    Step(270, 200);
    EXPECT_EQ(g.BaseFrameTime, measured);
}

}  // namespace
}  // namespace mazeling
