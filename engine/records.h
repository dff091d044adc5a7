#pragma once

#include <cstdint>

#include "engine/flag.h"

namespace mazeling {

// Direction codes shared by the actors, the arrow keys and the sprite rows.
enum Direction : int16_t { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

// One player's progress. A change of turn copies whole records.
struct PlayerState {
    Flag BonusShown;
    Flag BonusGone;
    Flag HeroDied;
    Flag AteDot;
    Flag FirstReady;
    int32_t Score = 0;
    int32_t FrameCount = 0;
    int16_t HeroX = 0;
    int16_t HeroY = 0;
    int16_t Lives = 0;
    int16_t HeroDir = 0;
    int16_t HeroSubStep = 0;
    int16_t HeroSpeed = 0;
    int16_t Level = 0;
    int16_t GhostsEaten = 0;
    int16_t DotsLeft = 0;
    int16_t AnimFrame = 0;
    int16_t AnimStep = 0;
    int16_t AnimDelay = 0;
    int16_t FrightTime = 0;

    bool operator==(const PlayerState&) const = default;
};

struct Ghost {
    Flag Outside;
    Flag Eaten;
    int16_t EyesTurns = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Dir = 0;
    int16_t SubStep = 0;
    int16_t HouseCount = 0;
    int16_t Speed = 0;
    int16_t SlowToggle = 0;
    Flag Waiting;
    int16_t EatOrder = 0;
    Flag Immune;

    bool operator==(const Ghost&) const = default;
};

// One draw record: top-left corners before and after this step's move, and the tile-sheet cell.
struct Sprite {
    int16_t OldX = 0;
    int16_t OldY = 0;
    int16_t NewX = 0;
    int16_t NewY = 0;
    int16_t SrcX = 0;
    int16_t SrcY = 0;

    bool operator==(const Sprite&) const = default;
};

// Content of a board cell.
enum CellContent : int16_t { kWall = -1, kFloor = 0, kDot = 1, kPill = 2 };

struct MazeCell {
    Flag Junction;
    Flag CanUp;
    Flag CanDown;
    Flag CanLeft;
    Flag CanRight;
    int16_t Content = 0;

    bool operator==(const MazeCell&) const = default;
};

}  // namespace mazeling
