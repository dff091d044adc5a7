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

}  // namespace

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
    for (int row = top; row < bottom; ++row) {
        Pixel* out = &dest.At(x + left, y + row);
        const Pixel* in = &src.pixels[std::size_t(sy + row) * src.width + std::size_t(sx + left)];
        for (int col = left; col < right; ++col, ++out, ++in) {
            *out = Combine(*out, *in, op);
        }
    }
}

}  // namespace mazeling
