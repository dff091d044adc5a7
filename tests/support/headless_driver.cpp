#include "tests/support/headless_driver.h"

#include "app/game_flow.h"
#include "app/game_window_logic.h"
#include "app/speed.h"
#include "tests/support/item_bot.h"

namespace mazeling::testing {

namespace {

// Each counter read moves a whole second on, so every frame's wait ends at its first reading.
constexpr int64_t kCounterStep = 1000000;
// The time of day moves on by about one frame at every pump.
constexpr float kSecondsPerPump = 0.01f;

}  // namespace

bool IsItem(const MazeCell& cell) {
    return cell.Content == kDot || cell.Content == kPill;
}

int ItemsOn(const MazeGrid& maze) {
    int items = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            items += IsItem(maze(c, r)) ? 1 : 0;
        }
    }
    return items;
}

HeadlessDriver::HeadlessDriver(bool calibrated) {
    test.clock.frequency = 1000000;
    test.clock.counterStep = kCounterStep;
    if (calibrated) {
        test.profile.values[SettingsFile() + "|Cfg|wveloci"] = "0.00705";
        test.profile.values[SettingsFile() + "|Cfg|win-ver"] = "5.01";
    }
    g.hooks.DoEvents = [this] { Pump(false); };
    g.hooks.WaitForEvents = [this] { Pump(true); };
    g.hooks.ShowRecordEntry = [this] {
        ++recordEntries;
        if (onRecordEntry) {
            onRecordEntry();
        }
    };
    g.hooks.EndProgram = [this] { programEnded = true; };
    // The bindings the game window makes: the slider's Change event and the calibration step.
    g.frmBolmo.HScroll1.Change = [this] { HScroll1_Change(g); };
    InstallSpeedHooks(g);
    Form_Load(g);
}

void HeadlessDriver::Pump(bool waitForEvent) {
    ++pumps;
    waiting = waitForEvent;
    test.clock.seconds += kSecondsPerPump;
    // A copy runs, so a step may replace the script for the pumps after it.
    if (const std::function<void()> step = onPump) {
        step();
    }
    waiting = false;
}

std::string HeadlessDriver::SettingsFile() const {
    return g.AppPath + "/Mazeling.ini";
}

void HeadlessDriver::Key(int keyCode) {
    Form_KeyDown(g, keyCode);
}

void HeadlessDriver::HoldArrow(int keyCode) {
    testing::HoldArrow(test.keys, keyCode);
}

bool HeadlessDriver::Tick() {
    if (!g.frmBolmo.tmrReady.Enabled) {
        return false;
    }
    tmrReady_Timer(g);
    return true;
}

void HeadlessDriver::RunUntilTimerOff() {
    while (Tick()) {
    }
}

}  // namespace mazeling::testing
