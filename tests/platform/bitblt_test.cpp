#include <gtest/gtest.h>

#include "platform/surface.h"
#include "tests/support/same_picture.h"

namespace mazeling {
namespace {

using testing::SamePicture;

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
    std::vector<Pixel> pixels(16);
    for (int i = 0; i < 16; ++i) {
        pixels[i] = Pixel(i + 1);
    }
    return Surface(4, 4, pixels);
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
        EXPECT_EQ(dest.Pixels(), c.expected)
            << c.x << "," << c.y << " from " << c.sx << "," << c.sy;
    }
}

// Pixels that differ from one another within a surface and between surfaces of different seeds,
// so that a pixel read from the wrong place, combined with the wrong one, left out or touched
// outside the block shows under every operation.
Surface Scrambled(int w, int h, Pixel seed) {
    std::vector<Pixel> pixels(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = ((Pixel(i) + seed) * 2654435761u) >> 8;
    }
    return Surface(w, h, pixels);
}

Pixel Combined(Pixel dest, Pixel src, RasterOp op) {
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

TEST(BitBlt, EveryOperationTouchesExactlyTheClippedBlock) {
    // The part of the block inside both surfaces: where it lands on the destination, its size
    // and where it is read on the source. Rows run longer and shorter than the copy loops' runs.
    struct Lands {
        int x, y, w, h, sx, sy;
    };
    struct Case {
        const char* name;
        int x, y, w, h, sx, sy;
        Lands lands;
    };
    const Case cases[] = {
        {"inside both", 3, 1, 20, 4, 0, 0, {3, 1, 20, 4, 0, 0}},
        {"narrower than a run", 6, 2, 5, 3, 14, 1, {6, 2, 5, 3, 14, 1}},
        {"off the destination's left", -5, 0, 16, 3, 0, 0, {0, 0, 11, 3, 5, 0}},
        {"off the destination's top", 0, -2, 9, 4, 1, 0, {0, 0, 9, 2, 1, 2}},
        {"off the destination's right", 15, 1, 16, 2, 0, 1, {15, 1, 9, 2, 0, 1}},
        {"off the destination's bottom", 1, 3, 8, 4, 0, 0, {1, 3, 8, 2, 0, 0}},
        {"off the source's left", 0, 0, 12, 2, -3, 1, {3, 0, 9, 2, 0, 1}},
        {"off the source's top", 2, 0, 17, 4, 2, -1, {2, 1, 17, 3, 2, 0}},
        {"off the source's right", 0, 2, 16, 2, 10, 0, {0, 2, 10, 2, 10, 0}},
        {"off the source's bottom", 4, 0, 8, 5, 0, 2, {4, 0, 8, 2, 0, 2}},
        {"over every edge", -2, -1, 30, 10, 0, 0, {0, 0, 18, 3, 2, 1}},
        {"beside the destination", 24, 0, 4, 4, 0, 0, {0, 0, 0, 0, 0, 0}},
        {"below the source", 0, 0, 4, 4, 0, 4, {0, 0, 0, 0, 0, 0}},
        {"of no width", 2, 2, 0, 3, 0, 0, {0, 0, 0, 0, 0, 0}},
        {"of negative size", 5, 1, -3, -2, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    const Surface src = Scrambled(20, 4, 1000);
    const Surface before = Scrambled(24, 5, 0);
    for (const RasterOp op : {RasterOp::SRCCOPY, RasterOp::SRCAND, RasterOp::SRCPAINT}) {
        for (const Case& c : cases) {
            Surface dest = before;
            BitBlt(dest, c.x, c.y, c.w, c.h, src, c.sx, c.sy, op);
            const Lands& l = c.lands;
            Surface expected = before;
            for (int row = 0; row < l.h; ++row) {
                for (int col = 0; col < l.w; ++col) {
                    const int x = l.x + col;
                    const int y = l.y + row;
                    expected.Set(x, y,
                                 Combined(before.At(x, y), src.At(l.sx + col, l.sy + row), op));
                }
            }
            EXPECT_THAT(dest, SamePicture(expected)) << c.name << ", raster operation " << int(op);
        }
    }
}

TEST(BitBlt, MaskThenImageDrawsAFigureOverItsBackground) {
    Surface background(2, 1, {0x102030, 0x405060});
    const Surface mask(2, 1, {kBlack, kWhite});  // opaque, transparent
    const Surface image(2, 1, {0xFFCC00, kBlack});
    BitBlt(background, 0, 0, 2, 1, mask, 0, 0, RasterOp::SRCAND);
    BitBlt(background, 0, 0, 2, 1, image, 0, 0, RasterOp::SRCPAINT);
    EXPECT_EQ(background.Pixels(), (std::vector<Pixel>{0xFFCC00, 0x405060}));
}

}  // namespace
}  // namespace mazeling
