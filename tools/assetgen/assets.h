#pragma once

#include <string>

namespace mazeling::assetgen {

// Each writer puts its files into the program folder given.
void WriteLevelPictures(const std::string& folder);
void WriteTileSheet(const std::string& folder);

}  // namespace mazeling::assetgen
