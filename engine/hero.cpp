#include "engine/hero.h"

#include <cmath>

#include "engine/checked.h"
#include "engine/fright.h"
#include "engine/score.h"
#include "engine/sounds.h"
#include "engine/tile_sheet.h"

namespace mazeling {

namespace {

// The arrow keys in the order they are read; a later key that passes overrides an earlier one.
struct ArrowKey {
    int virtualKey;
    int16_t dir;
};
constexpr ArrowKey kArrowKeys[] = {
    {VK_UP, kUp}, {VK_DOWN, kDown}, {VK_LEFT, kLeft}, {VK_RIGHT, kRight}};

struct CellPlace {
    int column;
    int row;
};

// The cell at offset (i, j) from the hero. The offset is added before rounding, which matters
// only between centres (the uncalibrated run).
CellPlace CellNearHero(const PlayerState& s, int i, int j) {
    return {int(std::nearbyint((s.HeroX - 8) / 16.0 + i)),
            int(std::nearbyint((s.HeroY - 8) / 16.0 + j))};
}

const MazeCell& MazeAt(const Game& g, CellPlace place) {
    return g.Maze(place.column, place.row);
}

bool WithinAxisBound(const PlayerState& s, int16_t dir) {
    if (dir == kUp || dir == kDown) {
        return s.HeroX >= 16 && s.HeroX <= 432;
    }
    return s.HeroY >= 16 && s.HeroY <= 480;
}

void ReadArrowKeys(Game& g) {
    PlayerState& s = g.State;
    for (const ArrowKey& key : kArrowKeys) {
        const bool held = g.sys.keys.GetAsyncKeyState(key.virtualKey) != 0;
        if (held && s.HeroSubStep == 0 && WithinAxisBound(s, key.dir) &&
            MazeAt(g, CellNearHero(s, g.dX[key.dir], g.dY[key.dir])).Content != kWall) {
            s.HeroDir = key.dir;
        }
    }
}

void ChooseDirection(Game& g) {
    if (g.SpeedCalibrated) {
        ReadArrowKeys(g);
    } else if (MazeAt(g, CellNearHero(g.State, 1, 0)).Content != kWall) {
        // The calibration run: the hero runs right along his row, keys or not.
        g.State.HeroDir = kRight;
    }
}

void EatDot(Game& g, MazeCell& cell) {
    PlayerState& s = g.State;
    s.DotsLeft = Checked<int16_t>(s.DotsLeft - 1);
    cell.Content = kFloor;
    PlaySound(g, g.WinMajor == 5 ? "eatpill" : "Bloc", 1);
    s.AteDot = true;
    AddScore(g, 10);
}

void EatPill(Game& g, MazeCell& cell) {
    PlayerState& s = g.State;
    s.DotsLeft = Checked<int16_t>(s.DotsLeft - 1);
    s.GhostsEaten = 0;
    cell.Content = kFloor;
    PlaySound(g, "fruiteat", 1);
    s.AteDot = true;
    AddScore(g, 20);
    StartFright(g);
}

// Eats what lies in the cell ahead as the hero sets off from a centre, a whole cell before he
// reaches it. Returns false when the cell ahead is a wall, so he stays put.
bool EatAhead(Game& g) {
    const PlayerState& s = g.State;
    if (s.HeroSubStep != 0) {
        return true;
    }
    const CellPlace ahead = CellNearHero(s, g.dX[s.HeroDir], g.dY[s.HeroDir]);
    switch (MazeAt(g, ahead).Content) {
        case kWall:
            return false;
        case kDot:
            EatDot(g, g.Maze.Cell(ahead.column, ahead.row));
            break;
        case kPill:
            EatPill(g, g.Maze.Cell(ahead.column, ahead.row));
            break;
        default:
            break;
    }
    return true;
}

void MoveAndWrap(Game& g) {
    PlayerState& s = g.State;
    s.HeroX = Checked<int16_t>(s.HeroX + g.dX[s.HeroDir] * s.HeroSpeed);
    s.HeroY = Checked<int16_t>(s.HeroY + g.dY[s.HeroDir] * s.HeroSpeed);
    s.HeroSubStep =
        Checked<int16_t>((s.HeroSubStep + g.DirSign[s.HeroDir] * s.HeroSpeed + 16) % 16);
    if (s.HeroX >= 448) {
        s.HeroX = -16;
    } else if (s.HeroX <= -16) {
        s.HeroX = 448;
    }
    if (s.HeroY >= 496) {
        s.HeroY = -16;
    } else if (s.HeroY <= -16) {
        s.HeroY = 496;
    }
}

// The mouth opens and closes, each frame held for five steps.
void AnimateMouth(PlayerState& s) {
    s.AnimDelay = Checked<int16_t>(s.AnimDelay + 1);
    if (s.AnimDelay > 4) {
        s.AnimDelay = 0;
        s.AnimFrame = Checked<int16_t>(s.AnimFrame + s.AnimStep);
    }
    if (s.AnimFrame > 2 || s.AnimFrame < 1) {
        s.AnimStep = Checked<int16_t>(-s.AnimStep);
    }
}

}  // namespace

void MoveHero(Game& g) {
    PlayerState& s = g.State;
    s.AteDot = false;
    s.FirstReady = false;
    Sprite& sprite = g.Sprites[0];
    sprite.OldX = Checked<int16_t>(s.HeroX - 16);
    sprite.OldY = Checked<int16_t>(s.HeroY - 16);
    ChooseDirection(g);
    if (EatAhead(g)) {
        MoveAndWrap(g);
    }
    AnimateMouth(s);
    CountFrightDown(g);
    sprite.NewX = Checked<int16_t>(s.HeroX - 16);
    sprite.NewY = Checked<int16_t>(s.HeroY - 16);
    sprite.SrcX = int16_t(tiles::HeroX(s.HeroDir));
    sprite.SrcY = int16_t(tiles::HeroY(s.AnimFrame));
    if (!g.SpeedCalibrated && g.hooks.CalibrationStep) {
        g.hooks.CalibrationStep();
    }
}

}  // namespace mazeling
