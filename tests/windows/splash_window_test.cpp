#include <gtest/gtest.h>

#include <QLabel>

#include "app/windows/frm_splash.h"
#include "tests/support/test_game.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

TEST(SplashWindowTest, ShowsTheVersionCentredThenHandsOverAfterItsWait) {
    EnsureApplication();
    TestGame t;
    t.screen.size = {1000, 800};
    bool gameWindowShown = false;
    FrmSplash splash(t.game, [&] {
        EXPECT_TRUE(splash.isVisible());
        gameWindowShown = true;
    });
    splash.Load();
    EXPECT_EQ(splash.pos(), QPoint(300, 300));
    EXPECT_EQ(splash.findChild<QLabel*>()->text(), "v1.3");
    splash.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(gameWindowShown);
    EXPECT_EQ(t.clock.sleptMilliseconds, 700);
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace
}  // namespace mazeling::testing
