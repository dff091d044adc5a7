#include <gtest/gtest.h>

#include "platform/surface.h"

namespace mazeling {
namespace {

TEST(BitBlt, RasterOperationsCombinePixelsBitwise) {
    struct Case {
        RasterOp op;
        Pixel dest, src, expected;
    };
    const Case cases[] = {
        {RasterOp::SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
        {RasterOp::SRCAND, 0xFF00FF, 0x0F0F0F, 0x0F000F},
        {RasterOp::SRCAND, kWhite, kBlack, kBlack},
        {RasterOp::SRCAND, 0x336699, kWhite, 0x336699},
        {RasterOp::SRCPAINT, 0xF00000, 0x0000F0, 0xF000F0},
        {RasterOp::SRCPAINT, 0x336699, kBlack, 0x336699},
    };
    for (const Case& c : cases) {
        Surface dest(1, 1, c.dest);
        BitBlt(dest, 0, 0, 1, 1, Surface(1, 1, c.src), 0, 0, c.op);
        EXPECT_EQ(dest.At(0, 0), c.expected) << int(c.op);
    }
}

// A 4 x 4 source numbered 1..16 copied in various places onto a 4 x 4 destination of zeros.
Surface Numbered() {
    Surface s(4, 4);
    for (int i = 0; i < 16; ++i) {
        s.pixels[i] = Pixel(i + 1);
    }
    return s;
}

TEST(BitBlt, ClipsToBothSurfacesAtEveryEdge) {
    struct Case {
        int x, y, w, h, sx, sy;
        std::vector<Pixel> expected;
    };
    const Case cases[] = {
        // Destination off the left and top: only the overlapping corner lands.
        {-2, -3, 4, 4, 0, 0, {15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Destination off the right and bottom.
        {3, 2, 4, 4, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5}},
        // Source off its left and top: the block starts where the source does.
        {0, 0, 4, 4, -1, -2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 5, 6, 7}},
        // Source off its right and bottom.
        {0, 0, 4, 4, 2, 3, {15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Entirely outside: nothing changes.
        {5, 0, 2, 2, 0, 0, std::vector<Pixel>(16, 0)},
        {0, 0, 2, 2, 0, 9, std::vector<Pixel>(16, 0)},
    };
    for (const Case& c : cases) {
        Surface dest(4, 4, 0);
        BitBlt(dest, c.x, c.y, c.w, c.h, Numbered(), c.sx, c.sy, RasterOp::SRCCOPY);
        EXPECT_EQ(dest.pixels, c.expected) << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
    }
}

TEST(BitBlt, MaskThenImageDrawsAFigureOverItsBackground) {
    Surface background(2, 1);
    background.pixels = {0x102030, 0x405060};
    Surface mask(2, 1);
    mask.pixels = {kBlack, kWhite};  // opaque, transparent
    Surface image(2, 1);
    image.pixels = {0xFFCC00, kBlack};
    BitBlt(background, 0, 0, 2, 1, mask, 0, 0, RasterOp::SRCAND);
    BitBlt(background, 0, 0, 2, 1, image, 0, 0, RasterOp::SRCPAINT);
    EXPECT_EQ(background.pixels, (std::vector<Pixel>{0xFFCC00, 0x405060}));
}

}  // namespace
}  // namespace mazeling
