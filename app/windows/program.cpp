#include "app/windows/program.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/game_window_logic.h"
#include "app/speed.h"
#include "app/windows/event_pump.h"
#include "app/windows/fonts.h"
#include "app/windows/frm_bolmo.h"
#include "app/windows/frm_entra_record.h"
#include "app/windows/frm_splash.h"
#include "platform/clock.h"
#include "platform/ini_profile.h"
#include "platform/keys.h"
#include "platform/linux_system_info.h"
#include "platform/qt/qt_picture_loader.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_termination_signals.h"
#include "platform/random.h"
#include "platform/registry_file.h"
#include "platform/sdl_sound.h"

namespace mazeling {

int RunGame(const std::function<void(Game&)>& onGameWindowShown) {
    RegisterLabelFonts();

    SystemClock clock;
    SplitMixRandom random(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    Keyboard keyboard;
    SdlSoundPlayer sound;
    QtPictureLoader pictures;
    IniProfile profile;
    RegistryFile registry(RegistryFile::DefaultPath());
    LinuxSystemInfo system;
    QtScreen screen;
    Services services{clock, random, keyboard, sound, pictures, profile, registry, system, screen};
    Game game(services);

    std::unique_ptr<frmBolmo> gameWindow;
    InstallSpeedHooks(game);
    InstallEventPump(game);
    game.hooks.ShowRecordEntry = [&] { ShowRecordEntry(game, gameWindow.get()); };
    // The game window has unloaded by now; nothing more is handled or saved.
    game.hooks.EndProgram = [] { std::exit(EXIT_SUCCESS); };

    // Ctrl+C, kill and a closed terminal end the program as closing its windows does: an open
    // record window stores the record and its holder, then the game window stores the speed.
    // Before the game window has loaded there is nothing to store.
    QtTerminationSignals terminationSignals([&] {
        if (!gameWindow) {
            game.hooks.EndProgram();
            return;
        }
        CloseRecordEntry(*gameWindow);
        QuitGame(game);
    });

    FrmSplash splash(game, [&] {
        auto loading = std::make_unique<frmBolmo>(game, keyboard);
        loading->Load();
        gameWindow = std::move(loading);
        gameWindow->show();
        if (onGameWindowShown) {
            QTimer::singleShot(0, gameWindow.get(), [&] { onGameWindowShown(game); });
        }
    });
    splash.Load();
    splash.show();
    return QApplication::exec();
}

}  // namespace mazeling
