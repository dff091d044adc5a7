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

// Seconds before a frame's end at which its wait stops sleeping and spins on the stopwatch,
// so that a wake-up that comes late does not move the frame's end. Measured on the development
// machine (eight cores, timer slack 1 µs), sleeps of 0.5 and 5.5 ms woke late by 20 µs at the
// median and 50 µs at the 95th percentile with the cores half busy; with more threads running
// than cores, by 0.23 ms at the 90th and 0.35 to 0.55 ms at the 95th. The rare wake-ups that
// came milliseconds late found no free core, which would have held a spinning loop up as well.
// Half a millisecond covers nearly all the rest, at a cost of at most 7 % of a core at speed 8.
inline constexpr double kFrameSpinMargin = 0.0005;

// Draws the current level's bonus item on its cell, saving the background in slot 5.
void DrawBonusItem(Game& g);

// The bonus item is drawn on the board: shown, and neither taken nor timed out yet.
bool BonusItemOnBoard(const Game& g);

// Slot 5 takes the background now under the item's block, which the item's end restores: by
// drawing the item when it is on the board, by saving alone when not. The block must show the
// background alone then, without the actors or the item.
void RefillBonusSlot(Game& g);

}  // namespace mazeling
