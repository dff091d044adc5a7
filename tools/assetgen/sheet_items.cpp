/*
 * Draws each level's bonus item into a 32 x 32 figure. BonusItem looks up the level in a map of
 * drawing functions, which is built once on first use, and hands that function a crisp painter on
 * a fresh transparent canvas. Each function paints its shapes in a fixed order, and later shapes
 * cover earlier ones, so the order of calls shapes the picture. Levels that are missing from the
 * map, such as 9, 0 or anything above 12, make map::at throw std::out_of_range.
 */
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <map>

#include "tools/assetgen/sheet_figures.h"

namespace mazeling::assetgen {

namespace {

const QColor kStem(120, 70, 20);
const QColor kLeaf(40, 190, 60);
const QColor kShine(255, 255, 255);

// A fruit's stalk standing at the top of it, with a leaf to its right.
void StalkAndLeaf(QPainter& p, QRectF stalk, QPointF leaf) {
    // The stalk is painted before the leaf, so where they overlap the leaf lies on top.
    p.setBrush(kStem);
    p.drawRect(stalk);
    p.setBrush(kLeaf);
    p.drawEllipse(leaf, 4.0, 2.0);
}

void Cherries(QPainter& p) {
    p.setPen(QPen(kStem, 2));
    p.drawLine(QPointF(10, 20), QPointF(20, 6));
    p.drawLine(QPointF(22, 22), QPointF(20, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    p.drawEllipse(QPointF(24, 7), 4.0, 2.0);
    p.setBrush(QColor(230, 20, 40));
    p.drawEllipse(QPointF(10, 22), 6.0, 6.0);
    p.drawEllipse(QPointF(22, 24), 6.0, 6.0);
    p.setBrush(kShine);
    p.drawRect(QRectF(7, 19, 2, 2));
    p.drawRect(QRectF(19, 21, 2, 2));
}

void Banana(QPainter& p) {
    QPainterPath path;
    // The two curves make a crescent: the outer curve runs from (5, 8) down to the tip at (28,
    // 22), and the inner curve comes back to (10, 7), close to the start.
    path.moveTo(5, 8);
    path.cubicTo(4, 24, 18, 30, 28, 22);
    path.cubicTo(18, 24, 10, 18, 10, 7);
    path.closeSubpath();
    p.setBrush(QColor(255, 225, 40));
    p.drawPath(path);
    p.setBrush(kStem);
    p.drawRect(QRectF(5, 4, 5, 4));
    // Two small stem-coloured blocks cap the crescent, one at the top end and one at the tip.
    p.drawRect(QRectF(26, 21, 3, 3));
}

void Orange(QPainter& p) {
    p.setBrush(QColor(255, 140, 0));
    p.drawEllipse(QPointF(16, 18), 12.0, 12.0);
    p.setBrush(QColor(210, 100, 0));
    for (const QPointF& pit :
         {QPointF(11, 15), QPointF(20, 22), QPointF(13, 24), QPointF(22, 14)}) {
        // Each pit is a single 1 x 1 pixel on the peel.
        p.drawRect(QRectF(pit, QSizeF(1, 1)));
    }
    StalkAndLeaf(p, QRectF(15, 4, 2, 4), QPointF(20, 6));
    p.setBrush(QColor(255, 210, 140));
    // The pale highlight is painted last, so it sits above the peel.
    p.drawRect(QRectF(9, 11, 3, 2));
}

void Apple(QPainter& p) {
    p.setBrush(QColor(220, 20, 30));
    // Two overlapping ellipses whose centres are 10 pixels apart leave a notch at the top where
    // the stalk stands.
    p.drawEllipse(QPointF(11, 18), 8.0, 10.0);
    p.drawEllipse(QPointF(21, 18), 8.0, 10.0);
    StalkAndLeaf(p, QRectF(15, 3, 2, 6), QPointF(21, 6));
    p.setBrush(kShine);
    p.drawRect(QRectF(8, 12, 2, 4));
}

void Grapes(QPainter& p) {
    // The stalk is drawn first, so the top berries cover its lower end.
    StalkAndLeaf(p, QRectF(15, 2, 2, 6), QPointF(21, 5));
    const QPointF berries[] = {{9, 11}, {16, 11}, {23, 11}, {12, 17}, {20, 17},
                               {9, 22}, {16, 22}, {23, 22}, {16, 28}, {12, 26}};
    for (const QPointF& berry : berries) {
        p.setBrush(QColor(150, 40, 200));
        p.drawEllipse(berry, 3.5, 3.5);
        p.setBrush(QColor(220, 160, 255));
        // The highlight sits 2 pixels up and left of each berry's centre; it is painted inside the
        // loop, so a later berry can cover an earlier berry's highlight.
        p.drawRect(QRectF(berry - QPointF(2, 2), QSizeF(1, 1)));
    }
}

void Pear(QPainter& p) {
    p.setBrush(QColor(170, 220, 40));
    p.drawEllipse(QPointF(16, 13), 6.0, 7.0);
    p.drawEllipse(QPointF(16, 21), 10.0, 9.0);
    StalkAndLeaf(p, QRectF(15, 2, 2, 5), QPointF(21, 5));
    p.setBrush(QColor(240, 255, 160));
    p.drawRect(QRectF(10, 18, 2, 4));
}

void Watermelon(QPainter& p) {
    // The disc's centre is at y = -6 + 30 / 2 = 9. A chord that starts at 180 degrees and sweeps
    // 180 degrees counter-clockwise fills the lower half below that line, which gives the slice
    // shape.
    const QRectF disc(2, -6, 28, 30);
    p.setBrush(QColor(30, 150, 40));
    p.drawChord(disc, 180 * 16, 180 * 16);
    p.setBrush(QColor(235, 255, 220));
    // Each inset of 2 pixels shrinks the half-disc, so the green rind, then a pale band, then the
    // red flesh show as nested crescents.
    p.drawChord(disc.adjusted(2, 2, -2, -2), 180 * 16, 180 * 16);
    p.setBrush(QColor(250, 50, 70));
    p.drawChord(disc.adjusted(4, 4, -4, -4), 180 * 16, 180 * 16);
    p.setBrush(QColor(20, 10, 10));
    for (const QPointF& seed :
         {QPointF(10, 12), QPointF(16, 16), QPointF(22, 12), QPointF(13, 18), QPointF(19, 18)}) {
        p.drawRect(QRectF(seed, QSizeF(2, 2)));
    }
}

void IceCream(QPainter& p) {
    const QPolygonF cone({QPointF(8, 15), QPointF(24, 15), QPointF(16, 31)});
    p.setBrush(QColor(225, 165, 80));
    p.drawPolygon(cone);
    p.setPen(QPen(QColor(170, 110, 40), 1));
    p.drawLine(QPointF(11, 16), QPointF(19, 27));
    p.drawLine(QPointF(21, 16), QPointF(13, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 200));
    // The scoop is drawn after the cone, so it overlaps the cone's top edge.
    p.drawEllipse(QPointF(16, 12), 9.0, 7.0);
    p.setBrush(QColor(230, 20, 40));
    p.drawEllipse(QPointF(16, 4), 3.0, 3.0);
}

void Carrot(QPainter& p) {
    const QPolygonF root({QPointF(9, 10), QPointF(23, 10), QPointF(16, 31)});
    p.setBrush(QColor(255, 120, 20));
    p.drawPolygon(root);
    p.setPen(QPen(QColor(200, 80, 0), 1));
    p.drawLine(QPointF(12, 15), QPointF(16, 15));
    p.drawLine(QPointF(16, 21), QPointF(19, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    // The three leaf triangles all start at the root's top edge, y = 10, and fan out left, up and
    // right.
    p.drawPolygon(QPolygonF({QPointF(16, 10), QPointF(9, 1), QPointF(14, 10)}));
    p.drawPolygon(QPolygonF({QPointF(15, 10), QPointF(16, 0), QPointF(18, 10)}));
    p.drawPolygon(QPolygonF({QPointF(17, 10), QPointF(24, 2), QPointF(20, 10)}));
}

void Lollipop(QPainter& p) {
    p.setBrush(QColor(240, 240, 240));
    // The stick is painted first, so the candy covers its upper end.
    p.drawRect(QRectF(15, 18, 2, 13));
    const QColor rings[] = {QColor(240, 30, 120), QColor(255, 255, 255), QColor(240, 30, 120),
                            QColor(255, 255, 255), QColor(240, 30, 120)};
    double radius = 10;
    for (const QColor& ring : rings) {
        p.setBrush(ring);
        // The radius goes 10, 8, 6, 4, 2, and each smaller disc covers the centre of the last,
        // which leaves alternating rings of pink and white.
        p.drawEllipse(QPointF(16, 11), radius, radius);
        radius -= 2;
    }
}

void Crown(QPainter& p) {
    p.setBrush(QColor(255, 200, 20));
    p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(3, 9), QPointF(10, 17), QPointF(16, 5),
                             QPointF(22, 17), QPointF(29, 9), QPointF(29, 26)}));
    p.setBrush(QColor(200, 140, 0));
    // The darker band is painted over the bottom of the crown's body.
    p.drawRect(QRectF(3, 23, 27, 4));
    p.setBrush(QColor(230, 20, 40));
    p.drawEllipse(QPointF(16, 18), 2.5, 2.5);
    p.setBrush(QColor(40, 200, 255));
    p.drawRect(QRectF(8, 20, 2, 2));
    p.drawRect(QRectF(22, 20, 2, 2));
}

}  // namespace

QImage BonusItem(int level) {
    // Static, so the map is built on the first call only. Level 9 is absent because its cell is
    // handled separately.
    static const std::map<int, std::function<void(QPainter&)>> kItems = {
        {1, Cherries},   {2, Banana},   {3, Orange},  {4, Apple},     {5, Grapes}, {6, Pear},
        {7, Watermelon}, {8, IceCream}, {10, Carrot}, {11, Lollipop}, {12, Crown}};
    QImage figure = NewFigure();
    QPainter painter(&figure);
    PrepareCrisp(painter);
    // at() throws for any level that has no entry, so a bad level fails loudly rather than
    // returning an empty figure.
    kItems.at(level)(painter);
    return figure;
}

}  // namespace mazeling::assetgen
