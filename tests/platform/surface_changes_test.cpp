#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "platform/surface.h"
#include "tests/support/same_picture.h"

namespace mazeling {
namespace {

using testing::SamePicture;

Surface Tracked(int width, int height) {
    Surface s(width, height);
    s.TrackChanges(true);
    return s;
}

// Each copy of a 32 x 32 block onto a tracked 64 x 48 surface records the part that lands inside
// both surfaces, the way the copy clips it.
TEST(SurfaceChanges, BitBltRecordsTheBlockItDrawsAsClipped) {
    struct Case {
        int x, y, sx, sy;
        std::vector<Rect> recorded;
    };
    const Surface sheet(40, 40, kWhite);
    const Case cases[] = {
        {10, 5, 0, 0, {{10, 5, 32, 32}}},
        {-8, -4, 0, 0, {{0, 0, 24, 28}}},    // over the top-left corner
        {48, 40, 0, 0, {{48, 40, 16, 8}}},   // over the bottom-right corner
        {10, 5, 20, 30, {{10, 5, 20, 10}}},  // the source runs out first
        {10, 5, -10, 0, {{20, 5, 22, 32}}},  // from left of the source
        {64, 0, 0, 0, {}},                   // beside the surface
        {0, 0, 0, 40, {}},                   // below the source
    };
    for (const Case& c : cases) {
        Surface dest = Tracked(64, 48);
        BitBlt(dest, c.x, c.y, 32, 32, sheet, c.sx, c.sy, RasterOp::SRCCOPY);
        EXPECT_EQ(dest.Changes().blocks, c.recorded) << c.x << ", " << c.y;
        EXPECT_FALSE(dest.Changes().whole);
    }
}

TEST(SurfaceChanges, AMaskAndItsPictureAreOneBlockAPixelSetIsOneAndOnlyTrackedSurfacesRecord) {
    const Surface sheet(32, 32, kWhite);
    Surface dest = Tracked(64, 64);
    Surface untracked(64, 64);
    for (Surface* s : {&dest, &untracked}) {
        BitBlt(*s, 0, 0, 32, 32, sheet, 0, 0, RasterOp::SRCAND);
        BitBlt(*s, 0, 0, 32, 32, sheet, 0, 0, RasterOp::SRCPAINT);
        BitBlt(*s, 8, 0, 32, 32, sheet, 0, 0, RasterOp::SRCCOPY);
    }
    EXPECT_EQ(dest.Changes().blocks, (std::vector<Rect>{{0, 0, 32, 32}, {8, 0, 32, 32}}));
    EXPECT_TRUE(untracked.Changes().blocks.empty());
    dest.ForgetChanges();
    EXPECT_TRUE(dest.Changes().blocks.empty());
    // A single pixel set is a change like any block drawn.
    dest.Set(3, 4, kWhite);
    EXPECT_EQ(dest.Changes().blocks, (std::vector<Rect>{{3, 4, 1, 1}}));
}

// After a new picture or a clear the whole image is to be shown, and the blocks drawn over it
// add nothing; the same holds once the blocks pile up without a refresh.
TEST(SurfaceChanges, ANewPictureAClearOrAPileOfBlocksChangeTheWholeImage) {
    const Surface sheet(16, 16, kWhite);
    PictureBox box;
    box.Image.TrackChanges(true);
    box.SetPicture(Surface(64, 64));
    EXPECT_TRUE(box.Image.TracksChanges());
    EXPECT_TRUE(box.Image.Changes().whole);
    BitBlt(box.Image, 0, 0, 16, 16, sheet, 0, 0, RasterOp::SRCCOPY);
    EXPECT_TRUE(box.Image.Changes().blocks.empty());

    box.Image.ForgetChanges();
    box.Cls();
    EXPECT_TRUE(box.Image.Changes().whole);

    box.Image.ForgetChanges();
    for (int i = 0; i < 100; ++i) {
        BitBlt(box.Image, i % 48, i / 48, 16, 16, sheet, 0, 0, RasterOp::SRCCOPY);
    }
    EXPECT_TRUE(box.Image.Changes().whole);
    EXPECT_TRUE(box.Image.Changes().blocks.empty());
}

// The clean copy of the play area is a picture no window shows: it takes the pixels of the
// tracked play area but neither its tracking nor its changes.
TEST(SurfaceChanges, ACopyIntoAnUntrackedBoxIsUntrackedAndEqualImagesCompareEqual) {
    PictureBox screen;
    screen.Image.TrackChanges(true);
    screen.SetPicture(Surface(8, 8, kYellow));
    BitBlt(screen.Image, 0, 0, 2, 2, Surface(2, 2), 0, 0, RasterOp::SRCCOPY);
    PictureBox clean;
    clean.SetPicture(screen.Image);
    EXPECT_FALSE(clean.Image.TracksChanges());
    EXPECT_FALSE(clean.Image.Changes().whole);
    EXPECT_THAT(clean.Image, SamePicture(screen.Image));

    // Equality is of the pictures alone, whatever either surface tracks.
    Surface drawn(8, 8, kYellow);
    BitBlt(drawn, 0, 0, 2, 2, Surface(2, 2), 0, 0, RasterOp::SRCCOPY);
    EXPECT_TRUE(drawn == screen.Image);
    drawn.Set(7, 7, kWhite);
    EXPECT_FALSE(drawn == screen.Image);
}

}  // namespace
}  // namespace mazeling
