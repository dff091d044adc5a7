#pragma once

#include <string>

#include "engine/game.h"
#include "engine/layouts.h"

namespace mazeling {

// The maze number of a level: level mod the layout count, the count itself for 0.
int MazeNumberOf(int level, int mazeCount);
// The cycle of a level through the layouts: 1 for the first mazeCount levels, then 2, ...
int CycleOf(int level, int mazeCount);
// The level caption: "FASE ", the maze number and the cycle letter of the current level.
std::string LevelCaption(const Game& g);

// Parses a layout into the board: contents, DotsLeft, open sides and junctions.
void BuildBoard(Game& g, const Layout& layout);
// Builds the current level's board from its layout, sets the level caption and draws the level.
void BuildMaze(Game& g);
// Paints the level picture into the play area and draws the dots and pills left on the board.
void DrawMaze(Game& g);

}  // namespace mazeling
