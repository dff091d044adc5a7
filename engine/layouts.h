#pragma once

#include <array>
#include <string_view>

#include "engine/maze_grid.h"

namespace mazeling {

// A maze layout: 31 rows of 28 characters, "W" a wall, "." a dot, "o" a power pill, anything
// else open floor.
using Layout = std::array<std::string_view, kBoardRows>;

constexpr int kLayoutCount = 20;

// Layout m (1 to 20).
const Layout& LayoutNumber(int m);

}  // namespace mazeling
