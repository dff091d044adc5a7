#include "platform/surface.h"

#include <algorithm>

namespace mazeling {

namespace {

Pixel Combine(Pixel dest, Pixel src, RasterOp op) {
    switch (op) {
        case RasterOp::SRCAND:
            return dest & src;
        case RasterOp::SRCPAINT:
            return dest | src;
        case RasterOp::SRCCOPY:
            break;
    }
    return src;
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
    // Trim the block so that both its source and its destination lie inside their surfaces.
    const int left = std::max({0, -x, -sx});
    const int top = std::max({0, -y, -sy});
    const int right = std::min({w, dest.width - x, src.width - sx});
    const int bottom = std::min({h, dest.height - y, src.height - sy});
    if (left >= right) {
        return;
    }
    dest.RecordChange(x + left, y + top, right - left, bottom - top);
    for (int row = top; row < bottom; ++row) {
        Pixel* out = &dest.At(x + left, y + row);
        const Pixel* in = &src.pixels[std::size_t(sy + row) * src.width + std::size_t(sx + left)];
        for (int col = left; col < right; ++col, ++out, ++in) {
            *out = Combine(*out, *in, op);
        }
    }
}

}  // namespace mazeling
