/*
 * Loads the tile sheet picture from the program folder into the tiles box.
 */
#include "engine/tile_sheet_loader.h"

namespace mazeling {

void LoadTileSheet(Game& g) {
    g.frmBolmo.pctTiles.SetPicture(g.sys.pictures.LoadPicture(g.AppPath + "/bolmopics.bmp"));
}

}  // namespace mazeling
