/*
 * Shows a picture box's image in a Qt widget. RefreshChanges turns the image's changed blocks into
 * one immediate repaint. paintEvent draws the asked region from the image and fills any part
 * outside it with the box's background colour.
 */
#include "app/windows/picture_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "platform/qt/qt_surface.h"

namespace mazeling {

PictureView::PictureView(PictureBox& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::RefreshChanges() {
    const ChangedArea& changes = model_.Image.Changes();
    if (changes.whole) {
        repaint();
    } else if (!changes.blocks.empty()) {
        QRegion region;
        for (const Rect& block : changes.blocks) {
            region += QRect(block.x, block.y, block.width, block.height);
        }
        repaint(region);
    }
    model_.Image.ForgetChanges();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage image = ImageView(model_.Image);
    const QRegion& asked = event->region();
    // When the widget is wider than the image, say 320 against 300 pixels, the 20-pixel strip on
    // the right gets the background colour.
    for (const QRect& block : asked.subtracted(image.rect())) {
        painter.fillRect(block, QColor::fromRgb(model_.BackColor));
    }
    for (const QRect& block : asked.intersected(image.rect())) {
        painter.drawImage(block.topLeft(), image, block);
    }
}

}  // namespace mazeling
