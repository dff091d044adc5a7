/*
 * Turns a level number into its maze number, cycle letter and caption, builds the board of that
 * maze from its text layout, and paints the level. BuildMaze runs the whole sequence: it raises
 * the level to at least 1, sets the caption, parses the layout into cell contents and a DotsLeft
 * count, derives each cell's open sides and junction mark, then draws. DrawMaze can also run
 * alone, because it repaints from whatever contents the board holds now, so dots already eaten
 * stay gone.
 */
#include "engine/board.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/layouts.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

// Cycle k shows letter k, so cycles 1 to 17 get A to Q.
constexpr std::string_view kCycleLetters = "ABCDEFGHIJKLMNOPQ";

// The first steps of both BuildMaze and DrawMaze: a level below 1 is raised to 1.
int CurrentMazeNumber(Game& g) {
    if (g.State.Level < 1) {
        g.State.Level = 1;
    }
    return MazeNumberOf(g.State.Level, g.MazeCount);
}

std::string CycleLetter(const Game& g) {
    const int k = CycleOf(g.State.Level, g.MazeCount);
    // Example with 5 mazes and level 7: CycleOf gives floor(11 / 5) = 2, so the letter is B; a
    // cycle past 17 shows no letter.
    return k <= int(kCycleLetters.size()) ? std::string(1, kCycleLetters[k - 1]) : std::string();
}

int16_t ContentOf(char c) {
    switch (c) {
        case 'W':
            return kWall;
        case '.':
            return kDot;
        case 'o':
            return kPill;
        default:
            // Any character other than 'W', '.' or 'o' is open floor.
            return kFloor;
    }
}

void ParseLayout(Game& g, const Layout& layout) {
    g.State.DotsLeft = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            MazeCell& cell = g.Maze.Cell(c, r);
            // Each cell is reset first, so open sides and junction marks from the previous board
            // do not survive.
            cell = MazeCell{};
            cell.Content = ContentOf(layout[r][c]);
            // Pills count as dots, so DotsLeft counts every item the hero must eat to clear the
            // board.
            if (cell.Content == kDot || cell.Content == kPill) {
                ++g.State.DotsLeft;
            }
        }
    }
}

// A junction has at least one open vertical and one open horizontal side.
bool IsJunction(int bits) {
    // The bits are up 1, down 2, left 4, right 8. A corner open up and left gives 5, a junction; a
    // corridor open left and right gives 12, not one.
    return !(bits < 5 || bits == 8 || bits == 12);
}

void SetOpenSides(Game& g) {
    // The border rows and columns are skipped so every neighbour read stays on the board; border
    // cells keep no open sides.
    for (int r = 1; r <= kBoardRows - 2; ++r) {
        for (int c = 1; c <= kBoardColumns - 2; ++c) {
            MazeCell& cell = g.Maze.Cell(c, r);
            if (cell.Content == kWall) {
                continue;
            }
            int bits = 0;
            if (g.Maze(c, r - 1).Content != kWall) {
                cell.CanUp = true;
                bits |= 1;
            }
            if (g.Maze(c, r + 1).Content != kWall) {
                cell.CanDown = true;
                bits |= 2;
            }
            if (g.Maze(c - 1, r).Content != kWall) {
                cell.CanLeft = true;
                bits |= 4;
            }
            if (g.Maze(c + 1, r).Content != kWall) {
                cell.CanRight = true;
                bits |= 8;
            }
            cell.Junction = IsJunction(bits);
        }
    }
}

void DrawItem(Game& g, int c, int r, int maskX, int maskY, int imageX, int imageY) {
    Surface& screen = g.frmBolmo.pctScreen.Image;
    const Surface& sheet = g.frmBolmo.pctTiles.Image;
    const int x = c * kCellSize;
    const int y = r * kCellSize;
    // The AND with the mask clears the item's shape on the screen, then the OR paints the item's
    // colours into it.
    BitBlt(screen, x, y, tiles::kTileSize, tiles::kTileSize, sheet, maskX, maskY, RasterOp::SRCAND);
    BitBlt(screen, x, y, tiles::kTileSize, tiles::kTileSize, sheet, imageX, imageY,
           RasterOp::SRCPAINT);
}

}  // namespace

int MazeNumberOf(int level, int mazeCount) {
    const int m = level % mazeCount;
    // Example with 5 mazes: levels 5 and 10 give maze 5, and level 7 gives maze 2.
    return m == 0 ? mazeCount : m;
}

int CycleOf(int level, int mazeCount) {
    // Example with 5 mazes: levels 1 to 5 give (5 + 0) / 5 to (5 + 4) / 5, which floor to 1, and
    // level 6 gives 10 / 5 = 2.
    return int(std::floor(double(mazeCount + level - 1) / double(mazeCount)));
}

void BuildBoard(Game& g, const Layout& layout) {
    ParseLayout(g, layout);
    SetOpenSides(g);
}

std::string LevelCaption(const Game& g) {
    return "FASE " + std::to_string(MazeNumberOf(g.State.Level, g.MazeCount)) + CycleLetter(g);
}

void BuildMaze(Game& g) {
    // Hides the fright bar's frame.
    g.frmBolmo.Picture1.SetVisible(false);
    const int m = CurrentMazeNumber(g);
    g.frmBolmo.LbFase.SetCaption(LevelCaption(g));
    BuildBoard(g, LayoutNumber(m));
    DrawMaze(g);
    // The item's end restores slot 5 even where a hero caught in the frame it was due kept it
    // from being drawn: the slot holds this board's piece under the item's place, not an earlier
    // board's.
    SaveBackground(g, kBonusX, kBonusY, kBonusSlot);
}

void DrawMaze(Game& g) {
    const int m = CurrentMazeNumber(g);
    PictureBox& screen = g.frmBolmo.pctScreen;
    // The level picture is the file "<maze number>.JPG" in the application folder.
    screen.SetPicture(g.sys.pictures.LoadPicture(g.AppPath + "/" + std::to_string(m) + ".JPG"));
    // This copy is taken before any dots are drawn, so pctpicture keeps the picture without items.
    g.frmBolmo.pctpicture.SetPicture(screen.Image);
    // Only inner cells are drawn, the same range SetOpenSides covers.
    for (int r = 1; r <= kBoardRows - 2; ++r) {
        for (int c = 1; c <= kBoardColumns - 2; ++c) {
            switch (g.Maze(c, r).Content) {
                case kDot:
                    DrawItem(g, c, r, tiles::kDotMaskX, tiles::kDotMaskY, tiles::kDotX,
                             tiles::kDotY);
                    break;
                case kPill:
                    DrawItem(g, c, r, tiles::kPillMaskX, tiles::kPillMaskY, tiles::kPillX,
                             tiles::kPillY);
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace mazeling
