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

// Runs before the toolkit connects to the display. A frame refreshes a handful of 32 x 32 blocks
// of the play area. With shared-memory images, Qt's X11 backend waits for the server to have read
// the last image before it paints into it again: a round trip every frame, which cost more than
// sending the blocks themselves (0.3 ms against 0.11 ms a refresh, measured under Xvfb). A player
// who sets the variable keeps their choice.
int& BeforeDisplayConnection(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    return argc;
}

}  // namespace

GameApplication::GameApplication(int& argc, char** argv)
    : QApplication(BeforeDisplayConnection(argc), argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        EndWithMessage(error.what());
    }
}

}  // namespace mazeling
