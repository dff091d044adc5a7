/*
 * Gives the behaviour of the test fakes. The clock moves only by what sleeps ask for. The random
 * source serves queued values before its generator. The sound recorder shortens paths to bare
 * names. The settings profile keeps values in a map.
 */
#include "tests/support/fakes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace mazeling::testing {

void FakeClock::SleepMicroseconds(int64_t microseconds) {
    ++shortSleeps;
    sleptMicroseconds += microseconds;
    // The late wake-up adds to the time that passes but not to sleptMicroseconds. The counter
    // moves in units of frequency: 2500 µs at 1000000 gives 2500 counts. Ticks move in whole
    // milliseconds: 2500 µs gives 2 ticks, and the fraction is lost on each call.
    const int64_t passed = microseconds + wakeLateMicroseconds;
    counter += passed * frequency / 1000000;
    ticks += uint32_t(passed / 1000);
}

double ScriptedRandom::Next() {
    // While values are queued the generator is not drawn from, so its sequence resumes where it
    // left off.
    if (!queued.empty()) {
        const double value = queued.front();
        queued.pop_front();
        return value;
    }
    return generator_.Next();
}

void ScriptedRandom::Reseed(float value) {
    reseeds.push_back(value);
    generator_.Reseed(value);
}

std::vector<std::string> RecordingSound::Names() const {
    std::vector<std::string> names;
    for (const PlayedSound& sound : played) {
        // With no '/', find_last_of gives npos and npos + 1 wraps to 0, so the whole path is kept.
        // With no ".wav", rfind gives npos and substr keeps the whole name.
        std::string name = sound.path.substr(sound.path.find_last_of('/') + 1);
        names.push_back(name.substr(0, name.rfind(".wav")));
    }
    return names;
}

uint32_t MemoryProfile::GetPrivateProfileString(const std::string& section, const std::string& key,
                                                const std::string& defaultValue, char* buffer,
                                                uint32_t size, const std::string& file) {
    const auto found = values.find(file + "|" + section + "|" + key);
    const std::string& value = found == values.end() ? defaultValue : found->second;
    // At most size - 1 characters are copied, leaving room for the terminator. Longer values are
    // cut, and the count returned leaves out the terminator.
    const uint32_t count = std::min<uint32_t>(uint32_t(value.size()), size - 1);
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return count;
}

bool MemoryProfile::WritePrivateProfileString(const std::string& section, const std::string& key,
                                              const std::string& value, const std::string& file) {
    // A write always succeeds, replacing any value under the same key.
    values[file + "|" + section + "|" + key] = value;
    return true;
}

std::string BuildAppDir() {
    // The environment variable wins; otherwise the relative folder "bin" is used.
    const char* dir = std::getenv("MAZELING_APP_DIR");
    return dir ? dir : "bin";
}

}  // namespace mazeling::testing
