#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "app/windows/frm_splash.h"
#include "tests/support/test_game.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

using SplashWindowTest = WindowTest;

TEST_F(SplashWindowTest, ShowsTheVersionCentredThenHandsOverAfterItsWait) {
    TestGame t;
    t.screen.size = {1000, 800};
    bool gameWindowShown = false;
    FrmSplash splash(t.game, [&] {
        EXPECT_TRUE(splash.isVisible());
        gameWindowShown = true;
    });
    splash.Load();
    EXPECT_EQ(splash.pos(), QPoint(300, 300));
    const QLabel* version = splash.findChild<QLabel*>();
    EXPECT_EQ(version->text(), "v1.3");
    EXPECT_EQ(version->geometry(), QRect(314, 125, 41, 17));
    EXPECT_EQ(version->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(version->font().families().value(0), "MS Sans Serif");
    EXPECT_EQ(version->font().pixelSize(), 13);  // 9.75 points
    splash.show();
    for (int round = 0; round < 10 && !gameWindowShown; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(gameWindowShown);
    EXPECT_EQ(t.clock.sleptMilliseconds, 700);
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
}  // namespace mazeling::testing
