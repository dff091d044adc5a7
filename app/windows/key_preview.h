#pragma once

#include <QObject>
#include <functional>

#include "platform/keys.h"

namespace mazeling {

// Sees every key press of the application before the widget with the focus does, so keys reach
// the game window whatever has the focus; while a modal window is open the keys are its own.
// It also keeps the polled key state: auto-repeat is not a new press, and a window that loses
// the focus holds no key.
class KeyPreview : public QObject {
public:
    KeyPreview(Keyboard& keyboard, std::function<void(int)> keyDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Keyboard& keyboard_;
    std::function<void(int)> keyDown_;
};

}  // namespace mazeling
