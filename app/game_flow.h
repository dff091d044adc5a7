#pragma once

#include "engine/game.h"

namespace mazeling {

// Shows or hides the menu's own controls: the slider, the exit hint and both items.
void ShowMenuControls(GameWindowControls& form, bool visible);
// Starts a game for the player whose record is in State: level 1, three lives, the long READY.
void NewGame(Game& g);
// Plays the start tune; it sounds on during the READY sequence.
void PlayStartTune(Game& g);
// Starts a READY sequence: the play loop stops and the READY timer runs.
void PlayIntro(Game& g);
// The READY timer's tick: blinks the READY or player line and enters the play loop at the
// last tick (9 for a new game or level, 6 after a lost life).
void tmrReady_Timer(Game& g);
// A caught hero: takes a life, passes the turn in a two-player game, and restarts the READY
// sequence or ends the game.
void BolmoDied(Game& g);

}  // namespace mazeling
