#include <cmath>

#include "engine/ghosts.h"

namespace mazeling {

Flag Chance(Game& g, int16_t percent) {
    // Reseeding folds the clock into the generator's state, so two calls within one clock tick
    // still give independent draws.
    g.sys.random.Reseed(g.sys.clock.SecondsSinceMidnight());
    const double r = g.sys.random.Next();
    const int n = int(std::floor(r * 100)) + 1;
    return n <= percent;
}

int16_t DrawSideDirection(Game& g) {
    return int16_t(std::nearbyint(g.sys.random.Next() + 2));
}

}  // namespace mazeling
