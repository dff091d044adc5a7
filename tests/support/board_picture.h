#pragma once

#include <compare>
#include <vector>

#include "engine/game.h"
#include "platform/surface.h"

namespace mazeling::testing {

// The block `area` of the play area as the board stands: the clean level picture, a dot or a
// pill on every cell that still holds one (mask and image from the tile sheet, as DrawMaze draws
// them), and the bonus item over them while it is on the board.
Surface ExpectedBoard(const Game& g, const Rect& area);

// The block `area` of the play area with the five actors lifted off it: their save-unders put
// back where they were drawn this frame, in the reverse of the drawing order.
Surface BoardUnderActors(const Game& g, const Rect& area);

// Tells the pumps of window events that follow a frame from one inside a frame: taking the
// bonus item pumps them before the frame has erased and redrawn the actors. It watches the
// refreshes of the play area.
class FrameEnds {
public:
    explicit FrameEnds(Game& g);

    // Whether a frame has been shown since the last call that said so. A life or a level begins
    // with a refresh of the actors on their starts, but its first frame cannot take the item:
    // the hero starts six rows below it.
    bool Shown();

private:
    bool shown_ = false;
};

struct BoardCell {
    int column;
    int row;

    auto operator<=>(const BoardCell&) const = default;
};

// The board cells where two pictures of the block `area` differ, each once.
std::vector<BoardCell> CellsThatDiffer(const Surface& shown, const Surface& expected,
                                       const Rect& area);

}  // namespace mazeling::testing
