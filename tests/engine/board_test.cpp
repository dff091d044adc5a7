/*
 * Tests building and drawing the board. BuildMaze picks a layout, its picture and the level
 * caption from the level number. BuildBoard turns a layout's rows into cells with contents and
 * movement flags and counts the dots. DrawMaze paints each dot and pill over the level picture
 * through the tile sheet's masks. BoardGame loads the tile sheet first because drawing reads it,
 * and expected images are built here with the same BitBlt raster operations and compared with
 * SamePicture.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/board.h"
#include "engine/layouts.h"
#include "engine/tile_sheet.h"
#include "platform/qt/qt_picture_loader.h"
#include "tests/support/same_picture.h"
#include "tests/support/test_game.h"

namespace mazeling {
namespace {

using testing::BuildAppDir;
using testing::SamePicture;
using testing::TestGame;

// Loads "<m>.JPG" from the build's app folder with the Qt loader, the picture expected for layout
// m.
Surface LevelPicture(int m) {
    return QtPictureLoader().LoadPicture(BuildAppDir() + "/" + std::to_string(m) + ".JPG");
}

// A game with the tile sheet loaded, as a new game has it before its first board.
struct BoardGame : TestGame {
    BoardGame() {
        game.frmBolmo.pctTiles.SetPicture(pictures.LoadPicture(BuildAppDir() + "/bolmopics.bmp"));
    }
};

// Copies the cell at column c, row r, which is kCellSize pixels on a side, into a surface of its
// own.
Surface CellOf(const Surface& s, int c, int r) {
    Surface cell(kCellSize, kCellSize);
    BitBlt(cell, 0, 0, kCellSize, kCellSize, s, c * kCellSize, r * kCellSize, RasterOp::SRCCOPY);
    return cell;
}

// What a dot or pill cell must show: the picture's cell, ANDed with the mask, ORed with the image.
Surface ItemOver(const Surface& picture, const Surface& tiles, int c, int r, int16_t content) {
    Surface cell = CellOf(picture, c, r);
    const bool dot = content == kDot;
    BitBlt(cell, 0, 0, kCellSize, kCellSize, tiles, dot ? tiles::kDotMaskX : tiles::kPillMaskX,
           dot ? tiles::kDotMaskY : tiles::kPillMaskY, RasterOp::SRCAND);
    BitBlt(cell, 0, 0, kCellSize, kCellSize, tiles, dot ? tiles::kDotX : tiles::kPillX,
           dot ? tiles::kDotY : tiles::kPillY, RasterOp::SRCPAINT);
    return cell;
}

TEST(BuildMaze, LevelPicksLayoutPictureAndCaption) {
    struct Case {
        int16_t before, after;
        int layout;
        const char* caption;
    };
    // Levels below 1 become 1. Layouts repeat every 20 levels and the caption letter advances each
    // cycle, from A for 1..20 to Q for 321..340, while 341 shows layout 1 with no letter.
    const Case cases[] = {
        {0, 1, 1, "FASE 1A"},       {-7, 1, 1, "FASE 1A"},   {1, 1, 1, "FASE 1A"},
        {20, 20, 20, "FASE 20A"},   {21, 21, 1, "FASE 1B"},  {40, 40, 20, "FASE 20B"},
        {340, 340, 20, "FASE 20Q"}, {341, 341, 1, "FASE 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        BoardGame t;
        Game& g = t.game;
        g.frmBolmo.Picture1.SetVisible(true);
        g.State.Level = c.before;
        BuildMaze(g);
        EXPECT_EQ(g.State.Level, c.after);
        EXPECT_EQ(g.frmBolmo.LbFase.Caption, c.caption);
        EXPECT_FALSE(g.frmBolmo.Picture1.Visible);
        EXPECT_THAT(g.frmBolmo.pctpicture.Image, SamePicture(LevelPicture(c.layout)));
        // The maze must equal what BuildBoard makes from the same layout on a fresh game.
        BoardGame expected;
        BuildBoard(expected.game, LayoutNumber(c.layout));
        EXPECT_EQ(g.Maze, expected.game.Maze);
        EXPECT_EQ(g.State.DotsLeft, expected.game.State.DotsLeft);
    }
}

TEST(BuildMaze, FirstLayoutHasItsJunctionsAndPills) {
    BoardGame t;
    Game& g = t.game;
    g.State.Level = 1;
    BuildMaze(g);
    // Layout 1 holds 250 dots and pills and 130 junctions.
    EXPECT_EQ(g.State.DotsLeft, 250);
    int junctions = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            junctions += g.Maze(c, r).Junction ? 1 : 0;
        }
    }
    EXPECT_EQ(junctions, 130);
    const std::pair<std::pair<int, int>, bool> cells[] = {
        {{1, 1}, true}, {{2, 1}, false}, {{6, 5}, true}, {{13, 11}, false}, {{12, 11}, true},
    };
    for (const auto& [cell, junction] : cells) {
        EXPECT_EQ(bool(g.Maze(cell.first, cell.second).Junction), junction)
            << cell.first << "," << cell.second;
    }
    for (const auto& [c, r] : {std::pair{1, 3}, {26, 3}, {1, 23}, {26, 23}}) {
        EXPECT_EQ(g.Maze(c, r).Content, kPill) << c << "," << r;
    }
    // The tunnel end allows leftward moves with the raw value -1, which still counts as true, and
    // it is no junction.
    const MazeCell& tunnelEnd = g.Maze(1, 14);
    EXPECT_TRUE(tunnelEnd.CanLeft);
    EXPECT_EQ(tunnelEnd.CanLeft.Raw(), -1);
    EXPECT_FALSE(tunnelEnd.Junction);
}

TEST(BuildMaze, WallsAndBorderCellsHaveNoFlags) {
    BoardGame t;
    Game& g = t.game;
    BuildBoard(g, LayoutNumber(1));
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const MazeCell& cell = g.Maze(c, r);
            // Every cell on the outer frame or holding a wall must carry no junction and no
            // direction flag.
            const bool border = r == 0 || r == kBoardRows - 1 || c == 0 || c == kBoardColumns - 1;
            if (border || cell.Content == kWall) {
                EXPECT_FALSE(cell.Junction || cell.CanUp || cell.CanDown || cell.CanLeft ||
                             cell.CanRight)
                    << c << "," << r;
            }
        }
    }
    // The open border cells of the tunnel row are no exception.
    EXPECT_EQ(g.Maze(0, 14).Content, kFloor);
    EXPECT_EQ(g.Maze(27, 14).Content, kFloor);
}

TEST(BuildMaze, OnlyCapitalWDotAndSmallOCount) {
    std::array<std::string, kBoardRows> rows;
    Layout layout;
    for (int r = 0; r < kBoardRows; ++r) {
        rows[r] = std::string(LayoutNumber(1)[r]);
    }
    // Columns 1 to 6 of row 1 become w, O, ., o, - and x, and only '.' and 'o' yield items.
    rows[1].replace(1, 6, "wO.o-x");
    for (int r = 0; r < kBoardRows; ++r) {
        layout[r] = rows[r];
    }
    BoardGame t;
    Game& g = t.game;
    BuildBoard(g, layout);
    const std::pair<int, int16_t> cells[] = {{0, kWall}, {1, kFloor}, {2, kFloor}, {3, kDot},
                                             {4, kPill}, {5, kFloor}, {6, kFloor}};
    for (const auto& [c, content] : cells) {
        EXPECT_EQ(g.Maze(c, 1).Content, content) << c;
    }
    // Six dots of layout 1 gave way to a dot, a pill and four open cells.
    EXPECT_EQ(g.State.DotsLeft, 250 - 6 + 2);
    // (1, 1) is now open but (0, 1) is still a wall, so only (2, 1) can move left.
    EXPECT_FALSE(g.Maze(1, 1).CanLeft);
    EXPECT_TRUE(g.Maze(2, 1).CanLeft);
}

TEST(DrawMaze, DrawsEachItemThroughItsMaskOverThePicture) {
    BoardGame t;
    Game& g = t.game;
    g.State.Level = 1;
    BuildMaze(g);
    const Surface picture = LevelPicture(1);
    const Surface& tiles = g.frmBolmo.pctTiles.Image;
    const Surface& screen = g.frmBolmo.pctScreen.Image;
    ASSERT_THAT(g.frmBolmo.pctpicture.Image, SamePicture(picture));
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const int16_t content = g.Maze(c, r).Content;
            const bool item = content == kDot || content == kPill;
            // An item cell shows the picture ANDed with its mask and ORed with its image, and
            // every other cell shows the picture unchanged.
            EXPECT_THAT(
                CellOf(screen, c, r),
                SamePicture(item ? ItemOver(picture, tiles, c, r, content) : CellOf(picture, c, r)))
                << c << "," << r;
        }
    }
}

TEST(DrawMaze, AnEatenBoardRedrawsAsThePictureAlone) {
    BoardGame t;
    Game& g = t.game;
    g.State.Level = 7;
    BuildMaze(g);
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            // Contents above kFloor are the items, so turning them to floor leaves DrawMaze only
            // the picture to copy.
            if (g.Maze(c, r).Content > kFloor) {
                g.Maze.Cell(c, r).Content = kFloor;
            }
        }
    }
    DrawMaze(g);
    EXPECT_THAT(g.frmBolmo.pctScreen.Image, SamePicture(LevelPicture(7)));
    EXPECT_THAT(g.frmBolmo.pctpicture.Image, SamePicture(LevelPicture(7)));
}

TEST(DrawMaze, AfterASwapShowsOnlyThatBoardsItems) {
    BoardGame t;
    Game& g = t.game;
    g.State.Level = 1;
    BuildMaze(g);
    g.Maze.Cell(1, 1).Content = kFloor;  // the first player ate a dot
    // SwapBoards switches the current player's board. After the second swap the first board is
    // back, with (1, 1) eaten and (2, 1) and (1, 3) still full.
    SwapBoards(g);
    BuildMaze(g);
    g.Maze.Cell(2, 1).Content = kFloor;  // the second player ate another dot and a pill
    g.Maze.Cell(1, 3).Content = kFloor;
    SwapBoards(g);
    DrawMaze(g);
    const Surface picture = LevelPicture(1);
    const Surface& tiles = g.frmBolmo.pctTiles.Image;
    const Surface& screen = g.frmBolmo.pctScreen.Image;
    EXPECT_THAT(CellOf(screen, 1, 1), SamePicture(CellOf(picture, 1, 1)));
    EXPECT_THAT(CellOf(screen, 2, 1), SamePicture(ItemOver(picture, tiles, 2, 1, kDot)));
    EXPECT_THAT(CellOf(screen, 1, 3), SamePicture(ItemOver(picture, tiles, 1, 3, kPill)));
}

TEST(DrawMaze, AMissingPictureIsAnErrorNamingTheFile) {
    // A fresh empty folder guarantees that 3.JPG cannot be found.
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "mazeling-board-test-empty";
    std::filesystem::remove_all(empty);
    std::filesystem::create_directories(empty);
    BoardGame t;
    Game& g = t.game;
    g.State.Level = 1;
    BuildMaze(g);
    // Level 1 is first built from the real folder, so the screens hold a known picture to compare
    // against.
    g.AppPath = empty.string();
    g.State.Level = 3;
    const Surface screenBefore = g.frmBolmo.pctScreen.Image;
    const Surface pictureBefore = g.frmBolmo.pctpicture.Image;
    try {
        BuildMaze(g);
        ADD_FAILURE() << "no error";
    } catch (const PictureFileError& e) {
        EXPECT_NE(std::string(e.what()).find((empty / "3.JPG").string()), std::string::npos)
            << e.what();
    }
    // The board and its caption were set before the picture failed; the play area and the clean
    // picture still show level 1.
    EXPECT_EQ(g.frmBolmo.LbFase.Caption, "FASE 3A");
    // 254 is the dot count of layout 3, so the level 3 board was built before the load threw.
    EXPECT_EQ(g.State.DotsLeft, 254);
    EXPECT_THAT(g.frmBolmo.pctScreen.Image, SamePicture(screenBefore));
    EXPECT_THAT(g.frmBolmo.pctpicture.Image, SamePicture(pictureBefore));
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace mazeling
