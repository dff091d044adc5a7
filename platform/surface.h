#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mazeling {

// One pixel as 0x00RRGGBB; the top byte is always 0 so raster operations never disturb it.
using Pixel = uint32_t;

constexpr Pixel Rgb(int red, int green, int blue) {
    return (Pixel(red & 0xFF) << 16) | (Pixel(green & 0xFF) << 8) | Pixel(blue & 0xFF);
}
constexpr int RedOf(Pixel p) {
    return int(p >> 16) & 0xFF;
}
constexpr int GreenOf(Pixel p) {
    return int(p >> 8) & 0xFF;
}
constexpr int BlueOf(Pixel p) {
    return int(p) & 0xFF;
}

constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kYellow = Rgb(255, 255, 0);

// The persistent image of a picture box: 32-bit pixels, row by row from the top-left corner.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Surface() = default;
    Surface(int w, int h, Pixel fill = kBlack)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void Fill(Pixel p) { pixels.assign(pixels.size(), p); }

    bool operator==(const Surface&) const = default;
};

enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT };

// Copies a w x h block from (sx, sy) of src to (x, y) of dest. Only pixels that lie inside
// both surfaces take part; the rest of dest is left as it was. dest and src are two different
// surfaces: the game never copies within one picture, and the copy loops rely on it.
void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

}  // namespace mazeling
