#pragma once

#include "engine/game.h"

namespace mazeling {

// Reads the tile sheet "bolmopics.bmp" from the program folder into pctTiles. Raises
// PictureFileError when the file cannot be read.
void LoadTileSheet(Game& g);

}  // namespace mazeling
