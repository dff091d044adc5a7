/*
 * A QLabel that forwards presses and moves to optional callbacks, and turns a press followed by a
 * release inside its rectangle into onClick. It paints text itself only when it shows no pixmap
 * and NeedsDrawnBold reports the font would otherwise draw at regular weight.
 */
#include "app/windows/event_label.h"

#include <QPainter>

#include "app/windows/fonts.h"

namespace mazeling {

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) {}

void EventLabel::paintEvent(QPaintEvent* event) {
    if (!pixmap().isNull() || !NeedsDrawnBold(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    DrawBoldText(painter, contentsRect(), alignment(), font(), text());
}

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
    // A release outside the label, or one without a press here, is not a click.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick) {
        onClick();
    }
}

}  // namespace mazeling
