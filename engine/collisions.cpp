#include "engine/actors.h"

#include <cstdlib>
#include <string>

#include "engine/checked.h"
#include "engine/score.h"
#include "engine/sounds.h"
#include "engine/sprites.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

constexpr int kTouchDistance = 16;
constexpr int16_t kPopUpSteps = 80;

bool Touch(int heroX, int heroY, const Ghost& ghost) {
    return std::abs(heroX - ghost.X) < kTouchDistance && std::abs(heroY - ghost.Y) < kTouchDistance;
}

void ShowPoints(Game& g, int32_t points, int left, int top) {
    Label& popUp = g.frmBolmo.LbPT;
    popUp.SetCaption(std::to_string(points));
    popUp.Move(left, top);
    popUp.SetVisible(true);
}

// Rounds a coordinate down to a multiple of the eyes' doubled speed, so that they still pass
// exactly through the cell centres and the house door.
int16_t AlignToEyesSpeed(const Game& g, int16_t value) {
    if (g.BaseSpeed == 1) {
        return int16_t(value & 4094);
    }
    if (g.BaseSpeed == 2) {
        return int16_t(value & 4092);
    }
    return value;
}

void EatGhost(Game& g, Ghost& ghost, Sprite& sprite) {
    g.EatCounter = Checked<int16_t>(g.EatCounter + 1);
    g.FrightStep = Checked<int32_t>(int64_t(g.FrightStep) + 1);
    ghost.EatOrder = g.EatCounter;
    PlaySound(g, "ghosteat", 1);
    g.State.GhostsEaten = Checked<int16_t>(g.State.GhostsEaten + 1);
    const int32_t points = g.GhostPoints[g.State.GhostsEaten];
    AddScore(g, points);
    ghost.Eaten = true;
    ShowPoints(g, points, ghost.X - 10, ghost.Y - 6);
    g.PointsTimer = kPopUpSteps;
    ghost.EyesTurns = 0;
    ghost.Speed = Checked<int16_t>(ghost.Speed * 2);
    ghost.X = AlignToEyesSpeed(g, ghost.X);
    ghost.Y = AlignToEyesSpeed(g, ghost.Y);
    ghost.SubStep = AlignToEyesSpeed(g, ghost.SubStep);
    // The eyes are drawn where they now stand, for the next step erases them from there.
    sprite.NewX = Checked<int16_t>(ghost.X - 16);
    sprite.NewY = Checked<int16_t>(ghost.Y - 16);
}

void CatchHero(Game& g) {
    if (g.State.HeroDied) {
        return;
    }
    g.State.HeroDied = true;
    // Holds the game until the sound has ended, with the last frame on screen.
    PlaySound(g, "killed", 0);
}

void EatBonus(Game& g, int heroX, int heroY) {
    // Formed in 32 bits: in 16 bits it would overflow from level 319 on.
    const int32_t points = int32_t(g.State.Level) * 100 + 900;
    g.State.BonusShown = false;
    AddScore(g, points);
    PlaySound(g, "Fruiteat", 1);
    ShowPoints(g, points, heroX - 30, heroY - 6);
    if (g.hooks.DoEvents) {
        g.hooks.DoEvents();
    }
    g.PointsTimer = kPopUpSteps;
}

}  // namespace

void CheckCollisions(Game& g) {
    const int heroX = g.State.HeroX;
    const int heroY = g.State.HeroY;
    const bool frightRuns = g.State.FrightTime > 0;
    for (int16_t i = 1; i <= 4; ++i) {
        Ghost& ghost = g.Ghosts[i];
        const bool touch = Touch(heroX, heroY, ghost);
        if (touch && frightRuns && !ghost.Eaten && !ghost.Immune) {
            EatGhost(g, ghost, g.Sprites[i]);
        }
        if (touch && !ghost.Eaten && (!frightRuns || ghost.Immune)) {
            CatchHero(g);
        }
        if (ghost.Eaten) {
            g.Sprites[i].SrcX = int16_t(tiles::kEyesX);
        }
    }
    const PlayerState& s = g.State;
    if (s.BonusShown && !s.BonusGone && std::abs(heroX - kBonusCentreX) < kTouchDistance &&
        heroY == kBonusCentreY) {
        EatBonus(g, heroX, heroY);
    }
}

}  // namespace mazeling
