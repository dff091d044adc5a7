#include "app/windows/event_label.h"

namespace mazeling {

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) {}

void EventLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    if (onPress) {
        onPress(*event);
    }
}

void EventLabel::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) {
        onMove(*event);
    }
}

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick) {
        onClick();
    }
}

}  // namespace mazeling
