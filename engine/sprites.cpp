/*
 * Draws and erases 32-pixel actor sprites by saving what lies under them: a draw copies the play
 * area into a pctBack slot, ANDs a mask and ORs the image from the tile sheet, and an erase copies
 * the slot back. EraseActors uses the old corners and DrawActors the new ones.
 */
#include "engine/sprites.h"

#include <algorithm>

#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

constexpr int kSize = tiles::kSpriteSize;

// Slots are stacked down pctBack, 32 rows apart, so slot 5 starts at row 160.
int SlotY(int slot) {
    return kSize * slot;
}

// Ghost slots take the mask of their ghost's state whatever picture they show; the hero and the
// bonus item keep each mask beside its image.
int MaskColumn(const Game& g, int srcX, int slot) {
    if (slot >= 1 && slot <= 4) {
        return g.Ghosts[slot].Eaten ? tiles::kEyesMaskX : tiles::kGhostMaskX;
    }
    return srcX + tiles::kMaskOffsetX;
}

bool ShowsFrightenedBody(const Game& g, const Ghost& ghost) {
    const int fright = g.State.FrightTime;
    // Above 2400 the frightened body always shows; below that it blinks, showing only while fright
    // mod 240 is under 100, so 1150 gives 190 and the normal body shows.
    return fright > 0 && !ghost.Eaten && !ghost.Waiting && !ghost.Immune &&
           (fright % 240 < 100 || fright > 2400);
}

}  // namespace

void SaveBackground(Game& g, int16_t x, int16_t y, int16_t slot) {
    BitBlt(g.frmBolmo.pctBack.Image, 0, SlotY(slot), kSize, kSize, g.frmBolmo.pctScreen.Image, x, y,
           RasterOp::SRCCOPY);
}

void DrawSprite(Game& g, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t slot) {
    Surface& screen = g.frmBolmo.pctScreen.Image;
    const Surface& sheet = g.frmBolmo.pctTiles.Image;
    const int row = tiles::RowShownAt(srcY, sheet.Height());
    SaveBackground(g, x, y, slot);
    BitBlt(screen, x, y, kSize, kSize, sheet, MaskColumn(g, srcX, slot), row, RasterOp::SRCAND);
    BitBlt(screen, x, y, kSize, kSize, sheet, srcX, row, RasterOp::SRCPAINT);
}

void EraseSprite(Game& g, int16_t x, int16_t y, int16_t slot) {
    BitBlt(g.frmBolmo.pctScreen.Image, x, y, kSize, kSize, g.frmBolmo.pctBack.Image, 0, SlotY(slot),
           RasterOp::SRCCOPY);
}

void EraseActors(Game& g) {
    // A later slot's saved background holds the sprites drawn before it, so erasing from 4 down to
    // 0 ends on the bare background.
    for (int16_t slot = 4; slot >= 0; --slot) {
        EraseSprite(g, g.Sprites[slot].OldX, g.Sprites[slot].OldY, slot);
    }
}

void DrawActors(Game& g) {
    const Sprite& hero = g.Sprites[0];
    DrawSprite(g, hero.NewX, hero.NewY, hero.SrcX, hero.SrcY, 0);
    for (int16_t i = 1; i <= 4; ++i) {
        Sprite& ghost = g.Sprites[i];
        if (ShowsFrightenedBody(g, g.Ghosts[i])) {
            // The change stays in the draw record, not only in this draw.
            ghost.SrcX = tiles::kFrightenedX;
        }
        DrawSprite(g, ghost.NewX, ghost.NewY, ghost.SrcX, ghost.SrcY, i);
    }
}

void DrawStatus(Game& g) {
    GameWindowControls& form = g.frmBolmo;
    for (int i = 1; i <= 7; ++i) {
        form.ImgVida[i].SetVisible(false);
    }
    // The life in play has no icon: one life shows none.
    for (int i = 1; i <= g.State.Lives - 1; ++i) {
        form.ImgVida[i].SetVisible(true);
    }
    // At most eight level icons, drawn right to left from x 416; level 1 draws one and level 0
    // none.
    const int k = std::min(g.State.Level - 1, 7);
    for (int i = 0; i <= k; ++i) {
        BitBlt(form.pctStats.Image, 416 - kSize * i, 0, kSize, kSize, form.pctTiles.Image,
               tiles::BonusX(i + 1), tiles::BonusY(i + 1), RasterOp::SRCCOPY);
    }
    form.pctStats.Refresh();
}

}  // namespace mazeling
