#include "platform/surface.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace mazeling {

namespace {

// The part of a block copy that lies inside both surfaces: its top-left corner on the
// destination and on the source, and its size. An empty block has a width or height of 0 or less.
struct ClippedBlock {
    int x, y;
    int sx, sy;
    int width, height;
};

ClippedBlock Clip(const Surface& dest, int x, int y, int w, int h, const Surface& src, int sx,
                  int sy) {
    const int left = std::max({0, -x, -sx});
    const int top = std::max({0, -y, -sy});
    const int right = std::min({w, dest.Width() - x, src.Width() - sx});
    const int bottom = std::min({h, dest.Height() - y, src.Height() - sy});
    return {x + left, y + top, sx + left, sy + top, right - left, bottom - top};
}

// Below -O3 the compiler vectorises only a loop whose count it knows to fill whole vectors, so a
// row goes in runs of a fixed length, then pixel by pixel for what is left. The two pointers never
// overlap: the source and the destination are different surfaces.
constexpr int kRun = 8;

template <typename Op>
void CombineRow(Pixel* __restrict out, const Pixel* __restrict in, int count, Op op) {
    int i = 0;
    for (; i + kRun <= count; i += kRun) {
        for (int k = 0; k < kRun; ++k) {
            out[i + k] = op(out[i + k], in[i + k]);
        }
    }
    for (; i < count; ++i) {
        out[i] = op(out[i], in[i]);
    }
}

// Combines the block row by row from its first pixel on each image; an image's width is the
// step from one of its rows to the next.
template <typename Op>
void CombineBlock(Pixel* out, int outWidth, const Pixel* in, int inWidth, const ClippedBlock& block,
                  Op op) {
    for (int row = 0; row < block.height; ++row) {
        CombineRow(out + std::size_t(row) * std::size_t(outWidth),
                   in + std::size_t(row) * std::size_t(inWidth), block.width, op);
    }
}

// A frame draws a handful of blocks; drawing that goes on for long without a refresh is shown as
// a whole instead of being kept block by block.
constexpr std::size_t kMostBlocks = 64;

}  // namespace

Surface::Surface(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {}

Surface::Surface(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(pixels_.size() == std::size_t(width) * std::size_t(height));
}

void Surface::Set(int x, int y, Pixel p) {
    pixels_[Index(x, y)] = p;
    RecordChange(x, y, 1, 1);
}

void Surface::Fill(Pixel p) {
    pixels_.assign(pixels_.size(), p);
    RecordWholeChange();
}

void Surface::TrackChanges(bool track) {
    tracksChanges_ = track;
    ForgetChanges();
}

void Surface::RecordChange(int x, int y, int w, int h) {
    if (!tracksChanges_ || changes_.whole || w <= 0 || h <= 0) {
        return;
    }
    const Rect block{x, y, w, h};
    // A masked sprite draws its mask and then its picture into the same block.
    if (!changes_.blocks.empty() && changes_.blocks.back() == block) {
        return;
    }
    if (changes_.blocks.size() == kMostBlocks) {
        RecordWholeChange();
        return;
    }
    changes_.blocks.push_back(block);
}

void Surface::RecordWholeChange() {
    if (tracksChanges_) {
        changes_.whole = true;
        changes_.blocks.clear();
    }
}

void Surface::ForgetChanges() {
    changes_.whole = false;
    changes_.blocks.clear();
}

void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    assert(&dest != &src);
    const ClippedBlock block = Clip(dest, x, y, w, h, src, sx, sy);
    if (block.width <= 0 || block.height <= 0) {
        return;
    }
    dest.RecordChange(block.x, block.y, block.width, block.height);
    Pixel* const out = dest.pixels_.data() + dest.Index(block.x, block.y);
    const Pixel* const in = src.pixels_.data() + src.Index(block.sx, block.sy);
    const auto combine = [&](auto pixelOp) {
        CombineBlock(out, dest.width_, in, src.width_, block, pixelOp);
    };
    switch (op) {
        case RasterOp::SRCCOPY:
            combine([](Pixel, Pixel s) { return s; });
            break;
        case RasterOp::SRCAND:
            combine([](Pixel d, Pixel s) { return d & s; });
            break;
        case RasterOp::SRCPAINT:
            combine([](Pixel d, Pixel s) { return d | s; });
            break;
    }
}

}  // namespace mazeling
