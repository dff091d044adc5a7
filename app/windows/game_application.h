#pragma once

#include <QApplication>

namespace mazeling {

// Has Qt's X11 backend send the window contents to the server as plain images rather than
// through shared memory, unless the player has chosen. With shared-memory images the backend
// waits for the server to have read the last image before it paints into it again, a round trip
// at every frame that costs more than sending the few blocks a frame refreshes.
struct ImagesWithoutSharedMemory {
    ImagesWithoutSharedMemory();
};

// The application object of every program that shows the game's windows. An error that no
// handler catches (a missing picture file, say) ends the program with its message, shown to the
// player rather than lost on a console.
class GameApplication : private ImagesWithoutSharedMemory, public QApplication {
public:
    // The images' setting, a base constructed first, is in place before the application object
    // connects to the display.
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mazeling
