#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/windows/fonts.h"
#include "app/windows/game_application.h"

// The refresh benchmark paints the real game window, so a Qt application with the game's label
// fonts runs around every benchmark: offscreen unless QT_QPA_PLATFORM names another platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    mazeling::GameApplication app(argc, argv);
    mazeling::RegisterLabelFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
