#include "app/windows/picture_view.h"

#include <QPainter>

#include "platform/qt/qt_surface.h"

namespace mazeling {

PictureView::PictureView(PictureBox& model, QWidget* parent) : QWidget(parent), model_(model) {}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(model_.BackColor));
    painter.drawImage(0, 0, ImageView(model_.Image));
}

}  // namespace mazeling
