#include <QColor>
#include <QImage>
#include <QPainter>
#include <array>
#include <string>

#include "engine/layouts.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/level_walls.h"
#include "tools/assetgen/save.h"

namespace mazeling::assetgen {

namespace {

// The ghost-house door: the middle of the house's top wall, where the ghosts come out.
constexpr int kDoorRow = 12;
constexpr int kDoorLeft = 13;
constexpr int kDoorRight = 14;

bool IsDoor(int c, int r) {
    return r == kDoorRow && c >= kDoorLeft && c <= kDoorRight;
}

// One outline colour per maze of a cycle of five; the fill is a dim shade of it, dark enough to
// let the outlines stand out.
QColor OutlineOf(int m) {
    static const std::array<QColor, 5> kOutlines = {
        QColor(48, 72, 255),   // blue
        QColor(255, 96, 176),  // pink
        QColor(40, 200, 255),  // cyan
        QColor(255, 150, 40),  // orange
        QColor(70, 220, 90),   // green
    };
    return kOutlines[(m - 1) % kOutlines.size()];
}

WallColors ColorsOf(int m) {
    const QColor outline = OutlineOf(m);
    return {outline, QColor(outline.red() / 5, outline.green() / 5, outline.blue() / 5)};
}

// The door cells count as floor here, so the walls beside them end in rounded caps.
WallMask MaskOf(const Layout& layout) {
    WallMask mask{kBoardColumns, kBoardRows, {}};
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            mask.solid.push_back(layout[r][c] == 'W' && !IsDoor(c, r));
        }
    }
    return mask;
}

void DrawDoor(QImage& image, const WallColors& colors) {
    QPainter painter(&image);
    const int top = kDoorRow * kCellSize + kCellSize / 2 - 2;
    painter.fillRect(kDoorLeft * kCellSize, top, (kDoorRight - kDoorLeft + 1) * kCellSize, 4,
                     colors.outline.lighter(130));
}

QImage DrawLevel(int m) {
    QImage image(kBoardColumns * kCellSize, kBoardRows * kCellSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    const WallColors colors = ColorsOf(m);
    DrawWalls(image, MaskOf(LayoutNumber(m)), kCellSize, colors);
    DrawDoor(image, colors);
    return image;
}

}  // namespace

void WriteLevelPictures(const std::string& folder) {
    for (int m = 1; m <= kLayoutCount; ++m) {
        SaveImage(DrawLevel(m), folder + "/" + std::to_string(m) + ".JPG", "JPG", 95);
    }
}

}  // namespace mazeling::assetgen
