#pragma once

#include <QApplication>

namespace mazeling {

// The application object. An error that no handler catches (a missing picture file, say) ends
// the program with its message, shown to the player rather than lost on a console. On X11 the
// window contents go to the server as plain images, which suits the small refreshes of play.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mazeling
