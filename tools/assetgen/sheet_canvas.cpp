/*
 * Provides the shared canvas and copying helpers that every sheet figure uses. A figure is drawn
 * on a transparent canvas from NewFigure with a painter set up by PrepareCrisp. PutImage and
 * PutMask then turn that one drawing into the sheet's colour cell and its matching black-on-white
 * mask cell. Both read opacity through the same 128-alpha threshold, so a pixel is shown in the
 * image exactly where the mask marks it.
 */
#include "tools/assetgen/sheet_figures.h"

#include "engine/tile_sheet.h"

namespace mazeling::assetgen {

namespace {

// This is the single split between figure and background for both PutImage and PutMask; crisp
// drawing leaves alpha at 0 or 255 almost everywhere, so the threshold only settles stray edge
// pixels.
bool Opaque(QRgb pixel) {
    return qAlpha(pixel) >= 128;
}

}  // namespace

QImage NewFigure() {
    QImage figure(tiles::kSpriteSize, tiles::kSpriteSize, QImage::Format_ARGB32);
    figure.fill(Qt::transparent);
    return figure;
}

void PrepareCrisp(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
}

void PutImage(QImage& sheet, const QImage& figure, int x, int y) {
    for (int row = 0; row < figure.height(); ++row) {
        for (int col = 0; col < figure.width(); ++col) {
            const QRgb pixel = figure.pixel(col, row);
            // OR-ing in 0xFF000000 forces full alpha on an opaque pixel, and a transparent one
            // becomes black, the sheet's background.
            sheet.setPixel(x + col, y + row, Opaque(pixel) ? (pixel | 0xFF000000u) : qRgb(0, 0, 0));
        }
    }
}

void PutMask(QImage& sheet, const QImage& figure, int x, int y) {
    for (int row = 0; row < figure.height(); ++row) {
        for (int col = 0; col < figure.width(); ++col) {
            const bool opaque = Opaque(figure.pixel(col, row));
            sheet.setPixel(x + col, y + row, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

// Screen y grows downward, so up is (0, -1); code 3 and any code outside 0..3 fall to the default
// and give right.
QPointF DirectionVector(int d) {
    switch (d) {
        case 0:
            return {0, -1};
        case 1:
            return {0, 1};
        case 2:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

}  // namespace mazeling::assetgen
