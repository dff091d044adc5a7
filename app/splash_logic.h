#pragma once

#include <string>

#include "engine/game.h"

namespace mazeling {

// The program's version record.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 3;
constexpr int kVersionRevision = 0;

// The version label of the splash: "v" major "." minor.
std::string VersionCaption();

// The program folder without a trailing separator.
std::string AppPathOf(const std::string& programFolder);

// The splash's Load event: the language from the registry, the window centred, the program
// folder. The window shows VersionCaption() in its version label.
void FrmSplash_Load(Game& g, Control& form, const std::string& programFolder);

}  // namespace mazeling
