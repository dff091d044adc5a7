#include "platform/surface.h"

#include <algorithm>
#include <cassert>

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
    const int right = std::min({w, dest.width - x, src.width - sx});
    const int bottom = std::min({h, dest.height - y, src.height - sy});
    return {x + left, y + top, sx + left, sy + top, right - left, bottom - top};
}

// The pixel at (x, y) as the start of the rest of its row, writable on a writable surface.
template <typename AnySurface>
auto RowStart(AnySurface& s, int x, int y) {
    return s.pixels.data() + std::size_t(y) * std::size_t(s.width) + std::size_t(x);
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

template <typename Op>
void CombineBlock(Surface& dest, const Surface& src, const ClippedBlock& block, Op op) {
    for (int row = 0; row < block.height; ++row) {
        CombineRow(RowStart(dest, block.x, block.y + row), RowStart(src, block.sx, block.sy + row),
                   block.width, op);
    }
}

// A frame draws a handful of blocks; drawing that goes on for long without a refresh is shown as
// a whole instead of being kept block by block.
constexpr std::size_t kMostBlocks = 64;

}  // namespace

void Surface::TrackChanges(bool track) {
    tracksChanges = track;
    ForgetChanges();
}

void Surface::RecordChange(int x, int y, int w, int h) {
    if (!tracksChanges || changes.whole || w <= 0 || h <= 0) {
        return;
    }
    const Rect block{x, y, w, h};
    // A masked sprite draws its mask and then its picture into the same block.
    if (!changes.blocks.empty() && changes.blocks.back() == block) {
        return;
    }
    if (changes.blocks.size() == kMostBlocks) {
        RecordWholeChange();
        return;
    }
    changes.blocks.push_back(block);
}

void Surface::RecordWholeChange() {
    if (tracksChanges) {
        changes.whole = true;
        changes.blocks.clear();
    }
}

void Surface::ForgetChanges() {
    changes.whole = false;
    changes.blocks.clear();
}

void BitBlt(Surface& dest, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    assert(&dest != &src);
    const ClippedBlock block = Clip(dest, x, y, w, h, src, sx, sy);
    if (block.width <= 0 || block.height <= 0) {
        return;
    }
    dest.RecordChange(block.x, block.y, block.width, block.height);
    switch (op) {
        case RasterOp::SRCCOPY:
            CombineBlock(dest, src, block, [](Pixel, Pixel s) { return s; });
            break;
        case RasterOp::SRCAND:
            CombineBlock(dest, src, block, [](Pixel d, Pixel s) { return d & s; });
            break;
        case RasterOp::SRCPAINT:
            CombineBlock(dest, src, block, [](Pixel d, Pixel s) { return d | s; });
            break;
    }
}

}  // namespace mazeling
