// The real program, staged at a game over with a new record, so that a test under an X server
// reaches the record window at once: the game window shows, and the only player loses the last
// life with a high score above the stored record.
#include "app/game_flow.h"
#include "app/windows/game_application.h"
#include "app/windows/program.h"

namespace {

constexpr int32_t kPointsAboveTheRecord = 1230;

}  // namespace

int main(int argc, char** argv) {
    using namespace mazeling;
    GameApplication app(argc, argv);
    return RunGame([](Game& g) {
        g.HiScore = g.RecordScore + kPointsAboveTheRecord;
        g.PlayerCount = 1;
        g.State.Lives = 1;
        BolmoDied(g);
    });
}
