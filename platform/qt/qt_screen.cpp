#include "platform/qt/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace mazeling {

ScreenSize QtScreen::PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

bool QtScreen::SetCursorPos(int x, int y) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return false;
    }
    QCursor::setPos(screen, x, y);
    return true;
}

}  // namespace mazeling
