/*
 * Points the game at the build folder, sets 20 mazes and fills its tables.
 */
#include "tests/support/test_game.h"

namespace mazeling::testing {

TestGame::TestGame() {
    game.AppPath = BuildAppDir();
    game.MazeCount = 20;
    FillTables(game);
}

}  // namespace mazeling::testing
