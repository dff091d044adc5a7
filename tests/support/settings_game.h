#pragma once

#include "engine/game.h"
#include "platform/ini_profile.h"
#include "platform/keys.h"
#include "platform/qt/qt_picture_loader.h"
#include "platform/registry_file.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace mazeling::testing {

// A game whose program folder is a fresh temporary folder, with the real settings file and
// registry file services over it and fakes for the rest.
struct SettingsGame {
    TempFolder folder;
    FakeClock clock;
    ScriptedRandom random;
    Keyboard keys;
    RecordingSound sound;
    QtPictureLoader pictures;
    IniProfile profile;
    RegistryFile registry{folder.File("registry.reg")};
    FixedSystem system;
    FakeScreen screen;
    Services services{clock, random, keys, sound, pictures, profile, registry, system, screen};
    Game game{services};

    SettingsGame() { game.AppPath = folder.Path().string(); }

    // The registry file's path.
    std::string RegistryPath() const { return folder.File("registry.reg"); }
};

}  // namespace mazeling::testing
