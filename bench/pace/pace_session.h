#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bench/pace/pace_meter.h"
#include "engine/game.h"
#include "platform/keys.h"

namespace mazeling::bench {

// A scripted session in the loaded game window: a one-player game at each speed, played by
// the item-seeking bot with its lives kept topped up, timed for a few seconds of frames; at
// speed 8 also a pause and a jump to level 13. It quits the application when done, leaving
// its lines in Report().
class PaceSession {
public:
    // Hooks itself into the game's event pump, the READY timer and the play area's refresh.
    PaceSession(Game& g, Keyboard& keys);

    // Starts the first game from the event loop.
    void Start();
    const std::vector<std::string>& Report() const { return report_; }

private:
    enum class Step { kTimedPlay, kPaused, kJumpToLevel13, kAtLevel13, kDone };

    void AtPump();
    void NextSpeed();
    void EndGame();
    void Pause();
    void EndPause();

    Game& g_;
    Keyboard& keys_;
    std::size_t played_ = 0;  // speeds started
    int speed_ = 0;
    Step step_ = Step::kDone;
    PaceMeter meter_;
    double pausedWall_ = 0;
    double pausedProcessor_ = 0;
    long residentLevel1_ = 0;
    std::vector<std::string> report_;
};

}  // namespace mazeling::bench
