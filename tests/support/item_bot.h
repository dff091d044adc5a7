#pragma once

#include "engine/game.h"
#include "platform/keys.h"

namespace mazeling::testing {

// The first step, as a direction code, of a shortest path over open board cells from the
// hero's cell to the nearest dot, pill or showing bonus item; -1 when there is none.
int StepTowardNearestItem(const Game& g);

// Holds exactly this arrow key (or none, with 0).
void HoldArrow(Keyboard& keys, int keyCode);

// A player who heads for the nearest item and pays the ghosts no heed: at each cell the hero
// reaches, the arrow toward that item is held.
void SteerTowardNearestItem(const Game& g, Keyboard& keys);

}  // namespace mazeling::testing
