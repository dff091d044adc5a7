/*
 * Exercises the sprite code against the generated tile sheet and a play area where every pixel
 * differs from its neighbours, so a block drawn or restored in the wrong place shows. The tests
 * check that overlapping actors stack by slot and that erasing restores the screen pixel for
 * pixel. Others check that the mask column follows the slot and the eaten flag, and that each
 * slot's background is saved in its own band of pctBack. The rest check that frightened bodies
 * follow FrightTime and ghost state, and that the status strip shows spare lives and level items.
 */
#include <gtest/gtest.h>

#include "engine/sprites.h"
#include "engine/tile_sheet.h"
#include "engine/tile_sheet_loader.h"
#include "tests/support/same_picture.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::SamePicture;
using testing::TestGame;

// A play area whose every pixel differs from its neighbours, so a misplaced restore shows.
Surface PatternedScreen() {
    Surface screen(448, 495);
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            screen.Set(x, y, Rgb(x, y, x ^ y));
        }
    }
    return screen;
}

// Copies the sprite-sized block at (x, y), so one spot can be compared without the rest of the
// screen.
Surface Block(const Surface& s, int x, int y) {
    Surface block(tiles::kSpriteSize, tiles::kSpriteSize);
    BitBlt(block, 0, 0, block.Width(), block.Height(), s, x, y, RasterOp::SRCCOPY);
    return block;
}

// A game with the generated tile sheet and a patterned play area.
struct SpriteGame : TestGame {
    SpriteGame() {
        LoadTileSheet(game);
        // The play area is replaced after the sheet loads, so the actors are drawn over the
        // patterned screen.
        game.frmBolmo.pctScreen.Image = PatternedScreen();
    }
    Surface& Screen() { return game.frmBolmo.pctScreen.Image; }
    const Surface& Sheet() { return game.frmBolmo.pctTiles.Image; }
    // Old and new positions are set equal, so a following erase restores the block the actor was
    // drawn on.
    void Place(int slot, int x, int y, int srcX, int srcY) {
        game.Sprites[slot] =
            Sprite{int16_t(x), int16_t(y), int16_t(x), int16_t(y), int16_t(srcX), int16_t(srcY)};
    }
};

TEST(Sprites, OverlappingActorsStackBySlotAndEraseExactly) {
    SpriteGame t;
    const Surface before = t.Screen();
    t.Place(0, 100, 100, tiles::HeroX(kRight), tiles::HeroY(3));
    // Ghost 1 sits 10 right of and 6 below the hero, so their blocks overlap by 22 x 26 pixels.
    // Ghosts 2 to 4, at x 320, 330 and 340, overlap each other too.
    t.Place(1, 110, 106, tiles::GhostX(1), tiles::GhostY(kLeft));
    for (int i = 2; i <= 4; ++i) {
        t.Place(i, 300 + 10 * i, 40, tiles::GhostX(i), tiles::GhostY(kUp));
    }
    DrawActors(t.game);
    EXPECT_THAT(t.Screen(), ::testing::Not(SamePicture(before)));

    // Wherever the ghost is opaque it hides the hero, and the hero's pixels show nowhere else
    // in the ghost's block but where the ghost is transparent.
    int ghostOverHero = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool ghostOpaque =
                t.Sheet().At(tiles::kGhostMaskX + x, tiles::GhostY(kLeft) + y) == kBlack;
            // (hx, hy) is the same screen pixel inside the hero's block, so ghost pixel (0, 0) is
            // hero pixel (10, 6); past 31 the hero's block does not reach.
            const int hx = 110 + x - 100;
            const int hy = 106 + y - 100;
            const bool heroOpaque = hx < 32 && hy < 32 &&
                                    t.Sheet().At(tiles::kMaskOffsetX + tiles::HeroX(kRight) + hx,
                                                 tiles::HeroY(3) + hy) == kBlack;
            if (ghostOpaque) {
                ghostOverHero += heroOpaque;
                // Slot 1 is drawn after slot 0, so wherever its mask is black the screen holds the
                // ghost's own image pixel.
                EXPECT_EQ(t.Screen().At(110 + x, 106 + y),
                          t.Sheet().At(tiles::GhostX(1) + x, tiles::GhostY(kLeft) + y));
            }
        }
    }
    // More than 50 pixels are opaque in both, so the covering rule was actually exercised.
    EXPECT_GT(ghostOverHero, 50);

    EraseActors(t.game);
    // Erasing must undo all five actors, the overlapping ones included, back to the exact starting
    // picture.
    EXPECT_THAT(t.Screen(), SamePicture(before));
}

TEST(Sprites, GhostPassingOverTheBonusItemLeavesItWhole) {
    SpriteGame t;
    const Surface clean = t.Screen();
    DrawSprite(t.game, 216, 264, tiles::BonusX(1), tiles::BonusY(1), kBonusSlot);
    const Surface withItem = t.Screen();
    for (const int x : {200, 210, 216, 230}) {
        DrawSprite(t.game, int16_t(x), 270, tiles::GhostX(3), tiles::GhostY(kRight), 3);
        // At each of these positions the ghost's block overlaps the item, so the item's block must
        // have changed; otherwise the restore check below would prove nothing.
        EXPECT_THAT(Block(t.Screen(), 216, 264),
                    ::testing::Not(SamePicture(Block(withItem, 216, 264))))
            << x;
        EraseSprite(t.game, int16_t(x), 270, 3);
        // The ghost's saved background included the item, so erasing the ghost brings the item
        // back whole.
        EXPECT_THAT(t.Screen(), SamePicture(withItem)) << x;
    }
    EraseSprite(t.game, 216, 264, kBonusSlot);
    EXPECT_THAT(t.Screen(), SamePicture(clean));
}

// Each 32-pixel column band b of this sheet holds the single bit 1 << b, so drawing over white
// leaves (mask band bit) | (image band bit) and names the mask column that was used.
Surface BandedSheet() {
    Surface sheet(tiles::kSheetWidth, tiles::kSheetHeight);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            sheet.Set(x, y, Pixel(1) << (x / 32));
        }
    }
    return sheet;
}

TEST(Sprites, MaskColumnFollowsTheSlotAndTheEatenFlag) {
    struct Case {
        int slot;
        bool eaten;
        int srcX;
        int maskX;
    };
    const Case cases[] = {
        {1, false, tiles::GhostX(1), tiles::kGhostMaskX},
        {4, false, tiles::kFrightenedX, tiles::kGhostMaskX},
        {2, true, tiles::kEyesX, tiles::kEyesMaskX},
        {3, true, tiles::GhostX(2), tiles::kEyesMaskX},         // eyes mask whatever the picture
        {0, true, tiles::HeroX(kUp), tiles::HeroX(kUp) + 128},  // slot 0 ignores ghost 0's flags
        {0, false, tiles::HeroX(kRight), tiles::HeroX(kRight) + 128},
        {kBonusSlot, false, tiles::BonusX(3), tiles::BonusX(3) + 128},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.game.frmBolmo.pctTiles.Image = BandedSheet();
        t.game.frmBolmo.pctScreen.Image.Fill(kWhite);
        for (int i = 1; i <= 4; ++i) {
            t.game.Ghosts[i].Eaten = c.eaten;
        }
        DrawSprite(t.game, 40, 50, int16_t(c.srcX), 64, int16_t(c.slot));
        // Over white, the whole block must be exactly the mask band's bit ORed with the image
        // band's bit.
        const Pixel expected = (Pixel(1) << (c.maskX / 32)) | (Pixel(1) << (c.srcX / 32));
        EXPECT_THAT(Block(t.game.frmBolmo.pctScreen.Image, 40, 50),
                    SamePicture(Surface(32, 32, expected)))
            << "slot " << c.slot;
        // The slot's band of pctBack, at y = 32 * slot, must hold the white screen taken before
        // drawing.
        EXPECT_THAT(Block(t.game.frmBolmo.pctBack.Image, 0, 32 * c.slot),
                    SamePicture(Surface(32, 32, kWhite)))
            << "slot " << c.slot;
    }
}

TEST(Sprites, FrightenedBodyShowsByFrightTimeAndGhostState) {
    enum State { kFree, kEaten, kWaiting, kImmune };
    struct Case {
        int frightTime;
        State state;
        bool frightened;
    };
    // Boundaries in the table: 2400 and above is frightened, 2260 to 2399 is not, and 2259 and
    // 2160 are. Then 340 is not but 339 is, 100 is not but 99 and 1 are, and 0 is not. Eaten,
    // waiting and immune ghosts keep their own picture in every case listed.
    const Case cases[] = {
        {2500, kFree, true},     {2401, kFree, true},    {2400, kFree, true},
        {2399, kFree, false},    {2392, kFree, false},   {2260, kFree, false},
        {2259, kFree, true},     {2160, kFree, true},    {340, kFree, false},
        {339, kFree, true},      {100, kFree, false},    {99, kFree, true},
        {1, kFree, true},        {0, kFree, false},      {2500, kEaten, false},
        {2500, kWaiting, false}, {2500, kImmune, false}, {50, kWaiting, false},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.game.State.FrightTime = int16_t(c.frightTime);
        for (int i = 1; i <= 4; ++i) {
            Ghost& ghost = t.game.Ghosts[i];
            ghost.Eaten = c.state == kEaten;
            ghost.Waiting = c.state == kWaiting;
            ghost.Immune = c.state == kImmune;
            const int ownX = c.state == kEaten ? tiles::kEyesX : tiles::GhostX(i);
            // Each sprite starts on its own picture, the eyes for eaten ghosts, so the check shows
            // whether DrawActors swapped in the frightened body or left it.
            t.game.Sprites[i] = Sprite{0, 0, 64, 64, int16_t(ownX), int16_t(tiles::GhostY(kDown))};
        }
        DrawActors(t.game);
        for (int i = 1; i <= 4; ++i) {
            const int ownX = c.state == kEaten ? tiles::kEyesX : tiles::GhostX(i);
            EXPECT_EQ(t.game.Sprites[i].SrcX, c.frightened ? tiles::kFrightenedX : ownX)
                << "FrightTime " << c.frightTime << " state " << c.state << " ghost " << i;
            // Only SrcX changes; the direction row is kept.
            EXPECT_EQ(t.game.Sprites[i].SrcY, tiles::GhostY(kDown));
        }
    }
}

// A sheet whose bonus cell of level L is filled with the colour (0, L, 200).
Surface NumberedItemSheet() {
    Surface sheet(tiles::kSheetWidth, tiles::kSheetHeight);
    for (int level = 1; level <= 8; ++level) {
        BitBlt(sheet, tiles::BonusX(level), tiles::BonusY(level), 32, 32,
               Surface(32, 32, Rgb(0, level, 200)), 0, 0, RasterOp::SRCCOPY);
    }
    return sheet;
}

TEST(Sprites, StatusShowsSpareLivesAndLevelIcons) {
    struct Case {
        int lives;
        int level;
        int spareIcons;
        int levelIcons;
    };
    const Case cases[] = {
        {1, 1, 0, 1}, {3, 8, 2, 8}, {7, 20, 6, 8}, {2, 5, 1, 5}, {4, 9, 3, 8},
    };
    constexpr Pixel kStrip = kWhite;  // the strip's background colour
    for (const Case& c : cases) {
        TestGame t;
        GameWindowControls& form = t.game.frmBolmo;
        form.pctTiles.Image = NumberedItemSheet();
        int refreshes = 0;
        form.pctStats.OnRefresh = [&refreshes] { ++refreshes; };
        for (int i = 1; i <= 7; ++i) {
            form.ImgVida[i].SetVisible(true);
        }
        t.game.State.Lives = int16_t(c.lives);
        t.game.State.Level = int16_t(c.level);
        DrawStatus(t.game);

        for (int i = 1; i <= 7; ++i) {
            // Icons 1 to Lives - 1 stay visible and the rest are hidden, though all seven were
            // visible before the call.
            EXPECT_EQ(form.ImgVida[i].Visible, i <= c.spareIcons)
                << "Lives " << c.lives << " icon " << i;
        }
        for (int i = 0; i < 8; ++i) {
            // Level icons run right to left from x = 416 in 32-pixel steps, with icon i showing
            // level i + 1's item. Levels 9 and 20 both show exactly the items of levels 1 to 8.
            const Pixel expected = i < c.levelIcons ? Rgb(0, i + 1, 200) : kStrip;
            EXPECT_THAT(Block(form.pctStats.Image, 416 - 32 * i, 0),
                        SamePicture(Surface(32, 32, expected)))
                << "Level " << c.level << " icon " << i;
        }
        // x = 160 lies just left of the eighth icon at 416 - 7 * 32 = 192, so nothing is drawn
        // past the icon area.
        EXPECT_THAT(Block(form.pctStats.Image, 160, 0), SamePicture(Surface(32, 32, kStrip)));
        // The strip is refreshed once per DrawStatus, not once per icon.
        EXPECT_EQ(refreshes, 1);
    }
}

}  // namespace
}  // namespace mazeling
