#pragma once

#include <QApplication>

namespace mazeling {

// Has Qt's X11 backend send the window contents to the server as plain images rather than
// through shared memory, unless the player has chosen; it must run before the application
// object connects to the display. With shared-memory images the backend waits for the server
// to have read the last image before it paints into it again, a round trip at every frame that
// costs more than sending the few blocks a frame refreshes.
void SendImagesWithoutSharedMemory();

// The application object. An error that no handler catches (a missing picture file, say) ends
// the program with its message, shown to the player rather than lost on a console.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mazeling
