#pragma once

#include "engine/game.h"

namespace mazeling {

// Reads the tile sheet "bolmopics.bmp" from the program folder into pctTiles. The bonus-item
// cells of the levels past 12 lie below the sheet, so the picture goes on below it with the
// item bands repeated (levels 13 to 24 show the items of levels 1 to 12, and so on) as far as
// a 16-bit source y reaches; every level thus has an item to show. A picture of another size
// than the sheet's layout is taken as it is. Raises PictureFileError when the file cannot be
// read.
void LoadTileSheet(Game& g);

}  // namespace mazeling
