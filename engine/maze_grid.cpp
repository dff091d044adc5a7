/*
 * Gives write access to board cells, refusing any cell off the board with an out-of-range error.
 */
#include "engine/maze_grid.h"

#include <stdexcept>

namespace mazeling {

MazeCell& MazeGrid::Cell(int column, int row) {
    if (!OnBoard(column, row)) {
        throw std::out_of_range("Subscript out of range: board cell off the board");
    }
    return cells_[Index(column, row)];
}

}  // namespace mazeling
