#include "engine/tile_sheet_loader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

constexpr int kItemsTop = tiles::BonusY(1);
constexpr int kBand = tiles::kSpriteSize;
// Bands of levels 1-4, 5-8 and 9-12 (the last shares its first cell with the dot and pill).
constexpr int kOwnBands = 3;
constexpr int kItemsBottom = kItemsTop + kOwnBands * kBand;
// Row 32767 is the last a 16-bit source y can name; the cell it starts still needs its rows.
constexpr int kReachableHeight = std::numeric_limits<int16_t>::max() + 1;

}  // namespace

void LoadTileSheet(Game& g) {
    PictureBox& box = g.frmBolmo.pctTiles;
    Surface sheet = g.sys.pictures.LoadPicture(g.AppPath + "/bolmopics.bmp");
    if (sheet.height != tiles::kSheetHeight) {
        box.SetPicture(std::move(sheet));
        return;
    }
    // The picture of the last game lends its memory: filling fresh pages costs far more than
    // copying into pages already in use.
    Surface extended = std::move(box.Image);
    extended.width = sheet.width;
    extended.height = kReachableHeight;
    extended.pixels.assign(sheet.pixels.begin(), sheet.pixels.end());
    // Rows are stored one after another, so the item bands are one block of pixels that the
    // rows below the sheet repeat.
    const std::size_t rowPixels = std::size_t(sheet.width);
    const auto itemsBegin = sheet.pixels.begin() + std::ptrdiff_t(rowPixels * kItemsTop);
    const auto itemsEnd = sheet.pixels.begin() + std::ptrdiff_t(rowPixels * kItemsBottom);
    const std::size_t total = rowPixels * kReachableHeight;
    extended.pixels.reserve(total);
    while (extended.pixels.size() < total) {
        const std::size_t count =
            std::min(std::size_t(itemsEnd - itemsBegin), total - extended.pixels.size());
        extended.pixels.insert(extended.pixels.end(), itemsBegin,
                               itemsBegin + std::ptrdiff_t(count));
    }
    box.SetPicture(std::move(extended));
}

}  // namespace mazeling
