#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/sdl_sound.h"
#include "platform/sound_file.h"
#include "tests/support/fakes.h"
#include "tests/support/signal_actions.h"

namespace mazeling {
namespace {

namespace fs = std::filesystem;
using testing::CurrentHandler;
using testing::FakeClock;
using testing::ScopedSignalAction;

// A fresh folder under the system's temporary folder, removed at the end of the test. The
// process id keeps builds that run the same test at once apart.
class TempFolder {
public:
    TempFolder() {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path_ =
            fs::temp_directory_path() / ("mazeling-sound-" + test + "-" + std::to_string(getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

void PutLittle(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(char((value >> (8 * i)) & 0xFF));
    }
}

// A 16-bit PCM wave file holding the given frames on every channel.
void WriteWave(const std::string& path, const std::vector<int16_t>& frames, int rate,
               int channels = 1) {
    const uint32_t bytes = uint32_t(frames.size() * channels * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLittle(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, uint32_t(channels), 2);
    PutLittle(out, uint32_t(rate), 4);
    PutLittle(out, uint32_t(rate * channels * 2), 4);
    PutLittle(out, uint32_t(channels * 2), 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, bytes, 4);
    for (const int16_t frame : frames) {
        for (int c = 0; c < channels; ++c) {
            PutLittle(out, uint16_t(frame), 2);
        }
    }
}

// A sample sequence that occurs nowhere else: a ramp away from zero.
std::vector<int16_t> Ramp(int count, int from) {
    std::vector<int16_t> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(int16_t(from + i % 4000));
    }
    return samples;
}

TEST(SoundFile, ExactNameFirstThenAnyCase) {
    TempFolder folder;
    for (const char* name : {"fruiteat.wav", "Bloc.wav", "AB.wav", "ab.wav"}) {
        std::ofstream(folder / name) << "x";
    }
    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {folder / "fruiteat.wav", folder / "fruiteat.wav"},
        {folder / "Fruiteat.wav", folder / "fruiteat.wav"},
        {folder / "BLOC.WAV", folder / "Bloc.wav"},
        {folder / "ab.wav", folder / "ab.wav"},
        {folder / "AB.wav", folder / "AB.wav"},
        {folder / "Ab.wav", folder / "AB.wav"},  // two candidates: the first by name
        {folder / "missing.wav", ""},
        {folder / "nowhere/b.wav", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindSoundFile(c.asked), c.found) << c.asked;
    }
}

// Without an audio device a synchronous sound still takes its length, and an asynchronous one
// returns at once; a file that cannot be played takes the default sound's length.
TEST(SdlSoundPlayer, WithoutADeviceKeepsEachSoundsLength) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder folder;
    WriteWave(folder / "tenth.wav", Ramp(2205, 100), 22050);
    WriteWave(folder / "stereo.wav", Ramp(4410, 100), 44100, 2);
    WriteWave(folder / "half.wav", Ramp(11025, 100), 22050);
    std::ofstream(folder / "broken.wav") << "not a wave file";
    FakeClock probe;
    {
        SdlSoundPlayer defaultPlayer(probe);
        defaultPlayer.PlaySoundFile(folder / "missing.wav", SND_SYNC);
    }
    const int defaultLength = probe.sleptMilliseconds;
    EXPECT_GT(defaultLength, 100);

    struct Case {
        std::string file;
        int32_t flags;
        int slept;
    };
    const Case cases[] = {
        {"tenth.wav", SND_SYNC, 100},  {"stereo.wav", SND_SYNC, 100},
        {"half.wav", SND_SYNC, 500},   {"half.wav", SND_ASYNC, 0},
        {"missing.wav", SND_ASYNC, 0}, {"broken.wav", SND_SYNC, defaultLength},
        {"HALF.WAV", SND_SYNC, 500},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        SdlSoundPlayer player(clock);
        EXPECT_FALSE(player.HasDevice());
        player.PlaySoundFile(folder / c.file, c.flags);
        EXPECT_EQ(clock.sleptMilliseconds, c.slept) << c.file << " flags " << c.flags;
    }
}

// The program ends itself on Ctrl+C and kill; SDL's own handlers would only queue a quit event
// that nobody reads.
TEST(SdlSoundPlayer, LeavesTheTerminationSignalsToTheProgram) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ScopedSignalAction interrupt(SIGINT, SIG_DFL);
    ScopedSignalAction terminate(SIGTERM, SIG_DFL);
    FakeClock clock;
    SdlSoundPlayer player(clock);
    ASSERT_TRUE(player.HasDevice());
    EXPECT_EQ(CurrentHandler(SIGINT), SIG_DFL);
    EXPECT_EQ(CurrentHandler(SIGTERM), SIG_DFL);
}

// What SDL's disk driver wrote: every sample that reached the device, as 16-bit mono.
std::vector<int16_t> ReadDeviceOutput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}

bool Contains(const std::vector<int16_t>& haystack, const std::vector<int16_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// Runs plays on a player whose device writes to a file, and returns what reached the device.
template <typename Plays>
std::vector<int16_t> ThroughDiskDevice(const TempFolder& folder, Plays plays) {
    const std::string output = folder / "device.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output);
    SystemClock clock;
    {
        SdlSoundPlayer player(clock);
        EXPECT_TRUE(player.HasDevice());
        plays(player);
    }
    return ReadDeviceOutput(output);
}

TEST(SdlSoundPlayer, SynchronousSoundReachesTheDeviceWholeBeforeReturning) {
    TempFolder folder;
    const std::vector<int16_t> tune = Ramp(2205, 1000);
    WriteWave(folder / "tune.wav", tune, 22050);
    const auto heard = ThroughDiskDevice(folder, [&](SdlSoundPlayer& player) {
        player.PlaySoundFile(folder / "tune.wav", SND_SYNC);
    });
    EXPECT_TRUE(Contains(heard, tune));
}

TEST(SdlSoundPlayer, NewSoundCutsOffTheOnePlaying) {
    TempFolder folder;
    const std::vector<int16_t> longSound(22050, -3000);
    const std::vector<int16_t> shortSound = Ramp(1102, 7000);
    WriteWave(folder / "long.wav", longSound, 22050);
    WriteWave(folder / "short.wav", shortSound, 22050);
    const auto heard = ThroughDiskDevice(folder, [&](SdlSoundPlayer& player) {
        player.PlaySoundFile(folder / "long.wav", SND_ASYNC);
        player.PlaySoundFile(folder / "short.wav", SND_SYNC);
    });
    EXPECT_TRUE(Contains(heard, shortSound));
    EXPECT_LT(std::count(heard.begin(), heard.end(), int16_t(-3000)), 22050 / 2);
}

TEST(SdlSoundPlayer, MissingFilePlaysTheDefaultSound) {
    TempFolder folder;
    const auto heard = ThroughDiskDevice(folder, [&](SdlSoundPlayer& player) {
        player.PlaySoundFile(folder / "gone.wav", SND_SYNC);
    });
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), [](int16_t s) { return s != 0; }), 2000);
}

}  // namespace
}  // namespace mazeling
