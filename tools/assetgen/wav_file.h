#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mazeling::assetgen {

// Writes mono 16-bit PCM samples as a .wav file, raising an error that names the file when it
// cannot.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace mazeling::assetgen
