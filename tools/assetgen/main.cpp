// Draws the game's pictures and synthesises its sounds into the program folder.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "tools/assetgen/assets.h"

// Exits with 2 on a wrong argument count and 1 when any writer throws; argv[1] is the program
// folder and argv[2] the pictures folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen PROGRAM_FOLDER PICTURES_FOLDER\n");
        return 2;
    }
    // Set before QGuiApplication is built, so the tool paints and renders text with no display
    // attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    // Order matters here: WriteWindowPictures reads back the bolmopics.bmp that WriteTileSheet
    // writes into the same folder.
    try {
        mazeling::assetgen::WriteLevelPictures(folder);
        mazeling::assetgen::WriteTileSheet(folder);
        mazeling::assetgen::WriteSounds(folder);
        mazeling::assetgen::WriteWindowPictures(folder, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
