#pragma once

#include "engine/game.h"

namespace mazeling {

// How a frame of play left the loop.
enum class FrameEnd { kGoOn, kHeroCaught, kBoardCleared };

// The paced play loop of the game window: one frame after another, each held to FrameTime, with
// the window's events pumped between frames, until Playing is cleared, the hero is caught or the
// board is cleared. The caller sets Playing and switches the READY timer off first.
void StartGame(Game& g);

// The work of one frame after its stopwatch has started, from the hero's move to the refresh of
// the play area. A caught hero or a cleared board is handed on here and ends the frame early.
FrameEnd PlayFrame(Game& g);

// Draws the current level's bonus item on its cell, saving the background in slot 5.
void DrawBonusItem(Game& g);

}  // namespace mazeling
