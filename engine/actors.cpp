#include "engine/actors.h"

#include "engine/ghosts.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

// Where the hero and ghosts 2 to 4 start; ghost 1 draws its direction.
struct GhostStart {
    int16_t x;
    int16_t y;
    int16_t dir;
    int16_t subStep;
};
constexpr GhostStart kGhostStarts[] = {
    {192, 224, kUp, 8},    // ghost 2, left in the house
    {224, 240, kDown, 8},  // ghost 3, middle
    {256, 224, kUp, 0},    // ghost 4, right
};

int16_t Corner(int16_t centre) {
    return int16_t(centre - 16);
}

void ClearGhostFlags(Ghost& ghost) {
    ghost.Outside = false;
    ghost.Eaten = false;
    ghost.EyesTurns = 0;
    ghost.Waiting = false;
    ghost.Immune = false;
}

void ResetHero(Game& g) {
    PlayerState& s = g.State;
    s.HeroX = 224;
    s.HeroY = 376;
    s.HeroDir = kRight;
    s.HeroSubStep = 8;
    s.HeroSpeed = g.BaseSpeed;
    s.AnimFrame = 0;
    s.AnimStep = 1;
    s.AnimDelay = 0;
    s.FrightTime = 0;
    // Drawn with the widest mouth although the animation starts closed.
    DrawSprite(g, Corner(s.HeroX), Corner(s.HeroY), int16_t(tiles::HeroX(kRight)),
               int16_t(tiles::HeroY(3)), 0);
}

// Ghost 1 waits on the exit point above the house; its pass count carries over.
void ResetFirstGhost(Game& g) {
    Ghost& ghost = g.Ghosts[1];
    ghost.X = 224;
    ghost.Y = 184;
    ghost.Dir = DrawSideDirection(g);
    ghost.SubStep = 8;
    ghost.Speed = g.BaseSpeed;
    ClearGhostFlags(ghost);
    DrawSprite(g, Corner(ghost.X), Corner(ghost.Y), int16_t(tiles::GhostX(1)),
               int16_t(tiles::GhostY(ghost.Dir)), 1);
}

void ResetHouseGhost(Game& g, int16_t i) {
    const GhostStart& start = kGhostStarts[i - 2];
    Ghost& ghost = g.Ghosts[i];
    ghost.X = start.x;
    ghost.Y = start.y;
    ghost.Dir = start.dir;
    ghost.SubStep = start.subStep;
    ghost.Speed = g.BaseSpeed;
    ClearGhostFlags(ghost);
    ghost.HouseCount = 0;
    DrawSprite(g, Corner(ghost.X), Corner(ghost.Y), int16_t(tiles::GhostX(i)),
               int16_t(tiles::GhostY(ghost.Dir)), i);
}

}  // namespace

void ResetActors(Game& g) {
    ResetHero(g);
    ResetFirstGhost(g);
    for (int16_t i = 2; i <= 4; ++i) {
        ResetHouseGhost(g, i);
    }
    g.frmBolmo.pctScreen.Refresh();
}

}  // namespace mazeling
