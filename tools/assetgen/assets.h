#pragma once

#include <string>

namespace mazeling::assetgen {

// Each writer puts its files into the program folder given.
void WriteLevelPictures(const std::string& folder);
void WriteTileSheet(const std::string& folder);
void WriteSounds(const std::string& folder);
// The pictures compiled into the program, drawn from the level picture and tile sheet already
// in the program folder; they go to their own folder.
void WriteWindowPictures(const std::string& programFolder, const std::string& folder);

}  // namespace mazeling::assetgen
