#pragma once

#include <string>

namespace mazeling {

// The file a sound's path names: the path itself when such a file exists, otherwise a file of
// the same folder whose name differs only in case (the first in name order), so names that the
// game spells in two ways find one file as they would on a file system that ignores case.
// Empty when there is neither.
std::string FindSoundFile(const std::string& path);

}  // namespace mazeling
