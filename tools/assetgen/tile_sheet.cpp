#include <QColor>
#include <QImage>
#include <QPainter>

#include "engine/tile_sheet.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/save.h"

namespace mazeling::assetgen {

namespace {

// A filled circle as an image (colour on black) and its mask (black on white).
void DrawRoundTile(QImage& sheet, int imageX, int imageY, int maskX, int maskY, double radius,
                   QColor color) {
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF circle(8 - radius, 8 - radius, 2 * radius, 2 * radius);
    painter.fillRect(maskX, maskY, tiles::kTileSize, tiles::kTileSize, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(circle.translated(maskX, maskY));
    painter.setBrush(color);
    painter.drawEllipse(circle.translated(imageX, imageY));
}

}  // namespace

void WriteTileSheet(const std::string& folder) {
    QImage sheet(tiles::kSheetWidth, tiles::kSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const QColor itemColor(255, 200, 170);
    DrawRoundTile(sheet, tiles::kDotX, tiles::kDotY, tiles::kDotMaskX, tiles::kDotMaskY, 2.0,
                  itemColor);
    DrawRoundTile(sheet, tiles::kPillX, tiles::kPillY, tiles::kPillMaskX, tiles::kPillMaskY, 6.0,
                  itemColor);
    SaveImage(sheet, folder + "/bolmopics.bmp", "BMP");
}

}  // namespace mazeling::assetgen
