#pragma once

#include <cstdint>
#include <vector>

namespace mazeling::assetgen {

constexpr int kSampleRate = 22050;

enum class Wave { Square, Pulse, Triangle, Noise };

// One note of a chiptune voice: the pitch glides from startHz to endHz over its length; the
// volume rises over the attack and falls to silence over the release at its end. A startHz of 0
// is a rest.
struct Tone {
    double startHz;
    double endHz;
    double seconds;
    Wave wave = Wave::Square;
    double volume = 0.5;
    double attack = 0.004;
    double release = 0.02;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // a fraction of the pitch
};

// A voice: its tones one after another, as samples in -1..1.
std::vector<double> Render(const std::vector<Tone>& tones);
// Voices added sample by sample; the result is as long as the longest.
std::vector<double> Mix(const std::vector<std::vector<double>>& voices);
// Clamped to -1..1 and scaled to 16 bits.
std::vector<int16_t> ToPcm(const std::vector<double>& samples);

// The frequency of a note by its MIDI number (69 = A 440 Hz).
double Note(int midi);

}  // namespace mazeling::assetgen
