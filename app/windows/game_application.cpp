/*
 * Names the application and sets the X11 image setting before the display opens; when an event
 * handler throws, the program ends with the message on standard error and in a dialog.
 */
#include "app/windows/game_application.h"

#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace mazeling {

namespace {

[[noreturn]] void EndWithMessage(const char* message) {
    std::fprintf(stderr, "Mazeling: %s\n", message);
    QMessageBox::critical(nullptr, "Mazeling", QString::fromUtf8(message));
    std::exit(EXIT_FAILURE);
}

}  // namespace

ImagesWithoutSharedMemory::ImagesWithoutSharedMemory() {
    // A value the player has already set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Mazeling");
    setApplicationVersion("1.3.0");
}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        EndWithMessage(error.what());
    }
}

}  // namespace mazeling
