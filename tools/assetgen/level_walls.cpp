#include "tools/assetgen/level_walls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mazeling::assetgen {

namespace {

// Gap between the floor and the outline, the corner radius and the outline's width, in pixels.
// Gap + radius stays below half a cell, so even a lone wall cell keeps a core to grow from.
constexpr double kGap = 2.0;
constexpr double kRadius = 5.0;
constexpr double kOutline = 2.5;

double DistanceToRect(double x, double y, double left, double top, double size) {
    const double dx = std::max({left - x, 0.0, x - (left + size)});
    const double dy = std::max({top - y, 0.0, y - (top + size)});
    return std::hypot(dx, dy);
}

// Distance from a pixel's centre to the nearest floor cell (only the cells around it matter).
double DistanceToFloor(const WallMask& mask, int cellSize, int x, int y) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const int c = x / cellSize;
    const int r = y / cellSize;
    double best = cellSize;
    for (int j = r - 1; j <= r + 1; ++j) {
        for (int i = c - 1; i <= c + 1; ++i) {
            if (!mask.IsSolid(i, j)) {
                best = std::min(best, DistanceToRect(px, py, i * cellSize, j * cellSize, cellSize));
            }
        }
    }
    return best;
}

// Distance from a pixel to the nearest core pixel, or more than reach when none is that near.
double DistanceToCore(const std::vector<uint8_t>& core, int width, int height, int x, int y,
                      int reach) {
    if (core[std::size_t(y) * width + x]) {
        return 0.0;
    }
    int best = (reach + 1) * (reach + 1);
    const int left = std::max(0, x - reach);
    const int right = std::min(width - 1, x + reach);
    for (int j = std::max(0, y - reach); j <= std::min(height - 1, y + reach); ++j) {
        const uint8_t* row = core.data() + std::size_t(j) * width;
        for (int i = left; i <= right; ++i) {
            const int d = (i - x) * (i - x) + (j - y) * (j - y);
            if (row[i] && d < best) {
                best = d;
            }
        }
    }
    return std::sqrt(double(best));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto channel = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

}  // namespace

bool WallMask::IsSolid(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return true;
    }
    return solid[std::size_t(row) * columns + column];
}

void DrawWalls(QImage& image, const WallMask& mask, int cellSize, const WallColors& colors) {
    const int width = image.width();
    const int height = image.height();
    // The core: wall pixels far enough from the floor to carry a rounded edge around them.
    std::vector<uint8_t> core(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            core[std::size_t(y) * width + x] =
                mask.IsSolid(x / cellSize, y / cellSize) &&
                DistanceToFloor(mask, cellSize, x, y) >= kGap + kRadius;
        }
    }
    const int reach = int(std::ceil(kRadius)) + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!mask.IsSolid(x / cellSize, y / cellSize)) {
                continue;
            }
            const double toCore = DistanceToCore(core, width, height, x, y, reach);
            const double coverage = std::clamp(kRadius + 0.5 - toCore, 0.0, 1.0);
            if (coverage <= 0.0) {
                continue;
            }
            const double band = kOutline / 2.0;
            const double onOutline =
                std::clamp(band + 0.5 - std::abs(toCore - (kRadius - band)), 0.0, 1.0);
            const QColor wall = Mix(colors.fill, colors.outline, onOutline);
            image.setPixelColor(x, y, Mix(image.pixelColor(x, y), wall, coverage));
        }
    }
}

}  // namespace mazeling::assetgen
