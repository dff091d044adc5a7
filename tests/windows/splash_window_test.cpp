/*
 * Checks the splash window: where it sits and how its version label is laid out, that it hands
 * over to the game window after its wait, and that its picture fills the client area inside a
 * one-pixel border. Each test builds its own test game, so the screen size and the slept time come
 * from test doubles.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "app/windows/frm_splash.h"
#include "app/windows/window_pictures.h"
#include "tests/support/test_game.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

using SplashWindowTest = WindowTest;

TEST_F(SplashWindowTest, ShowsTheVersionCentredThenHandsOverAfterItsWait) {
    TestGame t;
    t.screen.size = {1000, 800};
    bool gameWindowShown = false;
    // The handover must happen while the splash is still visible; the splash hides only
    // afterwards.
    FrmSplash splash(t.game, [&] {
        EXPECT_TRUE(splash.isVisible());
        gameWindowShown = true;
    });
    splash.Load();
    // On a 1000 x 800 screen, a 402 x 202 window is centred at (1000 - 402) / 2 = 299 and (800 -
    // 202) / 2 = 299.
    EXPECT_EQ(splash.pos(), QPoint(299, 299));  // 402 x 202 with its border
    const QLabel* version = splash.findChild<QLabel*>("Label2");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "v1.3");
    EXPECT_EQ(version->mapTo(&splash, QPoint(0, 0)), QPoint(315, 126));
    EXPECT_EQ(version->size(), QSize(41, 17));
    EXPECT_EQ(version->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(version->font().families().value(0), "MS Sans Serif");
    // At 96 dots per inch, 9.75 points are 9.75 * 96 / 72 = 13 pixels.
    EXPECT_EQ(version->font().pixelSize(), 13);  // 9.75 points
    splash.show();
    // Up to ten rounds of events give the handover time to run; the wait goes to the test clock,
    // which must record 700 milliseconds slept.
    for (int round = 0; round < 10 && !gameWindowShown; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(gameWindowShown);
    EXPECT_EQ(t.clock.sleptMilliseconds, 700);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashWindowTest, ItsPictureFillsTheClientAreaInsideASingleBorder) {
    TestGame t;
    FrmSplash splash(t.game, [] {});
    const QImage shown = splash.grab().toImage();
    // A 400 x 200 picture plus one border pixel on each side gives 402 x 202.
    ASSERT_EQ(shown.size(), QSize(402, 202));
    const QRgb border = shown.pixel(0, 0);
    EXPECT_NE(border, qRgb(0, 0, 0));
    for (const QPoint edge :
         {QPoint(200, 0), QPoint(0, 100), QPoint(401, 100), QPoint(200, 201), QPoint(401, 201)}) {
        EXPECT_EQ(shown.pixel(edge), border) << edge.x() << "," << edge.y();
    }
    const QImage picture = WindowPicture("splash.png").convertToFormat(QImage::Format_RGB32);
    for (const QPoint inside : {QPoint(0, 0), QPoint(200, 100), QPoint(399, 199)}) {
        // Picture pixel x,y shows at x+1,y+1, just inside the border.
        EXPECT_EQ(shown.pixel(inside + QPoint(1, 1)), picture.pixel(inside))
            << inside.x() << "," << inside.y();
    }
}

}  // namespace
}  // namespace mazeling::testing
