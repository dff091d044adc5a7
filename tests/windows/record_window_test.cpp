#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/settings.h"
#include "app/windows/frm_entra_record.h"
#include "tests/support/test_game.h"
#include "tests/windows/qt_application.h"

namespace mazeling::testing {
namespace {

class RecordWindowTest : public WindowTest {
protected:
    RecordWindowTest() {
        g.HiScore = 23450;
        g.RecordScore = 23450;
        g.frmBolmo.lblScore.SetCaption("23450");
        g.frmBolmo.lblHiscore.SetCaption("23450");
        g.frmBolmo.Label1.SetCaption("RECORD");
        gameWindow.setGeometry(100, 80, 460, 604);
    }

    std::optional<std::string> Stored(const std::string& key) {
        const auto found = t.profile.values.find(SettingsFile(g) + "|Get|" + key);
        if (found == t.profile.values.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    QLabel* LabelReading(const FrmEntraRecord& window, const QString& text) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == text) {
                return label;
            }
        }
        return nullptr;
    }

    // Shows the record window modally and, once it shows, does in its name box what the player
    // does. A window that is not there, has no name box to type in or runs no modal loop for the
    // player to act in fails the test; one still open after kModalTimeout is hidden, which ends
    // its modal loop, and fails the test rather than hangs the suite. What is queued here dies
    // with the call, so nothing of it runs in a later test.
    void ShowRecordEntryAndThen(const std::function<void(QWidget& nameBox)>& act) {
        QObject thisCall;
        bool acted = false;
        QTimer::singleShot(0, &thisCall, [&] {
            acted = true;
            const QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr || window->focusWidget() == nullptr) {
                ADD_FAILURE() << "no modal record window with a name box to type in";
                return;
            }
            act(*window->focusWidget());
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the record window did not close";
                window->hide();
            }
        });
        watchdog.start(kModalTimeout);
        ShowRecordEntry(g, &gameWindow);
        EXPECT_TRUE(acted) << "the record window returned before the player could act in it";
    }

    // Far longer than a modal window's few keys take, even under the sanitizers.
    static constexpr std::chrono::seconds kModalTimeout{30};

    TestGame t;
    Game& g = t.game;
    QWidget gameWindow;
};

// Types each character as a key press carrying its text, as a keyboard layout with accented
// letters sends them.
void Type(QWidget* box, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

struct Typing {
    const char* typed;
    Qt::Key closer;
    std::optional<std::string> storedName;  // nothing stored when empty
    const char* shownName;
};

TEST_F(RecordWindowTest, StoresAndShowsWhatWasTyped) {
    const Typing cases[] = {
        {"ab", Qt::Key_Return, "ab", "AB"},
        {" ab ", Qt::Key_Return, "ab", "AB"},
        {"abcdefg", Qt::Key_Enter, "abcde", "ABCDE"},
        {"ab", Qt::Key_Escape, "ab", "AB"},
        {"", Qt::Key_Return, std::nullopt, ""},
        {"   ", Qt::Key_Return, "", ""},
        {"jo\u00e3o", Qt::Key_Return, "jo\u00e3o", "JO\u00c3O"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.typed);
        t.profile.values.clear();
        FrmEntraRecord window(g, &gameWindow);
        window.show();
        Type(window.nameBox(), c.typed);
        QTest::keyClick(window.nameBox(), c.closer);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Stored("playerRecord"), c.storedName);
        EXPECT_EQ(Stored("record"),
                  c.storedName ? std::optional<std::string>("23450") : std::nullopt);
        EXPECT_EQ(g.frmBolmo.Label1.Caption, c.shownName);
        EXPECT_EQ(g.frmBolmo.lblHiscore.Caption, "23450");
    }
}

TEST_F(RecordWindowTest, CoversTheGameWindowAndTakesTheName) {
    FrmEntraRecord window(g, &gameWindow);
    window.show();
    EXPECT_EQ(window.geometry(), gameWindow.geometry());
    EXPECT_EQ(window.nameBox()->maxLength(), 5);
    EXPECT_EQ(window.focusWidget(), window.nameBox());
    window.close();
}

TEST_F(RecordWindowTest, OnlyAClickOnItsOwnSurfaceClosesIt) {
    FrmEntraRecord window(g, &gameWindow);
    window.show();
    QTest::keyClicks(window.nameBox(), "zed");
    QWidget* panel = window.nameBox()->parentWidget()->parentWidget();
    for (QWidget* target :
         {panel, window.nameBox()->parentWidget(), static_cast<QWidget*>(window.nameBox()),
          static_cast<QWidget*>(LabelReading(window, "PARABENS")),
          static_cast<QWidget*>(LabelReading(window, "PONTOS"))}) {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(window.isVisible()) << target->metaObject()->className();
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 300));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Stored("playerRecord"), "zed");
    EXPECT_EQ(g.frmBolmo.Label1.Caption, "ZED");
}

TEST_F(RecordWindowTest, SpeaksTheLanguageButKeepsTheScoreTitles) {
    for (const char* language : {"", "ingles"}) {
        g.Language = language;
        FrmEntraRecord window(g, &gameWindow);
        const bool english = g.Language == "ingles";
        EXPECT_NE(LabelReading(window, english ? "Congratulations" : "PARABENS"), nullptr);
        EXPECT_NE(LabelReading(window, english ? "Type your name:" : "Informe o seu nome:"),
                  nullptr);
        EXPECT_NE(LabelReading(window, "PONTOS"), nullptr);
        EXPECT_NE(LabelReading(window, "RECORD"), nullptr);
    }
}

TEST_F(RecordWindowTest, ShownModallyItReturnsWhenClosed) {
    ShowRecordEntryAndThen([](QWidget& nameBox) {
        QTest::keyClicks(&nameBox, "bo");
        QTest::keyClick(&nameBox, Qt::Key_Return);
    });
    EXPECT_EQ(Stored("playerRecord"), "bo");
    EXPECT_EQ(g.frmBolmo.Label1.Caption, "BO");
}

// The program's end by a signal closes the open window the way the player would, so the typed
// name is stored as Enter would store it.
TEST_F(RecordWindowTest, ClosedForTheProgramsEndItStoresTheRecordAndTheName) {
    ShowRecordEntryAndThen([this](QWidget& nameBox) {
        QTest::keyClicks(&nameBox, "bob");
        CloseRecordEntry(gameWindow);
    });
    EXPECT_EQ(Stored("record"), "23450");
    EXPECT_EQ(Stored("playerRecord"), "bob");
    EXPECT_EQ(g.frmBolmo.Label1.Caption, "BOB");
}

}  // namespace
}  // namespace mazeling::testing
