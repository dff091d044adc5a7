#pragma once

#include <QColor>
#include <QImage>
#include <vector>

namespace mazeling::assetgen {

// Which cells of a board are solid wall, row by row; cells outside the board count as wall, so
// the board's own edge gets no outline.
struct WallMask {
    int columns = 0;
    int rows = 0;
    std::vector<bool> solid;

    bool IsSolid(int column, int row) const;
};

struct WallColors {
    QColor outline;
    QColor fill;
};

// Draws the walls as rounded blocks, a bright outline around a darker fill, kept a few pixels
// inside the wall cells so the floor cells stay black. Every wall cell gets fill at its centre.
void DrawWalls(QImage& image, const WallMask& mask, int cellSize, const WallColors& colors);

}  // namespace mazeling::assetgen
