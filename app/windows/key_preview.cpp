/*
 * Filters the application's events to feed the polled keyboard and the game's key-down handler.
 * Presses and releases outside a modal window are consumed here, and losing activation releases
 * every held key.
 */
#include "app/windows/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "app/windows/key_map.h"

namespace mazeling {

KeyPreview::KeyPreview(Keyboard& keyboard, std::function<void(int)> keyDown)
    : keyboard_(keyboard), keyDown_(std::move(keyDown)) {}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A modal window keeps its keys, and the game's key state is left as it was.
            if (QApplication::activeModalWidget() != nullptr) {
                return false;
            }
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const int code = VirtualKeyOf(key.key());
            if (event->type() == QEvent::KeyRelease) {
                // An auto-repeated release is dropped, so a held key stays pressed in the polled
                // state.
                if (!key.isAutoRepeat()) {
                    keyboard_.Release(code);
                }
                return true;
            }
            if (!key.isAutoRepeat()) {
                keyboard_.Press(code);
            }
            // Unmapped keys still reach Press and Release as 0 but never the handler; auto-repeats
            // do reach it.
            if (code != 0) {
                keyDown_(code);
            }
            return true;
        }
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowDeactivate:
            keyboard_.ReleaseAll();
            return false;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace mazeling
