#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_window_logic.h"
#include "app/play_loop.h"
#include "engine/actors.h"
#include "engine/board.h"
#include "engine/maze_grid.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"
#include "tests/support/board_picture.h"
#include "tests/support/engine_fixtures.h"
#include "tests/support/headless_driver.h"
#include "tests/support/same_picture.h"

namespace mazeling {
namespace {

using testing::BoardUnderActors;
using testing::ExpectedBoard;
using testing::FakeClock;
using testing::HeadlessDriver;
using testing::SamePicture;

constexpr Pixel kMarker = Rgb(255, 0, 255);

// Starts a one-player game and ticks its READY sequence; at the play loop's first pump
// `atPlay` runs once and takes over the pumps. Returns the number of ticks run.
int PlayFromMenu(HeadlessDriver& d, std::function<void()> atPlay) {
    d.Key(VK_RETURN);
    int ticks = 0;
    bool started = false;
    d.onPump = [&] {
        if (!started) {
            started = true;
            d.onPump = nullptr;
            atPlay();
        }
    };
    while (!started && d.Tick()) {
        ++ticks;
    }
    return ticks;
}

Surface Region(const Surface& from, int x, int y) {
    Surface region(32, 32);
    BitBlt(region, 0, 0, 32, 32, from, x, y, RasterOp::SRCCOPY);
    return region;
}

Surface BonusCell(const Game& g) {
    return Region(g.frmBolmo.pctScreen.Image, 216, 264);
}
Surface SlotFive(const Game& g) {
    return Region(g.frmBolmo.pctBack.Image, 0, 160);
}

bool Shows(const Surface& s, Pixel p) {
    for (Pixel q : s.Pixels()) {
        if (q == p) {
            return true;
        }
    }
    return false;
}

TEST(PlayLoop, TheBonusItemComesAndGoesWithTheFrameCount) {
    struct Case {
        int16_t baseSpeed;
        int32_t drawnAt;
        int32_t erasedAt;
    };
    for (const Case c : {Case{1, 4000, 5000}, Case{2, 2000, 2500}}) {
        HeadlessDriver d;
        std::vector<std::string> seen;
        PlayFromMenu(d, [&] {
            d.g.BaseSpeed = c.baseSpeed;
            d.g.State.FrameCount = c.drawnAt - 2;
            d.onPump = [&] {
                const PlayerState& s = d.g.State;
                if (s.FrameCount == c.drawnAt - 1) {
                    EXPECT_FALSE(s.BonusShown) << c.baseSpeed;
                } else if (s.FrameCount == c.drawnAt) {
                    EXPECT_TRUE(s.BonusShown) << c.baseSpeed;
                    EXPECT_THAT(BonusCell(d.g), ::testing::Not(SamePicture(SlotFive(d.g))));
                    d.g.State.FrameCount = c.erasedAt - 1;
                } else if (s.FrameCount == c.erasedAt) {
                    EXPECT_FALSE(s.BonusGone) << c.baseSpeed;
                } else if (s.FrameCount == c.erasedAt + 1) {
                    EXPECT_TRUE(s.BonusGone) << c.baseSpeed;
                    EXPECT_THAT(BonusCell(d.g), SamePicture(SlotFive(d.g)));
                    d.Key(VK_ESCAPE);
                }
            };
        });
        EXPECT_FALSE(d.g.Playing);
        EXPECT_TRUE(d.g.State.BonusGone) << c.baseSpeed;
    }
}

TEST(PlayLoop, ATakenItemIsErasedOnceThenAgainAtItsEnd) {
    HeadlessDriver d;
    int erasedFrame = 0;
    PlayFromMenu(d, [&] {
        d.g.State.FrameCount = 3999;
        d.onPump = [&] {
            PlayerState& s = d.g.State;
            if (s.FrameCount == 4000) {
                ASSERT_TRUE(s.BonusShown);
                s.BonusShown = false;  // the hero takes it
            } else if (s.FrameCount == 4001) {
                EXPECT_TRUE(s.BonusGone);
                EXPECT_THAT(BonusCell(d.g), SamePicture(SlotFive(d.g)));
                // A second restore of the slot would now show on the screen.
                BitBlt(d.g.frmBolmo.pctBack.Image, 0, 160, 32, 32, Surface(32, 32, kMarker), 0, 0,
                       RasterOp::SRCCOPY);
            } else if (s.FrameCount < 4010) {
                EXPECT_FALSE(Shows(BonusCell(d.g), kMarker)) << s.FrameCount;
                if (s.FrameCount == 4009) {
                    s.FrameCount = 5000;
                }
            } else {
                erasedFrame = s.FrameCount;
                EXPECT_TRUE(Shows(BonusCell(d.g), kMarker));
                d.Key(VK_ESCAPE);
            }
        };
    });
    EXPECT_EQ(erasedFrame, 5001);
}

TEST(PlayLoop, ACaughtHeroOnTheLastDotDiesFirstAndClearsTheLevelLater) {
    HeadlessDriver d;
    PlayFromMenu(d, [&] {
        d.g.State.DotsLeft = 0;
        d.g.State.HeroDied = true;
    });
    EXPECT_EQ(d.g.State.Lives, 2);
    EXPECT_EQ(d.g.State.Level, 1);
    EXPECT_FALSE(d.g.State.FirstReady);
    const int32_t score = d.g.State.Score;
    int ticks = 0;
    while (d.g.State.Level == 1 && d.Tick()) {
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);  // the level advances in the first frame after the short READY
    EXPECT_EQ(d.g.State.Level, 2);
    EXPECT_EQ(d.g.State.Lives, 2);
    EXPECT_GE(d.g.State.Score, score + 3000);
    EXPECT_TRUE(d.g.State.FirstReady);
}

TEST(PlayLoop, AClearedBoardStartsTheNextLevel) {
    HeadlessDriver d;
    int32_t scoreBefore = 0;
    PlayFromMenu(d, [&] {
        scoreBefore = d.g.State.Score;
        d.g.State.DotsLeft = 0;
    });
    const PlayerState& s = d.g.State;
    EXPECT_EQ(s.Level, 2);
    EXPECT_GE(s.Score, scoreBefore + 3000);
    EXPECT_LE(s.Score, scoreBefore + 3020);
    EXPECT_EQ(d.g.frmBolmo.lblScore.Caption, std::to_string(s.Score));
    EXPECT_TRUE(s.FirstReady);
    EXPECT_FALSE(s.BonusShown);
    EXPECT_FALSE(s.BonusGone);
    EXPECT_EQ(s.FrameCount, 0);
    EXPECT_EQ(s.Lives, 3);
    EXPECT_EQ(s.HeroX, 224);
    EXPECT_EQ(d.g.frmBolmo.LbFase.Caption, "FASE 2A");
    EXPECT_GT(s.DotsLeft, 0);
    EXPECT_FALSE(d.g.Playing);
    EXPECT_TRUE(d.g.frmBolmo.tmrReady.Enabled);
    EXPECT_EQ(d.test.sound.Names().back(), "startMusic");
    int ticks = 0;
    d.onPump = [&] { d.Key(VK_ESCAPE); };
    while (d.Tick()) {
        ++ticks;
    }
    EXPECT_EQ(ticks, 9);
}

TEST(PlayLoop, APauseFromTheMenuHoldsTheLoopAndEscStillEndsIt) {
    HeadlessDriver d;
    d.Key(VK_P);
    EXPECT_FALSE(d.g.frmBolmo.pctScreen.Visible);
    int pausedPumps = 0;
    const int ticks = PlayFromMenu(d, [&] {
        EXPECT_TRUE(d.g.frmBolmo.LbPause.Visible);
        EXPECT_TRUE(d.waiting);
        d.onPump = [&] {
            ++pausedPumps;
            EXPECT_TRUE(d.waiting);
            EXPECT_EQ(d.g.State.FrameCount, 0);
            EXPECT_EQ(d.g.State.HeroX, 224);
            if (pausedPumps == 50) {
                d.Key(VK_ESCAPE);
            }
        };
    });
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(pausedPumps, 50);
    EXPECT_FALSE(d.g.Paused);
    EXPECT_FALSE(d.g.GameActive);
    EXPECT_FALSE(d.g.frmBolmo.LbPause.Visible);
}

TEST(PlayLoop, APauseDuringPlayHoldsTheFramesUntilPressedAgain) {
    HeadlessDriver d;
    int32_t heldAt = -1;
    int pumps = 0;
    PlayFromMenu(d, [&] {
        EXPECT_FALSE(d.waiting);
        d.Key(VK_SPACE);
        heldAt = d.g.State.FrameCount;
        d.onPump = [&] {
            ++pumps;
            // A paused pass sleeps until an event; after a frame the pump must not wait, or
            // play would stop until the next key.
            EXPECT_EQ(d.waiting, pumps <= 20) << pumps;
            if (pumps < 20) {
                EXPECT_EQ(d.g.State.FrameCount, heldAt);
            } else if (pumps == 20) {
                d.Key(VK_PAUSE);
            } else {
                EXPECT_EQ(d.g.State.FrameCount, heldAt + 1);
                d.Key(VK_ESCAPE);
            }
        };
    });
    EXPECT_EQ(pumps, 21);
}

TEST(PlayLoop, AFrameSleepsThroughItsWaitYetEndsAtTheFirstReadingPastFrameTime) {
    // Each counter read moves the fake counter on by kRead microseconds, and each sleep by the
    // time slept plus how late the wake-up comes.
    constexpr int64_t kRead = 10;
    const auto margin = int64_t(kFrameSpinMargin * 1e6);
    struct Case {
        double frameTime;
        int64_t wakeLate;
        bool sleeps;
    };
    for (const Case c : {
             Case{0.00705, 0, true}, Case{0.0423, 0, true},
             Case{0.00705, margin - 3 * kRead, true},  // late, but not past the frame's end
             Case{kFrameSpinMargin / 2, 0, false},     // too short to sleep through any of it
             Case{0, 0, false},                        // ends at the first reading above 0
             Case{-0.001, 0, false},                   // no wait at all
         }) {
        const int64_t frameTime = std::llround(c.frameTime * 1e6);
        HeadlessDriver d;
        FakeClock& clock = d.test.clock;
        int frames = 0;
        int64_t frameStart = 0;
        int sleeps = 0;
        int64_t slept = 0;
        PlayFromMenu(d, [&] {
            d.g.FrameTime = c.frameTime;
            clock.counterStep = kRead;
            clock.wakeLateMicroseconds = c.wakeLate;
            frameStart = clock.counter;
            sleeps = clock.shortSleeps;
            slept = clock.sleptMicroseconds;
            d.onPump = [&] {
                // The frame's Start took the first reading; the pump comes right after the
                // wait's last one.
                const int64_t lastReading = clock.counter - kRead - frameStart;
                EXPECT_GT(lastReading, frameTime) << c.frameTime;
                EXPECT_LE(lastReading - kRead, std::max<int64_t>(frameTime, 0)) << c.frameTime;
                EXPECT_EQ(clock.shortSleeps - sleeps, c.sleeps ? 1 : 0) << c.frameTime;
                if (c.sleeps) {
                    // Asleep for all of the wait but the margin and the first reading.
                    EXPECT_GE(clock.sleptMicroseconds - slept, frameTime - margin - kRead - 1)
                        << c.frameTime;
                }
                frameStart = clock.counter;
                sleeps = clock.shortSleeps;
                slept = clock.sleptMicroseconds;
                if (++frames == 5) {
                    d.Key(VK_ESCAPE);
                }
            };
        });
        EXPECT_EQ(frames, 5) << c.frameTime;
    }
}

// A frame time no count of microseconds can hold, as a hand-edited calibration gives, sleeps a
// second at a time; the sanitizer build reports a conversion that does not fit.
TEST(PlayLoop, AFramesSleepIsBoundedForAnyFrameTime) {
    struct Case {
        double frameTime, elapsed;
        int64_t microseconds;
    };
    for (const Case c : {
             Case{0.00705, 0.001, 5550},
             Case{0.00705, 0.00705, 0},
             Case{kFrameSpinMargin + 0.5e-6, 0, 0},  // less than a microsecond left
             Case{-1, 0, 0},
             Case{3, 0.5, 1000000},
             Case{1e300, 0, 1000000},
             Case{HUGE_VAL, 0, 1000000},
             Case{NAN, 0, 0},
         }) {
        EXPECT_EQ(FrameSleepMicroseconds(c.frameTime, c.elapsed), c.microseconds)
            << c.frameTime << " after " << c.elapsed;
    }
}

TEST(PlayLoop, APointsPopUpLeftOverIsHiddenWhenPlayStarts) {
    HeadlessDriver d;
    bool hiddenAtPlay = false;
    d.Key(VK_RETURN);
    d.g.frmBolmo.LbPT.SetVisible(true);
    d.onPump = [&] {
        hiddenAtPlay = !d.g.frmBolmo.LbPT.Visible;
        d.Key(VK_ESCAPE);
    };
    d.RunUntilTimerOff();
    EXPECT_TRUE(hiddenAtPlay);
}

TEST(PlayLoop, AnEatenDotIsRepairedFromTheCleanPicture) {
    HeadlessDriver d;
    int repaired = 0;
    d.HoldArrow(VK_LEFT);
    PlayFromMenu(d, [&] {
        d.onPump = [&] {
            const PlayerState& s = d.g.State;
            if (s.AteDot && s.HeroDir == kLeft) {
                // Without the hero drawn over it, the eaten cell ahead of his old place shows
                // the clean picture again, and so does his save-under.
                const Sprite& hero = d.g.Sprites[0];
                Surface screen = d.g.frmBolmo.pctScreen.Image;
                BitBlt(screen, hero.NewX, hero.NewY, 32, 32, d.g.frmBolmo.pctBack.Image, 0, 0,
                       RasterOp::SRCCOPY);
                const int x = hero.OldX - 8;
                const int y = hero.OldY + 8;
                Surface eaten(16, 16);
                BitBlt(eaten, 0, 0, 16, 16, screen, x, y, RasterOp::SRCCOPY);
                Surface clean(16, 16);
                BitBlt(clean, 0, 0, 16, 16, d.g.frmBolmo.pctpicture.Image, x, y, RasterOp::SRCCOPY);
                EXPECT_THAT(eaten, SamePicture(clean)) << s.HeroX;
                ++repaired;
            }
            if (repaired == 3) {
                d.Key(VK_ESCAPE);
            }
        };
    });
    EXPECT_EQ(repaired, 3);
}

// Starts a one-player game on `level` with the hero at (x, y) heading `dir`, no arrow held, and
// the frame count at `frameCount`: staged before the READY ends, so play begins from there.
// `onPump` takes every pump of play; it ends the game with Esc.
void PlayStaged(HeadlessDriver& d, int16_t level, int16_t x, int16_t y, int16_t dir,
                int32_t frameCount, std::function<void()> onPump) {
    Game& g = d.g;
    d.Key(VK_RETURN);
    g.State.Level = level;
    BuildMaze(g);
    ResetActors(g);
    // Nothing overlaps the hero on his start, so he is lifted off it alone.
    EraseSprite(g, int16_t(g.State.HeroX - 16), int16_t(g.State.HeroY - 16), 0);
    testing::PlaceHero(g, x, y, dir);
    DrawSprite(g, int16_t(x - 16), int16_t(y - 16), int16_t(tiles::HeroX(dir)),
               int16_t(tiles::HeroY(0)), 0);
    g.State.FrameCount = frameCount;
    d.onPump = std::move(onPump);
    d.RunUntilTimerOff();
}

// The item's block as the play area shows it under the actors, against the board as it stands.
bool ItemBlockShowsTheBoard(const Game& g) {
    return BoardUnderActors(g, kBonusBlock) == ExpectedBoard(g, kBonusBlock);
}

bool WholeAreaShowsTheBoard(const Game& g) {
    const Surface& screen = g.frmBolmo.pctScreen.Image;
    const Rect whole{0, 0, screen.Width(), screen.Height()};
    return BoardUnderActors(g, whole) == ExpectedBoard(g, whole);
}

TEST(PlayLoop, DotsEatenUnderTheBonusItemLeaveItWholeAndStayEaten) {
    // Layout 8 has dots on (13, 17) and (14, 17), both under the item's block. Heading right,
    // the hero eats both while the item shows and takes it a frame after the second; heading
    // left, he eats (14, 17) beside the item, takes it, and eats (13, 17) once it is erased.
    // Then the item's time ends at q5 and slot 5 is restored once more.
    struct Case {
        const char* what;
        int16_t x;
        int16_t dir;
    };
    for (const Case& c : {Case{"heading right", 199, kRight}, Case{"heading left", 249, kLeft}}) {
        HeadlessDriver d;
        const int32_t appears = 4000 / d.g.BaseSpeed;
        const int32_t ends = 5000 / d.g.BaseSpeed;
        bool shown = false;
        bool taken = false;
        bool restoredAtEnd = false;
        int32_t firstStaleFrame = -1;
        testing::FrameEnds frameEnds(d.g);
        PlayStaged(d, 8, c.x, 280, c.dir, appears - 1, [&] {
            PlayerState& s = d.g.State;
            if (!frameEnds.Shown()) {
                return;
            }
            if (firstStaleFrame < 0 && !ItemBlockShowsTheBoard(d.g)) {
                firstStaleFrame = s.FrameCount;
            }
            shown = shown || BonusItemOnBoard(d.g);
            taken = taken || (shown && !s.BonusShown);
            const bool eaten =
                d.g.Maze(13, 17).Content == kFloor && d.g.Maze(14, 17).Content == kFloor;
            if (s.FrameCount > ends) {
                restoredAtEnd = true;
                d.Key(VK_ESCAPE);
            } else if (taken && eaten && s.FrameCount < ends - 1) {
                s.FrameCount = ends - 1;
            }
        });
        EXPECT_EQ(firstStaleFrame, -1) << c.what;
        EXPECT_TRUE(shown) << c.what;
        EXPECT_TRUE(taken) << c.what;
        EXPECT_TRUE(restoredAtEnd) << c.what;
    }
}

TEST(PlayLoop, AHeroCaughtAsHeEatsADotLeavesNoDotBehind) {
    // Caught in the frame that eats (13, 17), with the item away or showing over the dot.
    for (const bool itemShows : {false, true}) {
        HeadlessDriver d;
        const int32_t frameCount = itemShows ? 4000 / d.g.BaseSpeed - 1 : 0;
        int lives = 0;
        bool checked = false;
        PlayStaged(d, 8, 199, 280, kRight, frameCount, [&] {
            PlayerState& s = d.g.State;
            if (lives == 0) {
                // The hero stands centred on (12, 17), with the dot ahead.
                lives = s.Lives;
                s.HeroDied = true;
                return;
            }
            ASSERT_EQ(s.Lives, lives - 1) << itemShows;
            ASSERT_EQ(d.g.Maze(13, 17).Content, kFloor) << itemShows;
            EXPECT_TRUE(WholeAreaShowsTheBoard(d.g)) << itemShows;
            checked = true;
            d.Key(VK_ESCAPE);
        });
        EXPECT_TRUE(checked) << itemShows;
    }
}

// A hero caught in the frame the item was due keeps it from being drawn; the next frame erases
// it all the same, as one just taken, and puts back this board's own piece under its place.
TEST(PlayLoop, AnItemKeptFromShowingByACaughtHeroLeavesNoPictureBehind) {
    HeadlessDriver d;
    const int32_t appears = 4000 / d.g.BaseSpeed;
    bool caught = false;
    bool checked = false;
    PlayStaged(d, 1, 224, 376, kRight, appears - 2, [&] {
        PlayerState& s = d.g.State;
        if (!caught) {
            caught = true;
            s.HeroDied = true;  // in the frame that brings the count to the item's appearance
            return;
        }
        EXPECT_FALSE(s.BonusShown);
        EXPECT_TRUE(s.BonusGone);
        EXPECT_TRUE(WholeAreaShowsTheBoard(d.g));
        checked = true;
        d.Key(VK_ESCAPE);
    });
    EXPECT_TRUE(checked);
}

TEST(PlayLoop, APauseDuringTheCalibrationRunStaysOutOfItsMeasure) {
    // Each pump moves the time of day on by about one frame; the pause holds 200 pumps, far
    // longer than the 39 steps of the run.
    for (bool pause : {false, true}) {
        HeadlessDriver d(false);
        int pumps = 0;
        PlayFromMenu(d, [&] {
            d.onPump = [&] {
                ++pumps;
                if (pause && (pumps == 5 || pumps == 205)) {
                    d.Key(VK_P);
                }
                if (d.g.SpeedCalibrated) {
                    d.Key(VK_ESCAPE);
                }
            };
        });
        ASSERT_TRUE(d.g.SpeedCalibrated) << pause;
        EXPECT_GT(d.g.BaseFrameTime, 0.002) << pause;
        EXPECT_LT(d.g.BaseFrameTime, 0.005) << pause;
        EXPECT_EQ(d.test.profile.values.count(d.SettingsFile() + "|Cfg|wveloci"), 1u);
    }
}

}  // namespace
}  // namespace mazeling
