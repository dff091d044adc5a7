/*
 * Builds pictures of a block of the play area so that tests can compare what is shown with what
 * the board state implies, and find the cells where they part. ExpectedBoard starts from the clean
 * level picture and lays the remaining dots and pills, then the bonus item, over it.
 * BoardUnderActors starts from the shown screen and puts the five save-unders back, so the two
 * pictures should match once the actors are lifted. CellsThatDiffer turns differing pixels into
 * board cells. FrameEnds hooks the play area's refresh and sets a flag that Shown reads and
 * clears.
 */
#include "tests/support/board_picture.h"

#include <algorithm>
#include <set>

#include "app/play_loop.h"
#include "engine/maze_grid.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"

namespace mazeling::testing {

namespace {

constexpr int kSprite = tiles::kSpriteSize;
constexpr int kTile = tiles::kTileSize;

// Draws the masked picture at (srcX, srcY) of the sheet onto the block at (x, y) of the board.
void DrawMasked(Surface& board, int x, int y, int size, const Surface& sheet, int maskX, int maskY,
                int srcX, int srcY) {
    // The mask is ANDed in first and the image ORed in after, so the image lands on pixels the
    // mask has already cut out; the two calls cannot swap.
    BitBlt(board, x, y, size, size, sheet, maskX, maskY, RasterOp::SRCAND);
    BitBlt(board, x, y, size, size, sheet, srcX, srcY, RasterOp::SRCPAINT);
}

}  // namespace

FrameEnds::FrameEnds(Game& g) {
    // This replaces any OnRefresh handler already set, and the lambda holds this, so the object
    // must outlive the game's use of the hook.
    g.frmBolmo.pctScreen.OnRefresh = [this] { shown_ = true; };
}

bool FrameEnds::Shown() {
    // Reading clears the flag, so several refreshes between two calls report as one.
    const bool shown = shown_;
    shown_ = false;
    return shown;
}

Surface ExpectedBoard(const Game& g, const Rect& area) {
    const GameWindowControls& form = g.frmBolmo;
    const Surface& sheet = form.pctTiles.Image;
    Surface board(area.width, area.height);
    BitBlt(board, 0, 0, area.width, area.height, form.pctpicture.Image, area.x, area.y,
           RasterOp::SRCCOPY);
    // The rows and columns run from the cell holding the block's first pixel to the one holding
    // its last, clamped so that the outer ring of cells (row 0, the last row, column 0, the last
    // column) is never drawn over.
    const int firstRow = std::max(1, area.y / kCellSize);
    const int lastRow = std::min(kBoardRows - 2, (area.y + area.height - 1) / kCellSize);
    const int firstColumn = std::max(1, area.x / kCellSize);
    const int lastColumn = std::min(kBoardColumns - 2, (area.x + area.width - 1) / kCellSize);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            // These are the cell's top-left corner in the block's own coordinates, negative when
            // the cell starts above or left of the block.
            const int x = c * kCellSize - area.x;
            const int y = r * kCellSize - area.y;
            if (g.Maze(c, r).Content == kDot) {
                DrawMasked(board, x, y, kTile, sheet, tiles::kDotMaskX, tiles::kDotMaskY,
                           tiles::kDotX, tiles::kDotY);
            } else if (g.Maze(c, r).Content == kPill) {
                DrawMasked(board, x, y, kTile, sheet, tiles::kPillMaskX, tiles::kPillMaskY,
                           tiles::kPillX, tiles::kPillY);
            }
        }
    }
    // The bonus item is drawn after the items, so it covers any dot or pill beneath it.
    if (BonusItemOnBoard(g)) {
        const int level = g.State.Level;
        const int x = tiles::BonusX(level);
        // The sheet row comes from RowShownAt with the sheet's height, and the item's mask lies
        // kMaskOffsetX to the right of its image on that same row.
        const int y = tiles::RowShownAt(tiles::BonusY(level), sheet.Height());
        DrawMasked(board, kBonusX - area.x, kBonusY - area.y, kSprite, sheet,
                   x + tiles::kMaskOffsetX, y, x, y);
    }
    return board;
}

Surface BoardUnderActors(const Game& g, const Rect& area) {
    const GameWindowControls& form = g.frmBolmo;
    Surface board(area.width, area.height);
    BitBlt(board, 0, 0, area.width, area.height, form.pctScreen.Image, area.x, area.y,
           RasterOp::SRCCOPY);
    // Save-unders are restored from slot 4 down to 0, the reverse of drawing. Where actors
    // overlap, the save-under taken first, slot 0's, goes back last, so its board pixels win. Each
    // one is the kSprite-square strip at row kSprite * slot of pctBack.
    for (int slot = 4; slot >= 0; --slot) {
        const Sprite& sprite = g.Sprites[slot];
        BitBlt(board, sprite.NewX - area.x, sprite.NewY - area.y, kSprite, kSprite,
               form.pctBack.Image, 0, kSprite * slot, RasterOp::SRCCOPY);
    }
    return board;
}

std::vector<BoardCell> CellsThatDiffer(const Surface& shown, const Surface& expected,
                                       const Rect& area) {
    // The set drops repeated cells and orders them by column, then row, through the defaulted
    // comparison.
    std::set<BoardCell> cells;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (shown.At(x, y) != expected.At(x, y)) {
                // The pixel is moved back into play-area coordinates before the division, so the
                // cells are board cells, not cells of the block.
                cells.insert({(area.x + x) / kCellSize, (area.y + y) / kCellSize});
            }
        }
    }
    return {cells.begin(), cells.end()};
}

}  // namespace mazeling::testing
