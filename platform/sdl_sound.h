#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/sound.h"

namespace mazeling {

// The sound service on the audio device: one sound at a time, mixed on the audio thread. Without
// an audio device every call still keeps its timing, silently.
class SdlSoundPlayer : public SoundPlayer {
public:
    // Waits go through the clock, so a fake clock lets a test see them.
    explicit SdlSoundPlayer(Clock& clock);
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void PlaySoundFile(const std::string& path, int32_t flags) override;
    bool HasDevice() const;

private:
    struct Device;
    struct DecodedSounds;
    SystemClock ownClock_;
    Clock& clock_;
    std::unique_ptr<Device> device_;
    // Sounds are decoded once: a dot's sound plays many times a second.
    std::unique_ptr<DecodedSounds> decoded_;
};

}  // namespace mazeling
