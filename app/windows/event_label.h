#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace mazeling {

// A label or image that hands its mouse events to the game's handlers. A click is a press and a
// release over the control. A bold caption shows bold at every size.
class EventLabel : public QLabel {
public:
    explicit EventLabel(QWidget* parent);

    std::function<void(QMouseEvent&)> onPress;
    std::function<void(QMouseEvent&)> onMove;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace mazeling
