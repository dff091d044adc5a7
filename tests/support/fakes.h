#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace mazeling::testing {

// A clock that only moves when told to, by a fixed amount at every counter read so that
// busy-waits end at once, or by the time a short sleep asks for.
class FakeClock : public Clock {
public:
    float seconds = 43200.0f;     // the time of day
    int64_t frequency = 1000000;  // 0: no high-resolution counter
    int64_t counter = 0;
    int64_t counterStep = 0;  // added after every counter read
    uint32_t ticks = 0;
    uint32_t tickStep = 0;  // added after every tick read
    int sleptMilliseconds = 0;
    int shortSleeps = 0;               // calls of SleepMicroseconds
    int64_t sleptMicroseconds = 0;     // the time they asked for
    int64_t wakeLateMicroseconds = 0;  // each wakes this much later than asked

    float SecondsSinceMidnight() override { return seconds; }
    int64_t PerformanceFrequency() override { return frequency; }
    int64_t PerformanceCounter() override { return std::exchange(counter, counter + counterStep); }
    uint32_t TickCount() override { return std::exchange(ticks, ticks + tickStep); }
    void Sleep(int milliseconds) override { sleptMilliseconds += milliseconds; }
    void PrepareShortSleeps() override {}
    // The counter and the tick count move on by the time slept.
    void SleepMicroseconds(int64_t microseconds) override;
};

// Gives queued draws first, then those of a seeded generator; records reseeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(uint64_t seed = 1) : generator_(seed) {}
    std::deque<double> queued;
    std::vector<float> reseeds;

    double Next() override;
    void Reseed(float value) override;

private:
    SplitMixRandom generator_;
};

struct PlayedSound {
    std::string path;
    int32_t flags;
    bool operator==(const PlayedSound&) const = default;
};

class RecordingSound : public SoundPlayer {
public:
    std::vector<PlayedSound> played;
    void PlaySoundFile(const std::string& path, int32_t flags) override {
        played.push_back({path, flags});
    }
    // The names of the sounds played, without folder and extension.
    std::vector<std::string> Names() const;
};

// Settings kept in memory, keyed by file, section and key exactly as given.
class MemoryProfile : public ProfileStrings {
public:
    std::map<std::string, std::string> values;  // "file|section|key" -> value

    uint32_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, char* buffer, uint32_t size,
                                     const std::string& file) override;
    bool WritePrivateProfileString(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& file) override;
};

// A registry without keys.
class EmptyRegistry : public Registry {
public:
    long RegOpenKeyEx(uint32_t, const std::string&, uint32_t, uint32_t, RegistryKey*) override {
        return ERROR_FILE_NOT_FOUND;
    }
    long RegQueryValueEx(RegistryKey, const std::string&, uint32_t*, uint8_t*, uint32_t*) override {
        return ERROR_FILE_NOT_FOUND;
    }
    long RegCloseKey(RegistryKey) override { return ERROR_SUCCESS; }
};

class FixedSystem : public SystemInfo {
public:
    uint32_t version = 0x0105;  // 5.1
    char separator = '.';
    uint32_t GetVersion() override { return version; }
    char DecimalSeparator() override { return separator; }
};

class FakeScreen : public Screen {
public:
    ScreenSize size{1920, 1080};
    std::vector<std::pair<int, int>> cursorMoves;
    ScreenSize PrimaryScreenSize() override { return size; }
    bool SetCursorPos(int x, int y) override {
        cursorMoves.emplace_back(x, y);
        return true;
    }
};

// The program folder of the build, where the generated pictures and sounds lie.
std::string BuildAppDir();

}  // namespace mazeling::testing
