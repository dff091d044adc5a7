#pragma once

#include <QApplication>

namespace mazeling {

// The application object. An error that no handler catches (a missing picture file, say) ends
// the program with its message, shown to the player rather than lost on a console.
class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mazeling
