/*
 * Holds twenty maze layouts as character grids and hands one out by its 1-based number. Each
 * layout is 31 strings of 28 characters, one string per row, built from 'W', '.', 'o' and spaces.
 * At 16 pixels a cell the grid is 448 by 496 pixels, the limits at which MoveAndWrap wraps the
 * hero, and a cell's centre lies at 16 times its index plus 8. In each layout, columns 10 to 17 of
 * rows 12 to 16 form a box of W with spaces inside.
 */
#include "engine/layouts.h"

#include <stdexcept>
#include <string>

namespace mazeling {

namespace {

// Layout 1: rows 10 to 12 and 16 to 18 begin and end with five spaces outside a W at columns 5 and
// 22. Row 14 begins and ends with six spaces, so it reaches columns 0 and 27, whose centres at X 8
// and 440 lie outside the 24 and 424 at which ClampToBoard turns ghosts back. The 'o' cells sit at
// columns 1 and 26 of rows 3 and 23.
constexpr Layout kLayout1 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W............WW............W", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "WoWWWW.WWWWW.WW.WWWWW.WWWWoW", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "W..........................W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W......WW....WW....WW......W",
    "WWWWWW.WWWWW WW WWWWW.WWWWWW", "     W.WWWWW WW WWWWW.W     ", "     W.WW          WW.W     ",
    "     W.WW WWWWWWWW WW.W     ", "WWWWWW.WW W      W WW.WWWWWW", "      ... W      W ...      ",
    "WWWWWW.WW W      W WW.WWWWWW", "     W.WW WWWWWWWW WW.W     ", "     W.WW          WW.W     ",
    "     W.WW.WWWWWWWW.WW.W     ", "WWWWWW.WW.WWWWWWWW.WW.WWWWWW", "W............WW............W",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "W.WWWW.WWWWW.WW.WWWWW.WWWW.W", "Wo..WW......    ......WW..oW",
    "WWW.WW.WW.WWWWWWWW.WW.WW.WWW", "WWW.WW.WW.WWWWWWWW.WW.WW.WWW", "W......WW....WW....WW......W",
    "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W..........................W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 2: rows 5 and 6 are W except at columns 9 and 18, and rows 24 and 25 are W except at
// columns 5 and 22. Rows 11 and 17 hold fourteen spaces at columns 7 to 20, and row 14 has one
// space at each end.
constexpr Layout kLayout2 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W.....WWW....WW....WWW.....W", "W.WWW.WWW.WW.WW.WW.WWW.WWW.W",
    "WoWWW.WWW.WW.WW.WW.WWW.WWWoW", "W............WW............W", "WWWWWWWWW.WWWWWWWW.WWWWWWWWW",
    "WWWWWWWWW.WWWWWWWW.WWWWWWWWW", "W........ WW    WW ........W", "W.WWW.WWW WW WW WW WWW.WWW.W",
    "W.WWW.WWW WW WW WW WWW.WWW.W", "W.WWW.WWW WW WW WW WWW.WWW.W", "W......              ......W",
    "WWWWWWWWW WWWWWWWW WWWWWWWWW", "WWWWWWWWW W      W WWWWWWWWW", " ......   W      W   ...... ",
    "WWWWW.WWW W      W WWW.WWWWW", "WWWWW.WWW WWWWWWWW WWW.WWWWW", "W......              ......W",
    "W.WWWWWWWWWW WW WWWWWWWWWW.W", "W.WWWWWWWWWW WW WWWWWWWWWW.W", "W.......     WW     .......W",
    "W.WWWWWWW WW WW WW WWWWWWW.W", "W.WWWWWWW.WW WW WW.WWWWWWW.W", "Wo........WW    WW........oW",
    "WWWWW.WWWWWWWWWWWWWWWW.WWWWW", "WWWWW.WWWWWWWWWWWWWWWW.WWWWW", "W............WW............W",
    "W.WWW.WWWWWW.WW.WWWWWW.WWW.W", "W.WWW.WWWWWW.WW.WWWWWW.WWW.W", "W............WW............W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 3: columns 2 and 25 carry an inner W on many rows, giving 'W.W' along each side. Rows 9
// and 10 are W except at columns 12 and 15, and row 14 has a space at each end.
constexpr Layout kLayout3 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W...WW.......WW.......WW...W", "W.W.WW.WWWWW.WW.WWWWW.WW.W.W",
    "WoW.WW.WWWWW.WW.WWWWW.WW.WoW", "W.W.WW....WW....WW....WW.W.W", "W.W.WWWWW.WW.WW.WW.WWWWW.W.W",
    "W.W.WWWWW.WW.WW.WW.WWWWW.W.W", "W.W.WWWWW.WW WW WW.WWWWW.W.W", "W.........WW WW WW.........W",
    "WWWWWWWWWWWW WW WWWWWWWWWWWW", "WWWWWWWWWWWW WW WWWWWWWWWWWW", "W......WW          WW......W",
    "W.W.WW.WW WWWWWWWW WW.WW.W.W", "W.W.WW.WW W      W WW.WW.W.W", " .W....WW W      W WW....W. ",
    "W.WWWWWWW W      W WWWWWWW.W", "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W.W....WW          WW....W.W",
    "W.W.WW.WWWWW WW WWWWW.WW.W.W", "W.W.WW.WWWWW WW WWWWW.WW.W.W", "W...WW.WW.   WW   .WW.WW...W",
    "WWW.WW.WW.WW WW WW.WW.WW.WWW", "WWW.WW.WW.WW.WW.WW.WW.WW.WWW", "Wo..WW.WW.WW    WW.WW.WW..oW",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.W....WW.WW....WW.WW....W.W",
    "W.W.WW.WW.WW.WW.WW.WW.WW.W.W", "W.W.WW.WW.WW.WW.WW.WW.WW.W.W", "W...WW.......WW.......WW...W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 4: unlike layouts 1 to 3, rows 0 and 30 are not solid, since both have a space at columns
// 6 and 21. Row 30's cells centre at Y 488, beyond the 472 at which ClampToBoard turns ghosts up.
// Rows 21 and 22 are W except at columns 12 and 15, and row 14 has a space at each end.
constexpr Layout kLayout4 = {
    "WWWWWW WWWWWWWWWWWWWW WWWWWW", "W............WW............W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W",
    "WoWWWW.WW.WW.WW.WW.WW.WWWWoW", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W......WW..  WW  ..WW......W",
    "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W......WW          WW......W",
    "WWWWWW.WW WWWWWWWW WW.WWWWWW", "WWWWWW.WW WWWWWWWW WW.WWWWWW", "W......WW          WW......W",
    "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W.WWWWWWW W      W WWWWWWW.W", " ..... WW W      W WW ..... ",
    "WWWWWW WW W      W WW WWWWWW", "WWWWWW WW WWWWWWWW WW WWWWWW", "W......WW          WW......W",
    "W.WWWW.WW WW WW WW WW.WWWW.W", "W.WWWW.WW WW WW WW WW.WWWW.W", "W......WW    WW    WW......W",
    "WWWWWWWWWWWW WW WWWWWWWWWWWW", "WWWWWWWWWWWW WW WWWWWWWWWWWW", "Wo........WW    WW........oW",
    "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "W......WW..........WW......W",
    "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W.........WW....WW.........W",
    "WWWWWW WWWWWWWWWWWWWW WWWWWW",
};

// Layout 5: rows 6 and 7 are W except at columns 6 and 21. Rows 9 and 10 differ only at columns 9
// and 18, where row 9 has a '.' and row 10 a space. Row 14 has a space at each end, and rows 0 and
// 30 are solid.
constexpr Layout kLayout5 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W......WW....WW....WW......W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W",
    "WoWWWW.WW.WW.WW.WW.WW.WWWWoW", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W............WW............W",
    "WWWWWW.WWWWWWWWWWWWWW.WWWWWW", "WWWWWW.WWWWWWWWWWWWWW.WWWWWW", "W......WW..  WW  ..WW......W",
    "W.WWWWWWW.WW WW WW.WWWWWWW.W", "W.WWWWWWW WW WW WW WWWWWWW.W", "W......WW          WW......W",
    "W.WW.W.WW WWWWWWWW WW.W.WW.W", "W.WW.W.WW W      W WW.W.WW.W", " .WW...WW W      W WW...WW. ",
    "WWWWWW.WW W      W WW.WWWWWW", "WWWWWW.WW WWWWWWWW WW.WWWWWW", "W......WW          WW......W",
    "W.WW.W.WW WW WW WW WW.W.WW.W", "W.WW.W.WW.WW WW WW.WW.W.WW.W", "W.WW.W.WW.WW WW WW.WW.W.WW.W",
    "W......WW.WW.  .WW.WW......W", "WWWWWW.WW.WWWWWWWW.WW.WWWWWW", "Wo.....WW...    ...WW.....oW",
    "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W.WWWWWWWWWW.WW.WWWWWWWWWW.W", "W.WW...WW....WW....WW...WW.W",
    "W.WW.W.WW.WW.WW.WW.WW.W.WW.W", "W.WW.W.WW.WW.WW.WW.WW.W.WW.W", "W....W....WW....WW....W....W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 6: every row but 14 begins and ends with two W, and the 'o' cells move in to columns 2
// and 25 of rows 3 and 23. Row 14 has a space at each end.
constexpr Layout kLayout6 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WW....WWW..........WWW....WW", "WW.WW.WWW.WW.WW.WW.WWW.WW.WW",
    "WWoWW........WW........WWoWW", "WW.WW.WWW.WW.WW.WW.WWW.WW.WW", "WW.WW.WWW.WW.WW.WW.WWW.WW.WW",
    "WW...........WW...........WW", "WW.WWWWWW.WW WW WW.WWWWWW.WW", "WW.WWWWWW.WW WW WW.WWWWWW.WW",
    "WW.WW.....WW    WW.....WW.WW", "WW.WW.WWWWWWWWWWWWWWWW.WW.WW", "WW.......          .......WW",
    "WWWWWWWWW WWWWWWWW WWWWWWWWW", "WWWWWWWWW W      W WWWWWWWWW", " ..WW...  W      W  ...WW.. ",
    "WW.WW.WWW W      W WWW.WW.WW", "WW.WW.WWW WWWWWWWW WWW.WW.WW", "WW.WW....          ....WW.WW",
    "WW.WW.WWWWWW WW WWWWWW.WW.WW", "WW.WW.WWWWWW WW WWWWWW.WW.WW", "WW.........  WW  .........WW",
    "WWWWW.WWW.WW.WW.WW.WWW.WWWWW", "WWWWW.WWW.WW.WW.WW.WWW.WWWWW", "WWo.......WW    WW.......oWW",
    "WW.WWWWWW.WWWWWWWW.WWWWWW.WW", "WW.WWWWWW.WWWWWWWW.WWWWWW.WW", "WW.WW........WW........WW.WW",
    "WW.WW.WWW.WW.WW.WW.WWW.WW.WW", "WW.WW.WWW.WW.WW.WW.WWW.WW.WW", "WW....WWW....WW....WWW....WW",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 7: row 14 starts and ends with W, as every other row does, so the only edge spaces are at
// columns 6 and 21 of rows 0 and 30, as in layout 4. Row 14's own columns 6 and 21 are spaces just
// inside the W at columns 5 and 22.
constexpr Layout kLayout7 = {
    "WWWWWW WWWWWWWWWWWWWW WWWWWW", "W.........WW....WW.........W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W",
    "WoWWWW.WW.WW.WW.WW.WW.WWWWoW", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W.........WW    WW.........W",
    "WWWWWW.WWWWW WW WWWWW.WWWWWW", "WWWWWW.WWWWW WW WWWWW.WWWWWW", "W......WW          WW......W",
    "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W......WW          WW......W",
    "WWWWWW.WW WWWWWWWW WW.WWWWWW", "WWWWWW WW W      W WW WWWWWW", "W....W WW W      W WW W....W",
    "W.WW.W WW W      W WW W.WW.W", "W.WW.W.WW WWWWWWWW WW.W.WW.W", "W......WW          WW......W",
    "WWWW.WWWW WW WW WW WWWW.WWWW", "WWWW.WWWW WW WW WW WWWW.WWWW", "W....W..  WW    WW  ..W....W",
    "W.WWWW.WWWWW WW WWWWW.WWWW.W", "W.WWWW.WWWWW WW WWWWW.WWWW.W", "Wo........WW    WW........oW",
    "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "W....W....WW.WW.WW....W....W",
    "W.WW.W.WWWWW.WW.WWWWW.W.WW.W", "W.WW.W.WWWWW.WW.WWWWW.W.WW.W", "W..........................W",
    "WWWWWW WWWWWWWWWWWWWW WWWWWW",
};

// Layout 8: rows 6 and 7 are W except at columns 5 and 22, and row 17 carries '.' at columns 13
// and 14 just below the box. Row 14 has a space at each end, and rows 28 and 29 begin and end with
// three W.
constexpr Layout kLayout8 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W............WW............W", "W.W.WWWWWWWW.WW.WWWWWWWW.W.W",
    "WoW.......WW.WW.WW.......WoW", "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "W............WW............W",
    "WWWWW.WWWWWWWWWWWWWWWW.WWWWW", "WWWWW.WWWWWWWWWWWWWWWW.WWWWW", "W.........WW    WW.........W",
    "W.WWWWWWW.WW WW WW.WWWWWWW.W", "W.WWWWWWW WW WW WW WWWWWWW.W", "W.W......          ......W.W",
    "W.W.WWWWW WWWWWWWW WWWWW.W.W", "W.W.WWWWW W      W WWWWW.W.W", " .W.....  W      W  .....W. ",
    "W.WWW.WWW W      W WWW.WWW.W", "W.WWW.WWW WWWWWWWW WWW.WWW.W", "W...W....    ..    ....W...W",
    "W.W.WWWWW WWWWWWWW WWWWW.W.W", "W.W.WWWWW.WWWWWWWW.WWWWW.W.W", "W.W.......   WW   .......W.W",
    "W.W.WWWWW.WW WW WW.WWWWW.W.W", "W.W.WWWWW.WW.WW.WW.WWWWW.W.W", "Wo..W.....WW    WW.....W..oW",
    "W.WWW.WWWWWWWWWWWWWWWW.WWW.W", "W.WWW.....WW....WW.....WWW.W", "W.WWW.WWW.WW.WW.WW.WWW.WWW.W",
    "W...W..................W...W", "WWW.W.WWW.WWWWWWWW.WWW.W.WWW", "WWW...WWW..........WWW...WWW",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 9: rows 0 and 30 have spaces at columns 6 and 21, while row 14 is closed at both ends by
// W. Row 18 is W except at columns 12 and 15, and rows 5 and 6 differ only at those two columns.
constexpr Layout kLayout9 = {
    "WWWWWW WWWWWWWWWWWWWW WWWWWW", "W.........WW....WW.........W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W",
    "WoWWWW.WW.WW.WW.WW.WW.WWWWoW", "W....W.WW....WW....WW.W....W", "WWWW.W.WWWWW.WW.WWWWW.W.WWWW",
    "WWWW.W.WWWWW WW WWWWW.W.WWWW", "W....W... WW WW WW ...W....W", "W.WW.WWWW WW WW WW WWWW.WW.W",
    "W.WW.WWWW WW WW WW WWWW.WW.W", "W.WW.WWWW WW WW WW WWWW.WW.W", "W....W.              .W....W",
    "WWWWWW.WW WWWWWWWW WW.WWWWWW", "WWWWWW.WW W      W WW.WWWWWW", "W......WW W      W WW......W",
    "W.WW.W.WW W      W WW.W.WW.W", "W.WW.W.WW WWWWWWWW WW.W.WW.W", "W....W.              .W....W",
    "WWWWWWWWWWWW WW WWWWWWWWWWWW", "W....WWWW    WW    WWWW....W", "W.WW.WWWW WWWWWWWW WWWW.WW.W",
    "W.WW.....    WW    .....WW.W", "W.WWWWWWW.WW WW WW.WWWWWWW.W", "Wo........WW    WW........oW",
    "WWWWWW.WWWWW.WW.WWWWW.WWWWWW", "WWWWWW.WWWWW.WW.WWWWW.WWWWWW", "W.........WW.WW.WW.........W",
    "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W............WW............W",
    "WWWWWW WWWWWWWWWWWWWW WWWWWW",
};

// Layout 10: row 1 begins and ends with four W, while the 'o' cells stay at columns 1 and 26 of
// rows 3 and 23. Row 10 runs W from column 8 to 19. Outside the box, rows 15 and 16 are W except
// at columns 9 and 18, and row 14 has a space at each end.
constexpr Layout kLayout10 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WWWW.........WW.........WWWW", "WWWW.WWWWWWW.WW.WWWWWWW.WWWW",
    "Wo...WW...WW.WW.WW...WW...oW", "W.WWWWW.W.WW.WW.WW.W.WWWWW.W", "W.WWWWW.W.WW.WW.WW.W.WWWWW.W",
    "W.......W.WW.WW.WW.W.......W", "WWWWWWW.W.WW WW WW.W.WWWWWWW", "WWWWWWW.W.WW WW WW.W.WWWWWWW",
    "W....WW.W.   WW   .W.WW....W", "W.WW.WW.WWWWWWWWWWWW.WW.WW.W", "W.WW.WW..          ..WW.WW.W",
    "W.WW.WWWW WWWWWWWW WWWW.WW.W", "W.WW.WWWW W      W WWWW.WW.W", " .WW....  W      W  ....WW. ",
    "WWWWWWWWW W      W WWWWWWWWW", "WWWWWWWWW WWWWWWWW WWWWWWWWW", "W........          ........W",
    "W.WWWWW.WWWWWWWWWWWW.WWWWW.W", "W.WWWWW.WWWWWWWWWWWW.WWWWW.W", "W....WW....      ....WW....W",
    "WWWW.WWWW.WWWWWWWW.WWWW.WWWW", "WWWW.WWWW.WWWWWWWW.WWWW.WWWW", "Wo...WW...WW    WW...WW...oW",
    "W.WWWWW.WWWW.WW.WWWW.WWWWW.W", "W....WW...WW.WW.WW...WW....W", "W.WW.WW.W.WW.WW.WW.W.WW.WW.W",
    "W.WW.WW.W....WW....W.WW.WW.W", "W.WW.WW.WWWW.WW.WWWW.WW.WW.W", "W....WW......WW......WW....W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 11: rows 0 and 30 are not mirror images, with spaces at columns 6, 17 to 19 and 21. Rows
// 1 to 4 begin and end with three W, and the upper 'o' cells sit in row 5 instead of row 3, at
// columns 1 and 26. Row 14 is closed by W.
constexpr Layout kLayout11 = {
    "WWWWWW WWWWWWWWWW   W WWWWWW", "WWW..........WW..........WWW", "WWW.WW.WW.WW.WW.WW.WW.WW.WWW",
    "WWW.WW.WW.WW.WW.WW.WW.WW.WWW", "WWW.WW.WW.WW.WW.WW.WW.WW.WWW", "Wo..WW.WW..      ..WW.WW..oW",
    "W.W.WW.WWWWW WW WWWWW.WW.W.W", "W.W.WW.WWWWW WW WWWWW.WW.W.W", "W...WW..  WW WW WW  ..WW...W",
    "WWWWWWWWW WW WW WW WWWWWWWWW", "WWWWWWWWW WW WW WW WWWWWWWWW", "W......              ......W",
    "W.WWWW.WW WWWWWWWW WW.WWWW.W", "W.WWWW.WW W      W WW.WWWW.W", "W......WW W      W WW......W",
    "W.W.WWWWW W      W WWWWW.W.W", "W.W.WWWWW WWWWWWWW WWWWW.W.W", "W...WW.              .WW...W",
    "WWWWWW.WW WWWWWWWW WW.WWWWWW", "WWWWWW.WW WWWWWWWW WW.WWWWWW", "W...WW.WW    WW    WW.WW...W",
    "W.W.WW.WWWWW WW WWWWW.WW.W.W", "W.W.WW.WWWWW WW WWWWW.WW.W.W", "Wo..WW......    ......WW..oW",
    "W.WWWW.WWWWWWWWWWWWWW.WWWW.W", "W.WWWW.WWWWWWWWWWWWWW.WWWW.W", "W............WW............W",
    "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W.WWWW.WW.WW.WW.WW.WW.WWWW.W", "W............WW............W",
    "WWWWWW WWWWWWWWWW   W WWWWWW",
};

// Layout 12: rows 0 and 30 have spaces at columns 6 and 21, and row 14 has a space at each end, so
// edge spaces appear on all four sides. The other rows begin and end with two W, and the 'o' cells
// are at columns 2 and 25 of rows 3 and 23.
constexpr Layout kLayout12 = {
    "WWWWWW WWWWWWWWWWWWWW WWWWWW", "WW...........WW...........WW", "WW.WWW.WWWWW.WW.WWWWW.WWW.WW",
    "WWoWWW.WWWWW.WW.WWWWW.WWWoWW", "WW...W....WW.WW.WW....W...WW", "WWWW.W.WW.WW.WW.WW.WW.W.WWWW",
    "WWWW.W.WW.WW.WW.WW.WW.W.WWWW", "WWWW.W.WW.WW WW WW.WW.W.WWWW", "WW...W.WW.   WW   .WW.W...WW",
    "WW.W.W.WWWWWWWWWWWWWW.W.W.WW", "WW.W.W.WWWWWWWWWWWWWW.W.W.WW", "WW.W...WW          WW...W.WW",
    "WW.WWWWWW WWWWWWWW WWWWWW.WW", "WW.WWWWWW W      W WWWWWW.WW", " ..W....  W      W  ....W.. ",
    "WW.W.WWWW W      W WWWW.W.WW", "WW.W.WWWW WWWWWWWW WWWW.W.WW", "WW.W.W...    .     ...W.W.WW",
    "WW.W.W.WWWWWWWWWWWWWW.W.W.WW", "WW.W.W.WWWWWWWWWWWWWW.W.W.WW", "WW...W....   WW   ....W...WW",
    "WWWWWWWWW.WW WW WW.WWWWWWWWW", "WWWWWWWWW.WW.WW.WW.WWWWWWWWW", "WWo....WW.WW    WW.WW....oWW",
    "WW.W.W.WW.WWWWWWWW.WW.W.W.WW", "WW.W.W.WW.WWWWWWWW.WW.W.W.WW", "WW...W.WW....WW....WW.W...WW",
    "WW.WWW.WW.WW.WW.WW.WW.WWW.WW", "WW.WWW.WW.WW.WW.WW.WW.WWW.WW", "WW........WW....WW........WW",
    "WWWWWW WWWWWWWWWWWWWW WWWWWW",
};

// Layout 13: rows 4 and 5 run W from column 8 to 19, and rows 24 and 25 begin and end with three
// W. Row 14 has a space at each end, with a W at columns 6 and 21 further in.
constexpr Layout kLayout13 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W.....WWW..........WWW.....W", "W.WWW.WWW.WW.WW.WW.WWW.WWW.W",
    "Wo....W......WW......W....oW", "W.WWWWW.WWWWWWWWWWWW.WWWWW.W", "W.WWWWW.WWWWWWWWWWWW.WWWWW.W",
    "W...W..................W...W", "W.W.W.WWW.WW.WW.WW.WWW.W.W.W", "W.W.W.WWW.WW WW WW.WWW.W.W.W",
    "W...W.....WW WW WW.....W...W", "WWW.WWW.WWWW WW WWWW.WWW.WWW", "WWW...W..          ..W...WWW",
    "WWWWW.WWW WWWWWWWW WWW.WWWWW", "WWWWW.WWW W      W WWW.WWWWW", " .....W.  W      W  .W..... ",
    "W.WWW.W.W W      W W.W.WWW.W", "W.WWW.W.W WWWWWWWW W.W.WWW.W", "W.W...W.W    ..    W.W...W.W",
    "W.W.W.W.W WW WW WW W.W.W.W.W", "W.W.W.W.W.WW WW WW.W.W.W.W.W", "W...W.W....      ....W.W...W",
    "W.WWW.WWW.WW.WW.WW.WWW.WWW.W", "W.WWW.WWW.WW.WW.WW.WWW.WWW.W", "Wo..W.....WW    WW.....W..oW",
    "WWW.WWWWW.WWWWWWWW.WWWWW.WWW", "WWW.WWWWW.WWWWWWWW.WWWWW.WWW", "W.....W...WW....WW...W.....W",
    "W.WWW.W.W.WW.WW.WW.W.W.WWW.W", "W.WWW.W.W.WW.WW.WW.W.W.WWW.W", "W............WW............W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 14: row 14 is the same string as layout 2's row 14 and is open at both ends. Rows 11 to
// 13 and 15 to 17 have a W at columns 8 and 19, with spaces at columns 7 and 20 beside it.
constexpr Layout kLayout14 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W.....W...WW....WW...W.....W", "W.WWW.W.W.WW.WW.WW.W.W.WWW.W",
    "WoWWW.W.W.WW.WW.WW.W.W.WWWoW", "W.WWW.W.W.WW.WW.WW.W.W.WWW.W", "W.....W..... WW .....W.....W",
    "W.WWWWWWW.WWWWWWWW.WWWWWWW.W", "W.WWWWWWW WWWWWWWW WWWWWWW.W", "W.......W    WW    W.......W",
    "WWWWW.W.WWWW WW WWWW.W.WWWWW", "WWWWW.W.WWWW WW WWWW.W.WWWWW", "W.....W W          W W.....W",
    "W.WWWWW W WWWWWWWW W WWWWW.W", "W.WWWWW W W      W W WWWWW.W", " ......   W      W   ...... ",
    "W.WWWWW W W      W W WWWWW.W", "W.WWWWW W WWWWWWWW W WWWWW.W", "W...... W          W ......W",
    "W.WWWWWWW WW WW WW WWWWWWW.W", "W.WWWWWWW WW WW WW WWWWWWW.W", "W........ WW WW WW ........W",
    "WWWWW.WWWWWW WW WWWWWW.WWWWW", "WWWWW.WWWWWW WW WWWWWW.WWWWW", "Wo........WW    WW........oW",
    "W.WWW.W.W.WWWWWWWW.W.W.WWW.W", "W.WWW.W.W.WWWWWWWW.W.W.WWW.W", "W.WWW.W.W....WW....W.W.WWW.W",
    "W.WWW.W.WWWW.WW.WWWW.W.WWW.W", "W.WWW.W.WWWW.WW.WWWW.W.WWW.W", "W.....W......WW......W.....W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 15: every row begins and ends with W and rows 0 and 30 are solid, so no row has an edge
// space. Rows 5 and 21 hold a block of four W at columns 12 to 15 between runs of '.'.
constexpr Layout kLayout15 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WWW....WW..........WW....WWW", "WWW.WW.WW.WWWWWWWW.WW.WW.WWW",
    "Wo.....WW..........WW.....oW", "W.WWWWWWW.WWWWWWWW.WWWWWWW.W", "W...........WWWW...........W",
    "WWW.WWWWWWW.WWWW.WWWWWWW.WWW", "W...WW....W.    .W....WW...W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W",
    "W.W....WW          WW....W.W", "W.W.WWWWWWWWWWWWWWWWWWWW.W.W", "W...WW...          ...WW...W",
    "W.WWWW.WW WWWWWWWW WW.WWWW.W", "W.WWWW.WW W      W WW.WWWW.W", "W......WW W      W WW......W",
    "WWWWWWWWW W      W WWWWWWWWW", "WWWWWWWWW WWWWWWWW WWWWWWWWW", "W...WW...    ..    ...WW...W",
    "W.W.WW.WWWW WWWW WWWW.WW.W.W", "W.W.......W      W.......W.W", "W.WWWWWWW.WWWWWWWW.WWWWWWW.W",
    "W...........WWWW...........W", "WWWWWWWWW.W.WWWW.W.WWWWWWWWW", "Wo.....WW.W.    .W.WW.....oW",
    "W.WWWW.WW.W.WWWW.W.WW.WWWW.W", "W...WW.WW.W......W.WW.WW...W", "WWW.WW.WW.WWWWWWWW.WW.WW.WWW",
    "W......WW..........WW......W", "W.WWWWWWW.W.WWWW.W.WWWWWWW.W", "W.........W......W.........W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 16: as in layout 15, every row begins and ends with W and rows 0 and 30 are solid. All
// four 'o' cells sit between two W, at columns 1 and 26 of rows 3 and 23.
constexpr Layout kLayout16 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W...W.....WW....WW.....W...W", "W.W.W.WWW.WW.WW.WW.WWW.W.W.W",
    "WoW..........WW..........WoW", "W.W.WWWWW.WWWWWWWW.WWWWW.W.W", "W.W.WWWWW.WWWWWWWW.WWWWW.W.W",
    "W...W..................W...W", "WWW.W.WWW.WWWWWWWW.WWW.W.WWW", "WWW.W.WWW.WWWWWWWW.WWW.W.WWW",
    "W...W.WWW          WWW.W...W", "W.WWW.WWWWWW WW WWWWWW.WWW.W", "W...W....          ....W...W",
    "W.W.W.WWW WWWWWWWW WWW.W.W.W", "W.W.W.WWW W      W WWW.W.W.W", "W.W.....  W      W  .....W.W",
    "W.WWW.WWW W      W WWW.WWW.W", "W.WWW.WWW WWWWWWWW WWW.WWW.W", "W........    ..    ........W",
    "WWW.WWWWWWWW WW WWWWWWWW.WWW", "WWW.WWWWWWWW WW WWWWWWWW.WWW", "W.........WW WW WW.........W",
    "W.WWWWWWW.WW WW WW.WWWWWWW.W", "W.WWWWWWW.WW.WW.WW.WWWWWWW.W", "WoW.......WW    WW.......WoW",
    "W.W.W.WWW.WW.WW.WW.WWW.W.W.W", "W.W.W.....WW....WW.....W.W.W", "W.W.WWWWW.WWWWWWWW.WWWWW.W.W",
    "W...W........WW........W...W", "WWW.W.WWWWWW.WW.WWWWWW.W.WWW", "WWW..........WW..........WWW",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 17: rows 1, 25 and 27 are '.' from column 1 to 26, and row 26 is W except at columns 3
// and 24. Every row begins and ends with W.
constexpr Layout kLayout17 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W..........................W", "W.W.WWWWW.WWWWWWWW.WWWWW.W.W",
    "WoW.WW................WW.WoW", "W.W.WW.WWWWWWWWWWWWWW.WW.W.W", "W...WW.WW..........WW.WW...W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W......WW.        .WW......W",
    "W.WWWW.WW WWWWWWWW WW.WWWW.W", "W.WWWW.WW WWWWWWWW WW.WWWW.W", "W...WW...          ...WW...W",
    "W.W.WWWWW WWWWWWWW WWWWW.W.W", "W.W.WWWWW W      W WWWWW.W.W", "W......WW W      W WW......W",
    "WWW.WW.WW W      W WW.WW.WWW", "WWW.WW.WW WWWWWWWW WW.WW.WWW", "WWW....WW    ..    WW....WWW",
    "WWWWWWWWW WWWWWWWW WWWWWWWWW", "WWWWWWWWW.WWWWWWWW.WWWWWWWWW", "W...WW....        ....WW...W",
    "W.W.WW.WW.WWWWWWWW.WW.WW.W.W", "W.W.WW.WW.WWWWWWWW.WW.WW.W.W", "Wo.....WW...    ...WW.....oW",
    "W.WWWWWWW.WWWWWWWW.WWWWWWW.W", "W..........................W", "WWW.WWWWWWWWWWWWWWWWWWWW.WWW",
    "W..........................W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W......WW..........WW......W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 18: every row begins and ends with W, including row 14, whose spaces at columns 8, 9, 18
// and 19 lie between its '.' runs and the box. Row 20 has six spaces at columns 11 to 16.
constexpr Layout kLayout18 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W....WW......WW......WW....W", "W.WW.WW.W.WW.WW.WW.W.WW.WW.W",
    "WoWW.WW.W.WW.WW.WW.W.WW.WWoW", "W.WW.WW.W.WW.WW.WW.W.WW.WW.W", "W.WW....W....WW....W....WW.W",
    "W.WW.WW.WWWWWWWWWWWW.WW.WW.W", "W.WW.WW.WWWWWWWWWWWW.WW.WW.W", "W.........   WW   .........W",
    "W.WWWWWWW.WW WW WW.WWWWWWW.W", "W.WWWWWWW WW WW WW WWWWWWW.W", "W....WW..          ..WW....W",
    "WWWW.WW.W WWWWWWWW W.WW.WWWW", "WWWW.WW.W W      W W.WW.WWWW", "W.......  W      W  .......W",
    "W.WW.WWWW W      W WWWW.WW.W", "W.WW.WWWW WWWWWWWW WWWW.WW.W", "W....WW..          ..WW....W",
    "W.WWWWW.WWWWWWWWWWWW.WWWWW.W", "W.WWWWW.WWWWWWWWWWWW.WWWWW.W", "W..........      ..........W",
    "WWWWWWW.W.WWWWWWWW.W.WWWWWWW", "WWWWWWW.W.WWWWWWWW.W.WWWWWWW", "Wo...WW...WW    WW...WW...oW",
    "W.WW.WW.W.WW.WW.WW.W.WW.WW.W", "W.WW.WW.W....WW....W.WW.WW.W", "W.WW.WW.W.WWWWWWWW.W.WW.WW.W",
    "W.WW.WW...WW....WW...WW.WW.W", "W.WW.WW.W.WW.WW.WW.W.WW.WW.W", "W.......W....WW....W.......W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 19: every row begins and ends with W. Row 1 has the same block of four W at columns 12 to
// 15 as layout 15's rows 5 and 21, and row 29 is '.' from column 1 to 26.
constexpr Layout kLayout19 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "W...........WWWW...........W", "W.WWWWWWWWW.WWWW.WWWWWWWWW.W",
    "W......WW..........WW......W", "WWWW.W.WW.WWWWWWWW.WW.W.WWWW", "WWWW.W.WW.WWWWWWWW.WW.W.WWWW",
    "W....W.WW..........WW.W....W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W",
    "W.WW...WW   WWWW   WW...WW.W", "W.WW.WWWWWW WWWW WWWWWW.WW.W", "W.WW...WW          WW...WW.W",
    "W.WW.W.WW WWWWWWWW WW.W.WW.W", "W.WW.W.WW W      W WW.W.WW.W", "W......WW W      W WW......W",
    "WWWWWWWWW W      W WWWWWWWWW", "WWWWWWWWW WWWWWWWW WWWWWWWWW", "W......WW          WW......W",
    "W.WWWW.WW W WWWW W WW.WWWW.W", "W.WWWW.WW.W WWWW W.WW.WWWW.W", "W.WW...WW.W      W.WW...WW.W",
    "W.WW.WWWW.W.WWWW.W.WWWW.WW.W", "W.WW.WWWW.W.WWWW.W.WWWW.WW.W", "W......WW.W.    .W.WW......W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W.WWWW.WW.WWWWWWWW.WW.WWWW.W", "W......WW..........WW......W",
    "W.WWWWWWWWW.WWWW.WWWWWWWWW.W", "W.WWWWWWWWW.WWWW.WWWWWWWWW.W", "W..........................W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Layout 20: every row except 14 begins and ends with two W, and rows 12, 13, 15 and 16 are W
// outside the box except at columns 9 and 18. Row 14 has a space at each end and four spaces on
// each side of the box.
constexpr Layout kLayout20 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WW........WW....WW........WW", "WW.WWW.WW.WW.WW.WW.WW.WWW.WW",
    "WW.WWW.WW.WW.WW.WW.WW.WWW.WW", "WW.WWW.WW.WW WW WW.WW.WWW.WW", "WW.WWW.WW.        .WW.WWW.WW",
    "WW.WWW.WW WWWWWWWW WW.WWW.WW", "WW.WWW.WW WWWWWWWW WW.WWW.WW", "WW.....WW    WW    WW.....WW",
    "WW.WWW.WW WW WW WW WW.WWW.WW", "WW.WWW.WW WW WW WW WW.WWW.WW", "WW.....WW          WW.....WW",
    "WWWWWWWWW WWWWWWWW WWWWWWWWW", "WWWWWWWWW W      W WWWWWWWWW", " .....    W      W    ..... ",
    "WWWWWWWWW W      W WWWWWWWWW", "WWWWWWWWW WWWWWWWW WWWWWWWWW", "WW.....WW          WW.....WW",
    "WW.WWW.WWWWW WW WWWWW.WWW.WW", "WW.WWW.WWWWW WW WWWWW.WWW.WW", "WW.....WW    WW    WW.....WW",
    "WW.WWWWWW WW WW WW WWWWWW.WW", "WW.WWWWWW WW WW WW WWWWWW.WW", "WWo....WW.        .WW....oWW",
    "WWWWWW.WWWWW WW WWWWW.WWWWWW", "WWWWWW.WWWWW.WW.WWWWW.WWWWWW", "WW.....WW....WW....WW.....WW",
    "WW.WWWWWW.WWWWWWWW.WWWWWW.WW", "WW.WWWWWW.WWWWWWWW.WWWWWW.WW", "WW........................WW",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

// Entry k - 1 holds layout k, so the order of this list is the numbering LayoutNumber uses. Each
// entry is copied from its named layout at compile time.
constexpr Layout kLayouts[kLayoutCount] = {
    kLayout1,  kLayout2,  kLayout3,  kLayout4,  kLayout5,  kLayout6,  kLayout7,
    kLayout8,  kLayout9,  kLayout10, kLayout11, kLayout12, kLayout13, kLayout14,
    kLayout15, kLayout16, kLayout17, kLayout18, kLayout19, kLayout20,
};

}  // namespace

// Maps the 1-based number m to kLayouts[m - 1], so 1 gives kLayout1. The array has static storage,
// so the returned reference stays valid for the whole run.
const Layout& LayoutNumber(int m) {
    // Zero, negatives and anything above kLayoutCount throw std::out_of_range with the number in
    // the message, for example 0 gives "Subscript out of range: layout 0". Nothing is clamped or
    // wrapped.
    if (m < 1 || m > kLayoutCount) {
        throw std::out_of_range("Subscript out of range: layout " + std::to_string(m));
    }
    return kLayouts[m - 1];
}

}  // namespace mazeling
