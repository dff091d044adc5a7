#include <QPainterPath>
#include <QPolygonF>

#include "tools/assetgen/sheet_figures.h"

namespace mazeling::assetgen {

namespace {

// One outline for every ghost picture, so the bodies and the frightened body share a mask:
// a dome over straight sides and a hem of four points.
QPainterPath GhostOutline() {
    QPainterPath path;
    path.moveTo(3, 29);
    path.lineTo(3, 15);
    path.arcTo(QRectF(3, 2, 26, 26), 180, -180);
    path.lineTo(29, 29);
    const double tooth = 26.0 / 4;
    for (int i = 1; i <= 4; ++i) {
        path.lineTo(29 - tooth * (i - 0.5), 25);
        path.lineTo(29 - tooth * i, 29);
    }
    path.closeSubpath();
    return path;
}

// Eye whites and pupils, both turned the way the ghost moves.
void DrawEyes(QPainter& painter, int d) {
    const QPointF look = DirectionVector(d);
    for (const double centreX : {11.0, 21.0}) {
        const QPointF centre = QPointF(centreX, 13) + look * 1.5;
        painter.setBrush(QColor(250, 250, 255));
        painter.drawEllipse(centre, 4.0, 5.0);
        painter.setBrush(QColor(20, 40, 200));
        painter.drawEllipse(centre + look * 2.2, 2.0, 2.0);
    }
}

}  // namespace

QImage GhostBody(int d, QColor body) {
    QImage figure = NewFigure();
    QPainter painter(&figure);
    PrepareCrisp(painter);
    painter.setBrush(body);
    painter.drawPath(GhostOutline());
    DrawEyes(painter, d);
    return figure;
}

QImage FrightenedBody() {
    QImage figure = NewFigure();
    QPainter painter(&figure);
    PrepareCrisp(painter);
    painter.setBrush(QColor(40, 50, 235));
    painter.drawPath(GhostOutline());
    const QColor face(255, 200, 170);
    painter.setBrush(face);
    painter.drawRect(QRectF(10, 11, 4, 4));
    painter.drawRect(QRectF(18, 11, 4, 4));
    painter.setPen(QPen(face, 1.5));
    QPolygonF mouth;
    for (int i = 0; i <= 8; ++i) {
        mouth << QPointF(7 + 2.25 * i, i % 2 == 0 ? 21 : 19);
    }
    painter.drawPolyline(mouth);
    return figure;
}

QImage GhostEyes(int d) {
    QImage figure = NewFigure();
    QPainter painter(&figure);
    PrepareCrisp(painter);
    DrawEyes(painter, d);
    return figure;
}

}  // namespace mazeling::assetgen
