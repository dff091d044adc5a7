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

// A block of pixels: its top-left corner and its size.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// Where an image has changed since its changes were last shown: all of it, or the blocks drawn
// into it, in the order they were drawn.
struct ChangedArea {
    bool whole = false;
    std::vector<Rect> blocks;
};

// The persistent image of a picture box: 32-bit pixels, row by row from the top-left corner.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    // Kept only while tracksChanges is set: a window that shows the image then repaints no more
    // than has changed since its last refresh.
    bool tracksChanges = false;
    ChangedArea changes;

    Surface() = default;
    Surface(int w, int h, Pixel fill = kBlack)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void Fill(Pixel p) {
        pixels.assign(pixels.size(), p);
        RecordWholeChange();
    }

    // Starts or stops tracking, with nothing changed yet.
    void TrackChanges(bool track);
    // A block drawn into the image; empty blocks are left out.
    void RecordChange(int x, int y, int w, int h);
    void RecordWholeChange();
    // The changes have been shown.
    void ForgetChanges();

    // Two images are equal by their pixels, whatever changes either has tracked.
    bool operator==(const Surface& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT };

// Copies a w x h block from (sx, sy) of src to (x, y) of dest. Only pixels that lie inside
// both surfaces take part; the rest of dest is left as it was. dest and src are two different
// surfaces: the game never copies within one picture, and the copy loops rely on it.
void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

}  // namespace mazeling
