#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "engine/game.h"
#include "platform/controls.h"

namespace mazeling {

// The start-up window: fixes the language and the program folder, shows the version, and on its
// first showing hands over to the game window and closes.
class FrmSplash : public QWidget {
public:
    // handOver loads and shows the game window.
    FrmSplash(Game& g, std::function<void()> handOver);

    // The Load event.
    void Load();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Activate();

    Game& g_;
    Control form_;
    std::function<void()> handOver_;
    QLabel* version_;
    bool activated_ = false;
};

}  // namespace mazeling
