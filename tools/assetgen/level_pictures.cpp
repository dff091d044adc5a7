#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "engine/layouts.h"
#include "tools/assetgen/assets.h"
#include "tools/assetgen/save.h"

namespace mazeling::assetgen {

namespace {

bool IsWall(const Layout& layout, int c, int r) {
    return OnBoard(c, r) && layout[r][c] == 'W';
}

QImage DrawLevel(const Layout& layout) {
    QImage image(kBoardColumns * kCellSize, kBoardRows * kCellSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            if (IsWall(layout, c, r)) {
                painter.fillRect(c * kCellSize, r * kCellSize, kCellSize, kCellSize,
                                 QColor(24, 40, 160));
            }
        }
    }
    return image;
}

}  // namespace

void WriteLevelPictures(const std::string& folder) {
    for (int m = 1; m <= kLayoutCount; ++m) {
        SaveImage(DrawLevel(LayoutNumber(m)), folder + "/" + std::to_string(m) + ".JPG", "JPG",
                  95);
    }
}

}  // namespace mazeling::assetgen
