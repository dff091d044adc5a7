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

    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// Where an image has changed since its changes were last shown: all of it, or the blocks drawn
// into it, in the order they were drawn.
struct ChangedArea {
    bool whole = false;
    std::vector<Rect> blocks;
};

enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT };

class Surface;

// Copies a w x h block from (sx, sy) of src to (x, y) of dest. Only pixels that lie inside
// both surfaces take part; the rest of dest is left as it was. dest and src are two different
// surfaces: the game never copies within one picture, and the copy loops rely on it.
void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// The persistent image of a picture box: 32-bit pixels, row by row from the top-left corner.
// Its pixels change only through Set, Fill and BitBlt, which note what they change while the
// image tracks changes: a window that shows the image repaints no more than has changed since
// its last refresh, and so must never miss a write.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = kBlack);
    // An image of the given pixels, row by row; there must be width x height of them.
    Surface(int width, int height, std::vector<Pixel> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Every pixel, row by row, for showing or comparing the image.
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    void Set(int x, int y, Pixel p);
    void Fill(Pixel p);

    // Starts or stops tracking, with nothing changed yet.
    void TrackChanges(bool track);
    bool TracksChanges() const { return tracksChanges_; }
    // What has changed since the changes were last forgotten.
    const ChangedArea& Changes() const { return changes_; }
    // All of the image is to be shown again, as after a new background around it.
    void RecordWholeChange();
    // The changes have been shown.
    void ForgetChanges();

    // Two images are equal by their pixels, whatever changes either has tracked.
    bool operator==(const Surface& other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    friend void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx,
                       int sy, RasterOp op);

    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + x; }
    // A block drawn into the image; empty blocks are left out.
    void RecordChange(int x, int y, int w, int h);

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    bool tracksChanges_ = false;
    ChangedArea changes_;
};

}  // namespace mazeling
