#include "app/windows/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>
#include <QStyle>
#include <cmath>

namespace mazeling {

namespace {

constexpr int kSmallestOutlinedGlyphs = 64;
constexpr qreal kEmboldening = 1.0 / 24;

// fontconfig does not search the folder the clones are installed in. The Tahoma clone's bold
// face is left out on purpose: its strokes have regular weight, so bold captions would not look
// bold. Without it the font engine emboldens the regular face, keeping its advances.
const char* const kFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

}  // namespace

void RegisterLabelFonts() {
    static const bool registered = [] {
        for (const char* file : kFontFiles) {
            QFontDatabase::addApplicationFont(file);
        }
        return true;
    }();
    (void)registered;
}

int PixelsForPoints(double points) {
    return int(std::lround(points * 96.0 / 72.0));
}

bool NeedsDrawnBold(const QFont& font) {
    const QFontInfo face(font);
    return font.bold() && face.pixelSize() >= kSmallestOutlinedGlyphs &&
           QFontDatabase::weight(face.family(), face.styleName()) < QFont::DemiBold;
}

void DrawBoldText(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QFont& font,
                  const QString& text) {
    const QFontMetrics metrics(font);
    const QRect line = QStyle::alignedRect(
        Qt::LeftToRight, alignment, QSize(metrics.horizontalAdvance(text), metrics.height()), box);
    QPainterPath outline;
    outline.addText(QPointF(line.left(), line.top() + metrics.ascent()), font, text);
    const QColor color = painter.pen().color();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, color);
    painter.strokePath(outline, QPen(color, font.pixelSize() * kEmboldening, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
}

QFont LabelFont(double points, bool bold, const QString& family) {
    RegisterLabelFonts();
    QFont font;
    font.setFamilies(QStringList{family, "DejaVu Sans"});
    font.setPixelSize(PixelsForPoints(points));
    font.setBold(bold);
    return font;
}

}  // namespace mazeling
