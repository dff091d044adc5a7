#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/game.h"
#include "engine/maze_grid.h"
#include "tests/support/test_game.h"

namespace mazeling::testing {

// A dot or a power pill.
bool IsItem(const MazeCell& cell);
// The dots and pills left on a board.
int ItemsOn(const MazeGrid& maze);

// Runs real games without a window: the game window's handlers over fakes whose waits end at
// once. The READY timer is ticked by hand, and every pump of window events is a scripted step
// where a test can press keys, hold arrows or look at the state between two frames; a pump that
// waits for an event has it at once, from that step.
class HeadlessDriver {
public:
    // Loads the game window. A calibrated driver starts with a stored calibration, so the arrow
    // keys steer the hero from the first step.
    explicit HeadlessDriver(bool calibrated = true);

    TestGame test;
    Game& g = test.game;

    // Runs at every pump of window events.
    std::function<void()> onPump;
    // Plays the record-name window while it is shown modally.
    std::function<void()> onRecordEntry;

    int64_t pumps = 0;
    // The pump running now was asked to wait for an event first.
    bool waiting = false;
    int recordEntries = 0;
    bool programEnded = false;

    // A key press seen by the game window.
    void Key(int keyCode);
    // Holds exactly this arrow key (or none, with 0) for the next steps of the hero.
    void HoldArrow(int keyCode);
    // One tick of the READY timer; false when the timer is off and nothing ran.
    bool Tick();
    // Ticks the READY timer until it is off: back in the menu, or the program ended.
    void RunUntilTimerOff();

    // The settings file of the program folder.
    std::string SettingsFile() const;

private:
    void Pump(bool waitForEvent);
};

}  // namespace mazeling::testing
