#include "tools/assetgen/sheet_figures.h"

namespace mazeling::assetgen {

namespace {

// Half the mouth's opening in degrees, from frame 0 (shut) to frame 3 (wide open).
constexpr double kMouthHalfAngle[4] = {0, 16, 32, 50};

// The angle the hero faces, counter-clockwise from the right as the painter counts.
double FacingAngle(int d) {
    constexpr double kAngles[4] = {90, 270, 180, 0};
    return kAngles[d];
}

}  // namespace

QImage HeroFigure(int d, int frame) {
    QImage figure = NewFigure();
    QPainter painter(&figure);
    PrepareCrisp(painter);
    painter.setBrush(QColor(255, 232, 24));
    const QRectF body(3, 3, 26, 26);
    const double half = kMouthHalfAngle[frame];
    if (half == 0) {
        painter.drawEllipse(body);
    } else {
        const double start = FacingAngle(d) + half;
        painter.drawPie(body, int(start * 16), int((360 - 2 * half) * 16));
    }
    return figure;
}

}  // namespace mazeling::assetgen
