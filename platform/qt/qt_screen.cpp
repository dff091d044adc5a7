#include "platform/qt/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace mazeling {

namespace {

// Our window that the keys go to: the active one, or, where the keyboard follows the pointer and
// no window is active, the one under the pointer.
QWindow* KeyboardWindow() {
    if (QWindow* active = QGuiApplication::focusWindow()) {
        return active;
    }
    return QGuiApplication::topLevelAt(QCursor::pos());
}

}  // namespace

ScreenSize QtScreen::PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

// Where the keyboard focus follows the pointer (an X server without a window manager, or a
// desktop set that way), moving the pointer away would take the keys from the game; asking for
// the window's activation sets the focus on it explicitly.
bool QtScreen::SetCursorPos(int x, int y) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return false;
    }
    QWindow* keyboardWindow = KeyboardWindow();
    QCursor::setPos(screen, x, y);
    if (keyboardWindow != nullptr) {
        keyboardWindow->requestActivate();
    }
    return true;
}

}  // namespace mazeling
