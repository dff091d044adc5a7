/*
 * Checks the generated tile sheet bolmopics.bmp and how bonus items are drawn from it. EveryPair
 * lists each image cell with the mask it is drawn through. The first test requires each mask to be
 * pure black or white, each image to be black wherever its mask is white, and each image to carry
 * some colour. Other tests check that loading copies the picture unchanged and that levels past
 * twelve draw the items of levels one to twelve. The rest check that a taller picture is used as
 * given and that every level draws a visible item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites.h"
#include "engine/tile_sheet.h"
#include "engine/tile_sheet_loader.h"
#include "tests/support/same_picture.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::SamePicture;
using testing::TestGame;

// An image cell and the mask it is drawn through.
struct Pair {
    std::string name;
    int imageX, imageY, maskX, maskY, size;
};

// Four directions of four ghosts, the frightened body, the eyes and four hero frames give 40
// pairs. Adding 12 items, the dot and the pill makes 54 in all.
std::vector<Pair> EveryPair() {
    std::vector<Pair> pairs;
    for (int d = 0; d < 4; ++d) {
        const std::string dir = " facing " + std::to_string(d);
        for (int n = 1; n <= 4; ++n) {
            pairs.push_back({"ghost " + std::to_string(n) + dir, tiles::GhostX(n), tiles::GhostY(d),
                             tiles::kGhostMaskX, tiles::GhostY(d), 32});
        }
        pairs.push_back({"frightened" + dir, tiles::kFrightenedX, tiles::GhostY(d),
                         tiles::kGhostMaskX, tiles::GhostY(d), 32});
        pairs.push_back({"eyes" + dir, tiles::kEyesX, tiles::GhostY(d), tiles::kEyesMaskX,
                         tiles::GhostY(d), 32});
        for (int f = 0; f < 4; ++f) {
            pairs.push_back({"hero" + dir + " frame " + std::to_string(f), tiles::HeroX(d),
                             tiles::HeroY(f), tiles::HeroX(d) + tiles::kMaskOffsetX,
                             tiles::HeroY(f), 32});
        }
    }
    for (int level = 1; level <= 12; ++level) {
        pairs.push_back({"item " + std::to_string(level), tiles::BonusX(level),
                         tiles::BonusY(level), tiles::BonusX(level) + tiles::kMaskOffsetX,
                         tiles::BonusY(level), 32});
    }
    pairs.push_back({"dot", tiles::kDotX, tiles::kDotY, tiles::kDotMaskX, tiles::kDotMaskY, 16});
    pairs.push_back(
        {"pill", tiles::kPillX, tiles::kPillY, tiles::kPillMaskX, tiles::kPillMaskY, 16});
    return pairs;
}

TEST(TileSheet, EveryImageIsBlackOutsideItsMask) {
    TestGame t;
    const Surface sheet = t.pictures.LoadPicture(t.game.AppPath + "/bolmopics.bmp");
    ASSERT_EQ(sheet.Width(), tiles::kSheetWidth);
    ASSERT_EQ(sheet.Height(), tiles::kSheetHeight);
    for (const Pair& p : EveryPair()) {
        int opaque = 0;
        int coloured = 0;
        int stray = 0;
        int grey = 0;
        for (int y = 0; y < p.size; ++y) {
            for (int x = 0; x < p.size; ++x) {
                const Pixel mask = sheet.At(p.maskX + x, p.maskY + y);
                const Pixel image = sheet.At(p.imageX + x, p.imageY + y);
                // Black in a mask marks an opaque pixel and white a transparent one; any other
                // colour counts as grey.
                grey += mask != kBlack && mask != kWhite;
                opaque += mask == kBlack;
                coloured += image != kBlack;
                stray += mask == kWhite && image != kBlack;
            }
        }
        EXPECT_EQ(grey, 0) << p.name;
        EXPECT_EQ(stray, 0) << p.name;
        // Some colour is required: more than 25 pixels of a 32 x 32 cell (1024 / 40 in integer
        // division) and more than 6 of a 16 x 16 one.
        EXPECT_GT(coloured, p.size * p.size / 40) << p.name;
        EXPECT_GE(opaque, coloured) << p.name;
    }
}

TEST(TileSheet, LoadingTakesThePictureAsItIs) {
    TestGame t;
    const Surface file = t.pictures.LoadPicture(t.game.AppPath + "/bolmopics.bmp");
    LoadTileSheet(t.game);
    // The sheet is compared with a fresh load of the same file.
    EXPECT_THAT(t.game.frmBolmo.pctTiles.Image, SamePicture(file));
    t.game.frmBolmo.pctTiles.Image.Fill(kWhite);
    LoadTileSheet(t.game);  // a new game loads the sheet again over the last one
    EXPECT_THAT(t.game.frmBolmo.pctTiles.Image, SamePicture(file));
}

// A background that neither the mask nor the image leaves alone, so a misread of either shows.
constexpr Pixel kBackground = Rgb(40, 90, 160);

// The 32 x 32 block that the bonus item of a level leaves on a plain play area, drawn from the
// cell the play loop names for that level.
Surface DrawnItem(TestGame& t, int level) {
    Surface& screen = t.game.frmBolmo.pctScreen.Image;
    // The screen is refilled on every call, so two calls on the same game can be compared.
    screen.Fill(kBackground);
    DrawSprite(t.game, 216, 264, int16_t(tiles::BonusX(level)), int16_t(tiles::BonusY(level)),
               kBonusSlot);
    Surface block(32, 32);
    BitBlt(block, 0, 0, 32, 32, screen, 216, 264, RasterOp::SRCCOPY);
    return block;
}

TEST(TileSheet, LevelsPastTheSheetDrawTheItemsOfLevelsOneToTwelve) {
    TestGame t;
    LoadTileSheet(t.game);
    struct Case {
        int level, shows;
    };
    const Case cases[] = {{13, 1},  {16, 4}, {20, 8},  {21, 9},
                          {24, 12}, {25, 1}, {100, 4}, {4064, 8}};
    for (const Case& c : cases) {
        EXPECT_THAT(DrawnItem(t, c.level), SamePicture(DrawnItem(t, c.shows)))
            << "level " << c.level;
    }
    // Level 4065's cell row no longer fits a 16-bit source y: it wraps above the sheet.
    EXPECT_THAT(DrawnItem(t, 4065), SamePicture(Surface(32, 32, kBackground)));
}

TEST(TileSheet, APictureOfAnotherHeightIsReadAsItIs) {
    TestGame t;
    constexpr Pixel kOwnItem = Rgb(200, 30, 60);
    // A picture 32 rows taller than the sheet, white everywhere but level 13's item cell and its
    // all-black mask. The whole block shows the item colour only if drawing reads this picture's
    // own cell.
    Surface picture(tiles::kSheetWidth, tiles::kSheetHeight + 32, kWhite);
    BitBlt(picture, tiles::BonusX(13), tiles::BonusY(13), 32, 32, Surface(32, 32, kOwnItem), 0, 0,
           RasterOp::SRCCOPY);
    BitBlt(picture, tiles::BonusX(13) + tiles::kMaskOffsetX, tiles::BonusY(13), 32, 32,
           Surface(32, 32, kBlack), 0, 0, RasterOp::SRCCOPY);
    t.game.frmBolmo.pctTiles.Image = picture;
    EXPECT_THAT(DrawnItem(t, 13), SamePicture(Surface(32, 32, kOwnItem)));
}

TEST(TileSheet, EveryLevelShowsAVisibleBonusItemWhereItIsEaten) {
    TestGame t;
    LoadTileSheet(t.game);
    for (const int level : {1, 4, 8, 9, 10, 12, 13, 21, 319, 4064}) {
        Surface& screen = t.game.frmBolmo.pctScreen.Image;
        screen.Fill(kBlack);
        DrawSprite(t.game, 216, 264, int16_t(tiles::BonusX(level)), int16_t(tiles::BonusY(level)),
                   kBonusSlot);
        int lit = 0;
        // Counts non-black pixels in the 32 x 32 block at (216, 264) over a black screen; more
        // than 60 of its 1024 must be lit.
        for (int y = 264; y < 296; ++y) {
            for (int x = 216; x < 248; ++x) {
                lit += screen.At(x, y) != kBlack;
            }
        }
        EXPECT_GT(lit, 60) << "level " << level;
    }
}

}  // namespace
}  // namespace mazeling
