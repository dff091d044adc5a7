// The real program, staged at a game over with a new record, so that a test under an X server
// reaches the record window at once: the game window shows, and the only player loses the last
// life with a high score above the stored record. The program says on its output what the name
// box holds after every change, so that a script acts once the keys it typed have arrived.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/game_flow.h"
#include "app/windows/game_application.h"
#include "app/windows/program.h"

namespace {

constexpr int32_t kPointsAboveTheRecord = 1230;

// Runs inside the record window's modal loop, once the window shows.
void ReportTheNameBox() {
    const QWidget* window = QApplication::activeModalWidget();
    auto* nameBox = window ? window->findChild<QLineEdit*>() : nullptr;
    if (nameBox == nullptr) {
        std::puts("no name box");
        return;
    }
    QObject::connect(nameBox, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("name box: %s\n", qPrintable(text));
        std::fflush(stdout);
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mazeling;
    GameApplication app(argc, argv);
    return RunGame([](Game& g) {
        auto showRecordEntry = std::move(g.hooks.ShowRecordEntry);
        g.hooks.ShowRecordEntry = [showRecordEntry] {
            QTimer::singleShot(0, ReportTheNameBox);
            showRecordEntry();
        };
        g.HiScore = g.RecordScore + kPointsAboveTheRecord;
        g.PlayerCount = 1;
        g.State.Lives = 1;
        BolmoDied(g);
    });
}
