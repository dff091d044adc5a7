// Mazeling: a one- or two-player arcade maze game.
#include "app/windows/game_application.h"
#include "app/windows/program.h"

int main(int argc, char** argv) {
    mazeling::GameApplication app(argc, argv);
    return mazeling::RunGame();
}
