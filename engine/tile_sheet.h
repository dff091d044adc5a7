#pragma once

namespace mazeling::tiles {

// Where each picture lies on the tile sheet "bolmopics.bmp" (256 x 352): the top-left corners
// of its cells. d is a direction code, n a ghost number (1..4), f a mouth frame (0..3) and
// level counts from 1.

constexpr int kSheetWidth = 256;
constexpr int kSheetHeight = 352;
constexpr int kSpriteSize = 32;
constexpr int kTileSize = 16;

constexpr int GhostX(int n) {
    return 32 * (n - 1);
}
constexpr int kFrightenedX = 128;
constexpr int kEyesX = 160;
constexpr int kGhostMaskX = 192;
constexpr int kEyesMaskX = 224;
constexpr int GhostY(int d) {
    return 32 * d;
}

constexpr int HeroX(int d) {
    return 32 * d;
}
constexpr int HeroY(int f) {
    return 128 + 32 * f;
}
// Every mask of the hero and of the bonus items lies 128 pixels right of its image.
constexpr int kMaskOffsetX = 128;

constexpr int BonusX(int level) {
    return 32 * ((level - 1) % 4);
}
constexpr int BonusY(int level) {
    return 256 + 32 * ((level - 1) / 4);
}

// The row of the sheet that a read at row y shows. The bonus-item cells of the levels past 12
// lie below the sheet, where the item bands repeat: row 352 + r shows row 256 + r mod 96, so
// levels 13 to 24 show the items of levels 1 to 12, and so on. Item cells start on a band's
// edge, so no cell straddles a repeat. A picture of another height than the layout's is read as
// it is, and a row above the sheet (a 16-bit source y wrapped negative, past level 4064) stays
// outside it, so nothing is drawn.
constexpr int RowShownAt(int y, int sheetHeight) {
    constexpr int kItemsTop = BonusY(1);
    constexpr int kItemRows = kSheetHeight - kItemsTop;
    if (sheetHeight != kSheetHeight || y < kSheetHeight) {
        return y;
    }
    return kItemsTop + (y - kSheetHeight) % kItemRows;
}

constexpr int kDotX = 0;
constexpr int kDotY = 320;
constexpr int kDotMaskX = 0;
constexpr int kDotMaskY = 336;
constexpr int kPillX = 16;
constexpr int kPillY = 320;
constexpr int kPillMaskX = 16;
constexpr int kPillMaskY = 336;

}  // namespace mazeling::tiles
