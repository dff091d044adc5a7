#pragma once

#include <string>

#include "engine/game.h"

namespace mazeling {

// The two captions of the record window that change with the language.
struct RecordEntryCaptions {
    std::string lblFizzet;
    std::string Label5;
};

RecordEntryCaptions RecordEntryCaptionsFor(const Game& g);

// The record window's Unload: stores the record and the name when the box holds any text, and
// shows the record and its holder on the game window.
void FrmEntraRecord_Unload(Game& g, const std::string& typedName);

}  // namespace mazeling
