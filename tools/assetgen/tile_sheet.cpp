#include <QColor>
#include <QImage>
#include <QPainter>

#include "engine/tile_sheet.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/save.h"
#include "tools/assetgen/sheet_figures.h"

namespace mazeling::assetgen {

namespace {

// The four ghosts' body colours, ghost 1 first.
const QColor kGhostColors[4] = {QColor(255, 40, 40), QColor(40, 220, 90), QColor(200, 90, 255),
                                QColor(255, 160, 30)};

// The level whose bonus cell coincides with the dot and pill tiles.
constexpr int kSharedLevel = 9;
constexpr int kLastOwnCellLevel = 12;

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

void DrawGhosts(QImage& sheet) {
    for (int d = 0; d < 4; ++d) {
        const int y = tiles::GhostY(d);
        for (int n = 1; n <= 4; ++n) {
            PutImage(sheet, GhostBody(d, kGhostColors[n - 1]), tiles::GhostX(n), y);
        }
        PutImage(sheet, FrightenedBody(), tiles::kFrightenedX, y);
        PutImage(sheet, GhostEyes(d), tiles::kEyesX, y);
        // Every body shares the one outline, so ghost 1's body stands for all five.
        PutMask(sheet, GhostBody(d, kGhostColors[0]), tiles::kGhostMaskX, y);
        PutMask(sheet, GhostEyes(d), tiles::kEyesMaskX, y);
    }
}

void DrawHero(QImage& sheet) {
    for (int d = 0; d < 4; ++d) {
        for (int f = 0; f < 4; ++f) {
            const QImage hero = HeroFigure(d, f);
            PutImage(sheet, hero, tiles::HeroX(d), tiles::HeroY(f));
            PutMask(sheet, hero, tiles::HeroX(d) + tiles::kMaskOffsetX, tiles::HeroY(f));
        }
    }
}

// The level-9 cell shows the dot and pill tiles with their masks beneath them: two balls over a
// white block with a hole that fits each. Its mask makes exactly that picture opaque, so the
// item shows whole wherever the level picture lies under it.
void DrawSharedBonusMask(QImage& sheet) {
    const int x = tiles::BonusX(kSharedLevel);
    const int y = tiles::BonusY(kSharedLevel);
    QImage figure = NewFigure();
    for (int row = 0; row < tiles::kSpriteSize; ++row) {
        for (int col = 0; col < tiles::kSpriteSize; ++col) {
            if ((sheet.pixel(x + col, y + row) & 0xFFFFFF) != 0) {
                figure.setPixel(col, row, qRgb(0, 0, 0));
            }
        }
    }
    PutMask(sheet, figure, x + tiles::kMaskOffsetX, y);
}

void DrawBonusItems(QImage& sheet) {
    for (int level = 1; level <= kLastOwnCellLevel; ++level) {
        if (level == kSharedLevel) {
            continue;
        }
        const QImage item = BonusItem(level);
        PutImage(sheet, item, tiles::BonusX(level), tiles::BonusY(level));
        PutMask(sheet, item, tiles::BonusX(level) + tiles::kMaskOffsetX, tiles::BonusY(level));
    }
}

}  // namespace

void WriteTileSheet(const std::string& folder) {
    QImage sheet(tiles::kSheetWidth, tiles::kSheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    DrawGhosts(sheet);
    DrawHero(sheet);
    DrawBonusItems(sheet);
    const QColor itemColor(255, 200, 170);
    DrawRoundTile(sheet, tiles::kDotX, tiles::kDotY, tiles::kDotMaskX, tiles::kDotMaskY, 2.0,
                  itemColor);
    DrawRoundTile(sheet, tiles::kPillX, tiles::kPillY, tiles::kPillMaskX, tiles::kPillMaskY, 6.0,
                  itemColor);
    DrawSharedBonusMask(sheet);
    SaveImage(sheet, folder + "/bolmopics.bmp", "BMP");
}

}  // namespace mazeling::assetgen
