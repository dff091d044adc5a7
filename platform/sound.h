#pragma once

#include <cstdint>
#include <string>

namespace mazeling {

constexpr int32_t SND_SYNC = 0;
constexpr int32_t SND_ASYNC = 1;

// Plays a sound file. SND_ASYNC returns at once and cuts off any sound still playing;
// SND_SYNC returns when the sound has ended. A file that cannot be played sounds the
// built-in default sound instead.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySoundFile(const std::string& path, int32_t flags) = 0;
};

}  // namespace mazeling
