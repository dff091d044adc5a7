#pragma once

#include <functional>

#include "engine/game.h"

namespace mazeling {

// Runs the game on the application object, from the splash to the end of the program: the
// system's services, the game, its windows and the signals that end it as a close of its
// windows does. Returns the event loop's exit status. A test stages a game through
// onGameWindowShown, which runs once on the event loop after the game window has shown.
int RunGame(const std::function<void(Game&)>& onGameWindowShown = {});

}  // namespace mazeling
