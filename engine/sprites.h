#pragma once

#include <cstdint>

#include "engine/game.h"
#include "engine/tile_sheet.h"

namespace mazeling {

// Save-under slots of pctBack: 0 the hero, 1 to 4 the ghosts, 5 the bonus item.
constexpr int kBonusSlot = 5;
// The bonus item's sprite centre: board cell (14, 17), where it is shown and eaten.
constexpr int16_t kBonusCentreX = 232;
constexpr int16_t kBonusCentreY = 280;
// Its sprite is drawn with the corner 16 pixels above and left of the centre.
constexpr int16_t kBonusX = kBonusCentreX - 16;
constexpr int16_t kBonusY = kBonusCentreY - 16;
constexpr Rect kBonusBlock{kBonusX, kBonusY, tiles::kSpriteSize, tiles::kSpriteSize};

// Saves the 32 x 32 background at (x, y) of the play area into the slot.
void SaveBackground(Game& g, int16_t x, int16_t y, int16_t slot);
// Saves the background at (x, y) of the play area into the slot, then draws the masked cell at
// (srcX, srcY) of the tile sheet there.
void DrawSprite(Game& g, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t slot);
// Copies the slot back onto the play area at (x, y).
void EraseSprite(Game& g, int16_t x, int16_t y, int16_t slot);
// Restores the background under the five actors, in the reverse of the drawing order.
void EraseActors(Game& g);
// Draws the hero and the four ghosts from their draw records.
void DrawActors(Game& g);
// Shows the spare-life icons and draws the level icons into the status strip.
void DrawStatus(Game& g);

}  // namespace mazeling
