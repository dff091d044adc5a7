#include "engine/layouts.h"

#include <stdexcept>
#include <string>

namespace mazeling {

namespace {

constexpr Layout kLayout1 = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "W............WW............W",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "WoWWWW.WWWWW.WW.WWWWW.WWWWoW",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "W..........................W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W",
    "W.WWWW.WW.WWWWWWWW.WW.WWWW.W",
    "W......WW....WW....WW......W",
    "WWWWWW.WWWWW WW WWWWW.WWWWWW",
    "     W.WWWWW WW WWWWW.W     ",
    "     W.WW          WW.W     ",
    "     W.WW WWWWWWWW WW.W     ",
    "WWWWWW.WW W      W WW.WWWWWW",
    "      ... W      W ...      ",
    "WWWWWW.WW W      W WW.WWWWWW",
    "     W.WW WWWWWWWW WW.W     ",
    "     W.WW          WW.W     ",
    "     W.WW.WWWWWWWW.WW.W     ",
    "WWWWWW.WW.WWWWWWWW.WW.WWWWWW",
    "W............WW............W",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "W.WWWW.WWWWW.WW.WWWWW.WWWW.W",
    "Wo..WW......    ......WW..oW",
    "WWW.WW.WW.WWWWWWWW.WW.WW.WWW",
    "WWW.WW.WW.WWWWWWWW.WW.WW.WWW",
    "W......WW....WW....WW......W",
    "W.WWWWWWWWWW.WW.WWWWWWWWWW.W",
    "W.WWWWWWWWWW.WW.WWWWWWWWWW.W",
    "W..........................W",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

constexpr Layout kLayouts[kLayoutCount] = {
    kLayout1, kLayout1, kLayout1, kLayout1, kLayout1, kLayout1, kLayout1,
    kLayout1, kLayout1, kLayout1, kLayout1, kLayout1, kLayout1, kLayout1,
    kLayout1, kLayout1, kLayout1, kLayout1, kLayout1, kLayout1,
};

}  // namespace

const Layout& LayoutNumber(int m) {
    if (m < 1 || m > kLayoutCount) {
        throw std::out_of_range("Subscript out of range: layout " + std::to_string(m));
    }
    return kLayouts[m - 1];
}

}  // namespace mazeling
