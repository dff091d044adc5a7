#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace mazeling::assetgen {

// A figure is drawn on a transparent 32 x 32 canvas without antialiasing, so every pixel is
// either fully part of it or not at all; the sheet's image and mask are both taken from that
// one drawing and can never disagree.
QImage NewFigure();
// A painter for a figure: no antialiasing, no outline unless one is set.
void PrepareCrisp(QPainter& painter);

// Writes the figure in colour on black at (x, y) of the sheet.
void PutImage(QImage& sheet, const QImage& figure, int x, int y);
// Writes the figure's mask at (x, y): black where it is opaque, white elsewhere.
void PutMask(QImage& sheet, const QImage& figure, int x, int y);

// Direction codes as the sheet's rows use them: 0 up, 1 down, 2 left, 3 right.
QPointF DirectionVector(int d);

// The figures of the sheet.
QImage GhostBody(int d, QColor body);
QImage FrightenedBody();
QImage GhostEyes(int d);
QImage HeroFigure(int d, int frame);
// The bonus item of a level that has a cell of its own (levels 1 to 8 and 10 to 12).
QImage BonusItem(int level);

}  // namespace mazeling::assetgen
