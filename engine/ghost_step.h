#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/checked.h"
#include "engine/game.h"

namespace mazeling {

// The working values of the ghosts' steps. They live for one call of MoveGhosts, so a value that
// a skipped statement did not write is the one the previous ghost left.
struct GhostWork {
    bool hold = false;  // the ghost does not move in this step
    int cx = 0;         // current cell
    int cy = 0;
    int tx = 0;  // target cell
    int ty = 0;
    int sx = 0;  // signs toward the target
    int sy = 0;
    int16_t reverse = 0;
};

// Runs one statement of the ghosts' step. The ghosts never stop the play loop: a statement that
// overflows or looks outside a table is skipped, and the step goes on with the next one.
template <class Statement>
void Guarded(Statement&& statement) {
    try {
        statement();
    } catch (const OverflowError&) {
    } catch (const std::out_of_range&) {
    }
}

// The pixel script inside the ghost house: bobbing, drift, revival, pass count and exit. Returns
// true when a revival at a side column sends the step straight to its draw record.
bool RunHouseScript(Game& g, int16_t i);
// The maze behaviour: the eyes entering the house and the decision at a junction.
void RunMazeBehaviour(Game& g, Ghost& ghost, GhostWork& work);

}  // namespace mazeling
