#pragma once

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/pictures.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/system_info.h"

namespace mazeling {

// The operating-system services the game calls, each behind its own interface so a test can
// put a fake in its place.
struct Services {
    Clock& clock;
    RandomSource& random;
    KeyState& keys;
    SoundPlayer& sound;
    PictureLoader& pictures;
    ProfileStrings& profile;
    Registry& registry;
    SystemInfo& system;
    Screen& screen;
};

}  // namespace mazeling
