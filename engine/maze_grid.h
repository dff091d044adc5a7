#pragma once

#include <array>

#include "engine/records.h"

namespace mazeling {

constexpr int kBoardColumns = 28;
constexpr int kBoardRows = 31;
constexpr int kCellSize = 16;

constexpr bool OnBoard(int column, int row) {
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
}

// A board of cells indexed (column, row). Every cell off the board reads as open floor with no
// flags, which is how the hero runs through the tunnels; only board cells can be written.
class MazeGrid {
public:
    const MazeCell& operator()(int column, int row) const {
        return OnBoard(column, row) ? cells_[Index(column, row)] : kOffBoard;
    }
    // A writable board cell; off the board it is the subscript error.
    MazeCell& Cell(int column, int row);

    bool operator==(const MazeGrid&) const = default;

private:
    static constexpr std::size_t Index(int column, int row) {
        return std::size_t(row) * kBoardColumns + std::size_t(column);
    }
    static constexpr MazeCell kOffBoard{};
    std::array<MazeCell, kBoardColumns * kBoardRows> cells_{};
};

}  // namespace mazeling
