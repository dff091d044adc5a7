#pragma once

#include "engine/game.h"

namespace mazeling {

// The game window frmBolmo's handlers over its control model; the Qt window calls them from its
// events, the headless driver calls them directly.

// Runs once, before the window first shows: tables, captions, record and speed.
void Form_Load(Game& g);
// Stores the speed setting, every time the window unloads.
void Form_Unload(Game& g);
// Every key press the window sees, whatever control has the focus.
void Form_KeyDown(Game& g, int keyCode);
// The choice of menu item index (1 or 2).
void LbInit_Click(Game& g, int index);
// Pointing at menu item index: the highlight moves there, with a tick when it is new.
void LbInit_MouseMove(Game& g, int index);
// A click on the record holder's name ends a running fright.
void Label1_Click(Game& g);
// Leaves a game or its READY sequence for the menu, keeping every score.
void BackToMenu(Game& g);
// Unloads the window and ends the program.
void QuitGame(Game& g);

}  // namespace mazeling
