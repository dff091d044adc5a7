#include "platform/sdl_sound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sound_file.h"

namespace mazeling {

namespace {

// Every sound is brought to one format before it is queued, so the device never has to be
// reopened for a file of another format.
constexpr int kRate = 22050;
constexpr Uint16 kBufferFrames = 512;
constexpr int kPollMilliseconds = 2;

using Samples = std::vector<int16_t>;

int MillisecondsOf(std::size_t frames) {
    return int((frames * 1000 + kRate - 1) / kRate);
}

// The built-in sound for a file that is missing or cannot be read: two short beeps, a fifth
// apart.
const Samples& DefaultSound() {
    static const Samples samples = [] {
        Samples out;
        for (const double hz : {880.0, 587.33}) {
            const int count = kRate * 3 / 20;
            for (int i = 0; i < count; ++i) {
                const bool high = std::fmod(i * hz / kRate, 1.0) < 0.5;
                const bool sounding = i < count * 4 / 5;
                out.push_back(int16_t(sounding ? (high ? 6000 : -6000) : 0));
            }
        }
        return out;
    }();
    return samples;
}

// A wave file in the common format; nothing when it cannot be read.
std::optional<Samples> Decode(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) {
        return std::nullopt;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate) <
        0) {
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    std::vector<Uint8> bytes(std::size_t(length) * std::max(cvt.len_mult, 1));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = bytes.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return std::nullopt;
    }
    Samples samples(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

}  // namespace

struct SdlSoundPlayer::Device {
    SDL_AudioDeviceID id;
    int bufferFrames;
};

// The samples of every sound read so far, by the path asked for. A file that could not be read
// is looked for again at its next play.
struct SdlSoundPlayer::DecodedSounds {
    std::map<std::string, Samples, std::less<>> byPath;

    const Samples& Find(const std::string& path) {
        if (const auto known = byPath.find(path); known != byPath.end()) {
            return known->second;
        }
        const std::string file = FindSoundFile(path);
        std::optional<Samples> samples = file.empty() ? std::nullopt : Decode(file);
        if (!samples) {
            return DefaultSound();
        }
        return byPath.emplace(path, std::move(*samples)).first->second;
    }
};

SdlSoundPlayer::SdlSoundPlayer(Clock& clock)
    : clock_(clock), decoded_(std::make_unique<DecodedSounds>()) {
    // The audio subsystem brings up SDL's events, whose SIGINT and SIGTERM handlers would only
    // queue a quit event that nobody reads; the program handles those signals itself.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(id, 0);
    device_ = std::make_unique<Device>(Device{id, have.samples});
}

SdlSoundPlayer::SdlSoundPlayer() : SdlSoundPlayer(ownClock_) {}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_) {
        SDL_CloseAudioDevice(device_->id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSoundPlayer::HasDevice() const {
    return device_ != nullptr;
}

void SdlSoundPlayer::PlaySoundFile(const std::string& path, int32_t flags) {
    const Samples& samples = decoded_->Find(path);
    if (device_) {
        // Dropping what is still queued is what cuts off the sound before.
        SDL_ClearQueuedAudio(device_->id);
        SDL_QueueAudio(device_->id, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
    }
    if (flags & SND_ASYNC) {
        return;
    }
    if (!device_) {
        clock_.Sleep(MillisecondsOf(samples.size()));
        return;
    }
    // A device that stops taking samples must not hold the game for ever.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(MillisecondsOf(samples.size()) + 1000);
    while (SDL_GetQueuedAudioSize(device_->id) > 0 && std::chrono::steady_clock::now() < deadline) {
        clock_.Sleep(kPollMilliseconds);
    }
    // The queue is empty once the audio thread has taken its last block; that block still has to
    // sound.
    clock_.Sleep(MillisecondsOf(std::size_t(device_->bufferFrames)) + kPollMilliseconds);
}

}  // namespace mazeling
