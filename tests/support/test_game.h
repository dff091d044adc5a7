#pragma once

#include "engine/game.h"
#include "platform/keys.h"
#include "platform/qt/qt_picture_loader.h"
#include "tests/support/fakes.h"

namespace mazeling::testing {

// A fresh game over fake services, reading the generated pictures of the build.
struct TestGame {
    FakeClock clock;
    ScriptedRandom random;
    Keyboard keys;
    RecordingSound sound;
    QtPictureLoader pictures;
    MemoryProfile profile;
    EmptyRegistry registry;
    FixedSystem system;
    FakeScreen screen;
    Services services{clock, random, keys, sound, pictures, profile, registry, system, screen};
    Game game{services};

    TestGame();
};

}  // namespace mazeling::testing
