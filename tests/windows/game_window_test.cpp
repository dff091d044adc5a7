/*
 * Drives the game window over a test game and checks its captions, keys, slider, mouse areas and
 * title-strip drag. The fixture wires the game's hooks, builds and shows the window on demand, and
 * reads its labels back; each test then acts on real widgets and checks the game model or the test
 * doubles for the effect. Window() must be called before any use of window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/windows/frm_bolmo.h"
#include "tests/support/case_names.h"
#include "tests/support/test_game.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

class GameWindowTest : public WindowTest {
protected:
    GameWindowTest() {
        // Ending the program only counts, so a test can check that it was asked to end without the
        // test process ending; DoEvents does nothing, so game code never pumps events in the
        // middle of a test.
        g.hooks.EndProgram = [this] { ++programEnds; };
        g.hooks.DoEvents = [] {};
    }

    // An empty language gives the Portuguese captions and "ingles" the English ones, as the
    // caption cases show; each call replaces and destroys any earlier window.
    frmBolmo& Window(const std::string& language = "") {
        g.Language = language;
        window = std::make_unique<frmBolmo>(g, t.keys);
        window->Load();
        window->show();
        return *window;
    }

    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            texts.push_back(label->text());
        }
        return texts;
    }

    TestGame t;
    Game& g = t.game;
    std::unique_ptr<frmBolmo> window;
    int programEnds = 0;
};

struct Captions {
    const char* what;
    const char* language;
    std::vector<QString> shown;

    // Lets gtest print a case by its what text instead of dumping its bytes.
    friend void PrintTo(const Captions& c, std::ostream* out) { *out << c.what; }
};

class GameWindowCaptionsTest : public GameWindowTest,
                               public ::testing::WithParamInterface<Captions> {};

TEST_P(GameWindowCaptionsTest, ShowsTheCaptionsOfItsLanguageAndEachFitsItsLabel) {
    Window(GetParam().language);
    const std::vector<QString> texts = Texts();
    for (const QString& caption : GetParam().shown) {
        // The message names the caption that no label shows.
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end())
            << caption.toStdString();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A caption fits when its drawn width in the label's own font is no wider than the label.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
}

// The last argument is gtest's name generator for the instantiated cases.
INSTANTIATE_TEST_SUITE_P(Languages, GameWindowCaptionsTest,
                         ::testing::Values(Captions{"Portuguese",
                                                    "",
                                                    {"PONTOS", "RECORD", "1 JOGADOR", "2 JOGADORES",
                                                     "Esc para sair", "Velocidade"}},
                                           Captions{"English",
                                                    "ingles",
                                                    {"SCORE:", "HI SCORE", "1 Player", "2 Players",
                                                     "ESC to Exit", "Speed"}}),
                         NameByWhat());

TEST_F(GameWindowTest, KeysReachTheWindowWhateverHasTheFocus) {
    frmBolmo& w = Window();
    auto* slider = w.findChild<QScrollBar*>();
    ASSERT_NE(slider, nullptr);
    // The same key goes first to the slider and then to the window itself; each press must flip
    // the pause state from whatever it was just before, so the start state does not matter.
    for (QWidget* target : {static_cast<QWidget*>(slider), static_cast<QWidget*>(&w)}) {
        const bool paused = g.Paused;
        QTest::keyClick(target, Qt::Key_P);
        EXPECT_NE(bool(g.Paused), paused);
    }
}

TEST_F(GameWindowTest, ArrowKeysInTheMenuMoveTheSlider) {
    frmBolmo& w = Window();
    auto* slider = w.findChild<QScrollBar*>();
    // Setting the model's value must move the widget, and the widget's own setValue below must
    // move the model and the game's speed setting.
    g.frmBolmo.HScroll1.SetValue(14);
    EXPECT_EQ(slider->value(), 14);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    // From 14, two presses end at 15: the second press leaves the value at 15.
    EXPECT_EQ(slider->value(), 15);
    EXPECT_EQ(g.frmBolmo.Label7.Caption, "15");
    slider->setValue(3);
    EXPECT_EQ(g.frmBolmo.HScroll1.Value, 3);
    EXPECT_EQ(g.SpeedSetting, 3);
}

TEST_F(GameWindowTest, HeldKeysFollowPressReleaseAndFocusLoss) {
    frmBolmo& w = Window();
    QTest::keyPress(&w, Qt::Key_Left);
    EXPECT_NE(t.keys.GetAsyncKeyState(VK_LEFT), 0);
    QTest::keyRelease(&w, Qt::Key_Left);
    EXPECT_EQ(t.keys.GetAsyncKeyState(VK_LEFT), 0);
    QTest::keyPress(&w, Qt::Key_Up);
    // Sent straight to the window, so no real change of focus is needed; every held key must then
    // read as up.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    EXPECT_EQ(t.keys.GetAsyncKeyState(VK_UP), 0);
}

TEST_F(GameWindowTest, TheCloseHalfOfTheTitlePictureEndsTheProgramAndStoresTheSpeed) {
    frmBolmo& w = Window();
    // A window point is the child's offset plus the local point used below, so the presses land at
    // local x 16 and x 17 of the picture. The press at 16 only minimizes; the press at 17 ends the
    // program and stores the speed.
    QWidget* picture = w.childAt(417 + 16, 12 + 7);
    ASSERT_NE(picture, nullptr);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(16, 7));
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(w.isMinimized());
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(17, 7));
    EXPECT_EQ(programEnds, 1);
    // Exactly one speed entry must reach the profile under the settings file.
    EXPECT_EQ(t.profile.values.count(SettingsFile(g) + "|Get|wVelocit"), 1u);
}

TEST_F(GameWindowTest, AClickOnTheRecordHolderEndsAFright) {
    frmBolmo& w = Window();
    g.State.FrightTime = 120;
    // The record holder sits at 364,41 in the window; the click lands 5,5 inside it.
    QTest::mouseClick(w.childAt(364 + 5, 41 + 5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(g.State.FrightTime, 0);
}

TEST_F(GameWindowTest, PointingAtAnItemHighlightsItAndAClickStartsItsGame) {
    frmBolmo& w = Window();
    QWidget* second = w.childAt(60 + 180, 229 + 15);
    // A move with no button held, sent directly, stands for the pointer resting on the second
    // item.
    QMouseEvent pointing(QEvent::MouseMove, QPointF(20, 10), second->mapToGlobal(QPointF(20, 10)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(second, &pointing);
    EXPECT_TRUE(g.frmBolmo.Sh[2].Visible);
    EXPECT_FALSE(g.frmBolmo.Sh[1].Visible);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(g.GameActive);
    EXPECT_EQ(g.PlayerCount, 2);
    // Starting the game must move the cursor once, to 100,100.
    EXPECT_EQ(t.screen.cursorMoves, (std::vector<std::pair<int, int>>{{100, 100}}));
}

TEST_F(GameWindowTest, OnlyTheLeftButtonAloneDragsTheWindowByItsTitleStrip) {
    // Each row lists the buttons held during the drag and whether the window must move; left and
    // right together must not drag.
    const std::pair<std::vector<Qt::MouseButton>, bool> drags[] = {
        {{Qt::LeftButton}, true},
        {{Qt::RightButton}, false},
        {{Qt::LeftButton, Qt::RightButton}, false},
    };
    frmBolmo& w = Window();
    QWidget* strip = w.childAt(100, 5);
    for (const auto& [buttons, moves] : drags) {
        const QPoint before = w.pos();
        for (const Qt::MouseButton button : buttons) {
            QTest::mousePress(strip, button, {}, QPoint(100, 5));
        }
        QTest::mouseMove(strip, QPoint(130, 15));
        for (const Qt::MouseButton button : buttons) {
            QTest::mouseRelease(strip, button, {}, QPoint(130, 15));
        }
        EXPECT_EQ(w.pos() != before, moves)
            << buttons.size() << " buttons, the first " << buttons[0];
    }
}

}  // namespace
}  // namespace mazeling::testing
