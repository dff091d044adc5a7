#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "app/game_window_logic.h"
#include "engine/maze_grid.h"
#include "tests/support/headless_driver.h"
#include "tests/support/item_bot.h"

namespace mazeling {
namespace {

using testing::HeadlessDriver;
using testing::ItemsOn;

// The soak is cut into four runs of 50 000 frames with their own random seeds, 200 000 frames
// in all, so that the runs go side by side and each stays short under the sanitizers.
constexpr int64_t kFramesPerRun = 50000;
// Lives are topped up until a game has cleared this many levels or played this many frames;
// past the hard limit the hero is caught at once, so every game ends.
constexpr int kClearsWithSpareLives = 2;
constexpr int64_t kFramesWithSpareLives = 30000;
constexpr int64_t kFramesPerGameLimit = 60000;

bool IsFlag(Flag f) {
    return f.Raw() == -1 || f.Raw() == 0;
}

bool InPlayArea(int x, int y) {
    return x >= -16 && x <= 448 && y >= -16 && y <= 496;
}

// What must hold between any two frames; "" when it does.
std::string BrokenInvariant(const Game& g) {
    const PlayerState& s = g.State;
    if (!InPlayArea(s.HeroX, s.HeroY)) {
        return "hero off the play area";
    }
    // Between two centres the hero stands on the two open cells he runs between.
    for (int x : {s.HeroX - 8, s.HeroX + 7}) {
        for (int y : {s.HeroY - 8, s.HeroY + 7}) {
            const int c = x < 0 ? -1 : x / kCellSize;
            const int r = y < 0 ? -1 : y / kCellSize;
            if (g.Maze(c, r).Content == kWall) {
                return "hero in a wall";
            }
        }
    }
    for (int i = 1; i <= 4; ++i) {
        const Ghost& ghost = g.Ghosts[i];
        if (!InPlayArea(ghost.X, ghost.Y)) {
            return "ghost off the play area";
        }
        if (!IsFlag(ghost.Outside) || !IsFlag(ghost.Eaten) || !IsFlag(ghost.Waiting) ||
            !IsFlag(ghost.Immune)) {
            return "ghost flag";
        }
    }
    if (s.DotsLeft != ItemsOn(g.Maze)) {
        return "DotsLeft " + std::to_string(s.DotsLeft) + " with " +
               std::to_string(ItemsOn(g.Maze)) + " items";
    }
    for (const PlayerState* p : {&s, &g.Players[0], &g.Players[1]}) {
        if (p->Lives < 0 || p->Lives > 7) {
            return "lives " + std::to_string(p->Lives);
        }
        if (!IsFlag(p->BonusShown) || !IsFlag(p->BonusGone) || !IsFlag(p->HeroDied) ||
            !IsFlag(p->AteDot) || !IsFlag(p->FirstReady)) {
            return "player flag";
        }
    }
    if (!IsFlag(g.Playing) || !IsFlag(g.Paused) || !IsFlag(g.GameActive) ||
        !IsFlag(g.SpeedCalibrated)) {
        return "game flag";
    }
    return "";
}

// A bot that steers toward the nearest item, with spare lives for the first levels of a game.
struct Soak {
    explicit Soak(HeadlessDriver& driver) : d(driver) {
        d.onPump = [this] { Pump(); };
    }

    void StartGame(int players) {
        clearsThisGame = 0;
        framesThisGame = 0;
        LbInit_Click(d.g, players);
        ++games;
    }

    void Pump() {
        Game& g = d.g;
        ++frames;
        ++framesThisGame;
        if (g.State.Level > level || g.CurPlayer != player) {
            clears += g.State.Level > level && g.CurPlayer == player ? 1 : 0;
            clearsThisGame += g.State.Level > level && g.CurPlayer == player ? 1 : 0;
            turns += g.CurPlayer != player ? 1 : 0;
        }
        level = g.State.Level;
        player = g.CurPlayer;
        if (broken.empty()) {
            broken = BrokenInvariant(g);
        }
        if (!broken.empty()) {
            d.Key(VK_ESCAPE);
            return;
        }
        const bool spareLives =
            clearsThisGame < kClearsWithSpareLives && framesThisGame < kFramesWithSpareLives;
        if (spareLives && g.State.Lives < 3) {
            g.State.Lives = 3;
        }
        if (framesThisGame > kFramesPerGameLimit) {
            g.State.HeroDied = true;
        }
        testing::SteerTowardNearestItem(g, d.test.keys);
    }

    HeadlessDriver& d;
    int64_t frames = 0;
    int64_t framesThisGame = 0;
    int games = 0;
    int clears = 0;
    int clearsThisGame = 0;
    int turns = 0;
    int16_t level = 1;
    int16_t player = 0;
    std::string broken;
};

struct SoakRun {
    uint64_t seed;
    int firstPlayers;  // games alternate between one and two players from this
};

void PrintTo(const SoakRun& run, std::ostream* os) {
    *os << "seed " << run.seed << ", first game for " << run.firstPlayers;
}

class SoakTest : public ::testing::TestWithParam<SoakRun> {};

TEST_P(SoakTest, BotGamesKeepTheStateSound) {
    HeadlessDriver d;
    d.test.random = testing::ScriptedRandom(GetParam().seed);
    Soak soak(d);
    while (soak.frames < kFramesPerRun && soak.broken.empty()) {
        soak.StartGame((soak.games + GetParam().firstPlayers - 1) % 2 + 1);
        soak.level = d.g.State.Level;
        soak.player = d.g.CurPlayer;
        d.RunUntilTimerOff();
        ASSERT_FALSE(d.g.GameActive);
    }
    EXPECT_EQ(soak.broken, "");
    EXPECT_GE(soak.frames, kFramesPerRun);
    EXPECT_GE(soak.games, 2);
    EXPECT_GE(soak.clears, 1);
    EXPECT_GE(soak.turns, 1);
    EXPECT_FALSE(d.programEnded);
}

INSTANTIATE_TEST_SUITE_P(FourRuns, SoakTest,
                         ::testing::Values(SoakRun{1, 1}, SoakRun{2, 2}, SoakRun{3, 1},
                                           SoakRun{4, 2}),
                         [](const ::testing::TestParamInfo<SoakRun>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace mazeling
