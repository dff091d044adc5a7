// Times the real play loop in the real game window on an X server: the pace and the processor
// share at speeds 1, 8 and 15, the processor share while paused, and the resident memory at
// levels 1 and 13. bench/pace.sh runs it on a private X server.
#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/settings.h"
#include "app/speed.h"
#include "app/windows/event_pump.h"
#include "app/windows/fonts.h"
#include "app/windows/frm_bolmo.h"
#include "app/windows/game_application.h"
#include "bench/pace/pace_session.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/linux_system_info.h"
#include "platform/qt/qt_picture_loader.h"
#include "platform/qt/qt_screen.h"
#include "platform/random.h"
#include "platform/sdl_sound.h"
#include "tests/support/fakes.h"

namespace {

// The stored calibration: FrameTime 42.3 ms at speed 1, 7.05 ms at speed 8, 1.175 ms at 15.
constexpr double kBaseFrameTime = 0.00705;

}  // namespace

int main(int argc, char** argv) {
    using namespace mazeling;
    GameApplication app(argc, argv);
    RegisterLabelFonts();

    SystemClock clock;
    SplitMixRandom random(1);
    Keyboard keyboard;
    SdlSoundPlayer sound;
    QtPictureLoader pictures;
    // Settings and registry in memory, so no settings file of the player's is read or written.
    testing::MemoryProfile profile;
    testing::EmptyRegistry registry;
    LinuxSystemInfo system;
    QtScreen screen;
    Services services{clock, random, keyboard, sound, pictures, profile, registry, system, screen};
    Game game(services);
    game.AppPath = testing::BuildAppDir();
    const std::string settings = SettingsFile(game);
    profile.values[settings + "|Cfg|wveloci"] =
        NumberText(kBaseFrameTime, system.DecimalSeparator());
    profile.values[settings + "|Cfg|win-ver"] = GetWinVersion(game);

    InstallSpeedHooks(game);
    InstallEventPump(game);
    // Lives are kept topped up and nothing quits, so neither is reached.
    game.hooks.ShowRecordEntry = [] {};
    game.hooks.EndProgram = [] { std::exit(EXIT_FAILURE); };

    frmBolmo window(game, keyboard);
    window.Load();
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    bench::PaceSession session(game, keyboard);
    session.Start();
    const int status = QApplication::exec();
    for (const std::string& line : session.Report()) {
        std::printf("%s\n", line.c_str());
    }
    return status;
}
