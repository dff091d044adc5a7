#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/bounded_array.h"
#include "engine/flag.h"
#include "engine/game_window.h"
#include "engine/maze_grid.h"
#include "engine/records.h"
#include "platform/services.h"

namespace mazeling {

// Calls from the game out to the application that runs it.
struct ApplicationHooks {
    // Handles the window events that are pending, then returns.
    std::function<void()> DoEvents;
    // As DoEvents, but first waits, without using the processor, until there is an event.
    std::function<void()> WaitForEvents;
    // The speed calibration step that ends every hero step while the speed is uncalibrated.
    std::function<void()> CalibrationStep;
    // Shows the record-name entry window modally; returns when it has closed.
    std::function<void()> ShowRecordEntry;
    // Ends the program at once, after the game window has unloaded.
    std::function<void()> EndProgram;
};

// Every process-wide value of the game, under the names the game gives them. All of it is zero
// at program start; the application owns one, each test builds a fresh one.
struct Game {
    explicit Game(Services& services) : sys(services) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Services& sys;
    ApplicationHooks hooks;
    GameWindowControls frmBolmo;

    // Players and actors.
    PlayerState State;
    BoundedArray<PlayerState, 0, 1> Players;
    BoundedArray<Ghost, 1, 4> Ghosts;
    BoundedArray<Sprite, 0, 4> Sprites;

    // Boards: the current player's, the waiting player's, and the scratch grid of the swap.
    MazeGrid Maze;
    MazeGrid MazeOther;
    MazeGrid MazeSwap;

    // Tables, filled when the game window loads.
    BoundedArray<int16_t, 0, 3> Opposite;
    BoundedArray<int16_t, 0, 3> dX;
    BoundedArray<int16_t, 0, 3> dY;
    BoundedArray<int16_t, 0, 3> DirSign;
    BoundedArray<int32_t, 0, 4> GhostPoints;

    // Engine-wide counters; none belongs to a player.
    int16_t EatCounter = 0;
    int32_t FrightStep = 0;
    int16_t PointsTimer = 0;
    int32_t HiScore = 0;
    int16_t FrightFull = 0;

    // Board and system.
    int16_t MazeCount = 0;
    int16_t WinMajor = 0;
    std::string Language;
    std::string AppPath;

    // Pace of play.
    int16_t BaseSpeed = 0;
    int16_t SpeedSetting = 0;
    double BaseFrameTime = 0;
    double FrameTime = 0;
    Flag SpeedCalibrated;
    double CalibrationStart = 0;
    // The calibration run times play step to step, so that time spent paused, in the menu or
    // between lives stays out of it.
    double CalibrationLast = 0;    // time of day of the last timed step
    double CalibrationPlayed = 0;  // seconds summed over the counted steps
    int32_t CalibrationSteps = 0;  // steps counted into CalibrationPlayed
    Flag CalibrationInterrupted;   // play stopped since the last timed step
    Flag CalibrationLeftOut;       // a step of the run was left out

    // Game flow.
    Flag Playing;
    Flag Paused;
    Flag GameActive;
    int16_t PlayerCount = 0;
    int16_t CurPlayer = 0;
    int32_t RecordScore = 0;
    int32_t ReadyTicks = 0;
};

// Fills the direction tables and the ghost points.
void FillTables(Game& g);

// The three whole-record operations of a lost life and a change of turn.
void SavePlayer(Game& g);
void RestorePlayer(Game& g);
void SwapBoards(Game& g);

}  // namespace mazeling
