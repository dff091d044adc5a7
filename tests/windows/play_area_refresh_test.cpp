#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/game_window_logic.h"
#include "app/windows/frm_bolmo.h"
#include "app/windows/picture_view.h"
#include "engine/fright.h"
#include "tests/support/headless_driver.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

constexpr int kArrows[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
// A stuck game ends here; the checks of what was played then fail.
constexpr int64_t kMostPumps = 6000;

// The real game window over a headless driver's game: frames, READY ticks and keys come from the
// driver, the pixels from the window's own widgets. No window event is pumped once the game has
// started, so the READY timer of the window never fires by itself.
class PlayAreaRefreshTest : public WindowTest {
protected:
    PlayAreaRefreshTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        const PictureBox& model = d.g.frmBolmo.pctScreen;
        for (PictureView* view : window.findChildren<PictureView*>()) {
            if (view->geometry() == QRect(model.Left, model.Top, model.Width, model.Height)) {
                playArea = view;
            }
        }
    }

    // The play area as the screen shows it: the window's flushed pixels. A grab of the widget
    // would paint it afresh from its image and never show a stale pixel.
    QImage Shown() const {
        const QPoint corner = playArea->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.windowHandle()->winId(), corner.x(), corner.y(), playArea->width(),
                         playArea->height())
            .toImage();
    }

    // Runs the refresh as the game does, then shows what a repaint of the whole play area shows
    // instead; the two must not differ.
    void CompareEveryRefreshWithAWholeRepaint() {
        PictureBox& model = d.g.frmBolmo.pctScreen;
        model.OnRefresh = [this, refresh = model.OnRefresh] {
            refresh();
            const QImage afterRefresh = Shown();
            playArea->repaint();
            ++refreshes;
            if (afterRefresh != Shown() && firstStale == 0) {
                firstStale = refreshes;
            }
        };
    }

    HeadlessDriver d;
    frmBolmo window{d.g, d.test.keys};
    PictureView* playArea = nullptr;
    int refreshes = 0;
    int firstStale = 0;
};

TEST_F(PlayAreaRefreshTest, ARefreshShowsWhatAWholeRepaintShowsAtEveryFrame) {
    ASSERT_NE(playArea, nullptr);
    CompareEveryRefreshWithAWholeRepaint();
    Game& g = d.g;

    // The hero turns whenever he runs into a wall, so he eats his way about the board. The first
    // player has a fright and a bonus item and clears a level; then nobody steers, and the ghosts
    // catch each player in turn until the first is back, with a bonus item on his board.
    bool fright = false;
    bool bonus = false;
    bool cleared = false;
    int turns = 0;
    int steps = 0;
    int arrow = 0;
    int16_t lastX = 0;
    int16_t lastY = 0;
    int16_t player = 0;
    d.onPump = [&] {
        ++steps;
        fright = fright || g.State.FrightTime > 0;
        bonus = bonus || (g.State.BonusShown && !g.State.BonusGone);
        if (g.CurPlayer != player) {
            ++turns;
            player = g.CurPlayer;
        }
        const bool steering = g.State.Level == 1 && turns == 0;
        if (steering && g.State.HeroX == lastX && g.State.HeroY == lastY) {
            arrow = (arrow + 1) % 4;
            d.HoldArrow(kArrows[arrow]);
        } else if (!steering) {
            d.HoldArrow(0);
        }
        lastX = g.State.HeroX;
        lastY = g.State.HeroY;
        if (steps == 20) {
            StartFright(g);
            g.State.FrightTime = 2500;  // flashing after a dozen frames
        } else if (steps == 40 || (g.State.Level == 2 && !cleared)) {
            g.State.FrameCount = 3995;  // the bonus item shows in five frames
        } else if (steps == 200) {
            Label1_Click(g);
        } else if (steps == 260) {
            g.State.DotsLeft = 0;
        }
        cleared = cleared || g.State.Level == 2;
        if ((turns >= 2 && steps % 50 == 0) || steps >= kMostPumps) {
            d.Key(VK_ESCAPE);
        }
    };
    d.Key(VK_DOWN);
    d.Key(VK_RETURN);
    d.RunUntilTimerOff();

    EXPECT_EQ(firstStale, 0) << "refresh " << firstStale << " of " << refreshes
                             << " left part of the play area stale";
    EXPECT_TRUE(fright);
    EXPECT_TRUE(bonus);
    EXPECT_TRUE(cleared);
    EXPECT_GE(turns, 2);
    EXPECT_LT(steps, kMostPumps);
}

// Only what was drawn since the last refresh is repainted: a pixel whose change counts as shown
// already stays off the screen until the whole play area is repainted.
TEST_F(PlayAreaRefreshTest, ARefreshRepaintsOnlyTheBlocksDrawnSinceTheLast) {
    ASSERT_NE(playArea, nullptr);
    d.Key(VK_RETURN);
    PictureBox& model = d.g.frmBolmo.pctScreen;
    const Surface& sheet = d.g.frmBolmo.pctTiles.Image;
    constexpr Pixel kMarked = Rgb(1, 2, 3);
    model.Image.Set(300, 100, kMarked);
    model.Image.ForgetChanges();
    BitBlt(model.Image, 100, 200, 32, 32, sheet, 0, 0, RasterOp::SRCCOPY);
    model.Refresh();
    const QImage refreshed = Shown();
    EXPECT_EQ(refreshed.pixel(100 + 16, 200 + 16), 0xFF000000u | sheet.At(16, 16));
    EXPECT_NE(refreshed.pixel(300, 100), 0xFF000000u | kMarked);
    playArea->repaint();
    EXPECT_EQ(Shown().pixel(300, 100), 0xFF000000u | kMarked);
}

}  // namespace
}  // namespace mazeling::testing
