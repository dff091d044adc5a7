#pragma once

#include <cstdint>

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

// Seconds before a frame's end at which its wait stops sleeping and spins on the stopwatch,
// so that a wake-up that comes late does not move the frame's end. Half a millisecond covers the
// wake-up lateness of a busy machine, all but the rare wake-ups that find no free core and would
// hold a spinning loop up as well, at the price of a few percent of a core.
inline constexpr double kFrameSpinMargin = 0.0005;

// The microseconds a frame's wait sleeps when elapsed seconds of the frame have gone: what is
// left of frameTime but kFrameSpinMargin, at most a second at a time; none when less than a
// microsecond is left.
int64_t FrameSleepMicroseconds(double frameTime, double elapsed);

// Draws the current level's bonus item on its cell, saving the background in slot 5.
void DrawBonusItem(Game& g);

// The bonus item is drawn on the board: shown, and neither taken nor timed out yet.
bool BonusItemOnBoard(const Game& g);

// Slot 5 takes the background now under the item's block, which the item's end restores: by
// drawing the item when it is on the board, by saving alone when not. The block must show the
// background alone then, without the actors or the item.
void RefillBonusSlot(Game& g);

}  // namespace mazeling
