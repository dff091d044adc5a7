#include <initializer_list>
#include <string>
#include <vector>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/sound_synth.h"
#include "tools/assetgen/wav_file.h"

namespace mazeling::assetgen {

namespace {

// A run of notes of one length on one wave; MIDI number 0 is a rest.
std::vector<Tone> Notes(std::initializer_list<int> midis, double seconds, Wave wave,
                        double volume) {
    std::vector<Tone> tones;
    for (const int midi : midis) {
        const double hz = midi == 0 ? 0 : Note(midi);
        tones.push_back({hz, hz, seconds, wave, volume});
    }
    return tones;
}

std::vector<Tone> Repeat(const std::vector<Tone>& tones, int times) {
    std::vector<Tone> out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), tones.begin(), tones.end());
    }
    return out;
}

// A dot: a short falling blip.
std::vector<double> Bloc() {
    return Render({{620, 380, 0.07, Wave::Triangle, 0.7, 0.002, 0.03}});
}

// A dot, the other voice: a two-way chirp.
std::vector<double> EatPill() {
    return Render({{300, 620, 0.05, Wave::Pulse, 0.35, 0.002, 0.01},
                   {620, 300, 0.05, Wave::Pulse, 0.35, 0.002, 0.02}});
}

// A power pill or the bonus item: a rising arpeggio that settles on a bright, shaking note.
std::vector<double> FruitEat() {
    std::vector<Tone> tones = Notes({72, 76, 79, 84}, 0.06, Wave::Square, 0.35);
    tones.push_back({Note(88), Note(88), 0.2, Wave::Square, 0.35, 0.004, 0.12, 12, 0.02});
    return Render(tones);
}

// A ghost eaten: a swoop up and a short glide back down.
std::vector<double> GhostEat() {
    return Render({{200, 1400, 0.25, Wave::Square, 0.3, 0.004, 0.01},
                   {1400, 700, 0.15, Wave::Triangle, 0.6, 0.0, 0.06}});
}

// The hero caught: a wobbling fall through three octaves, then two last blips; 1.5 s.
std::vector<double> Killed() {
    return Render({{900, 110, 1.1, Wave::Square, 0.3, 0.01, 0.08, 9, 0.06},
                   {0, 0, 0.08},
                   {330, 220, 0.1, Wave::Pulse, 0.35, 0.002, 0.04},
                   {0, 0, 0.07},
                   {330, 160, 0.15, Wave::Pulse, 0.35, 0.002, 0.08}});
}

// An extra life: a bright chime rung three times.
std::vector<double> ExtraLife() {
    return Render(Repeat(Notes({79, 83, 86, 91}, 0.07, Wave::Square, 0.3), 3));
}

// The menu tick.
std::vector<double> MenuTick() {
    return Render({{1200, 1000, 0.035, Wave::Pulse, 0.3, 0.001, 0.015}});
}

// The start tune: four bars of eighths at 0.125 s over a walking bass, 4 s in all, so it ends
// just before the READY sequence does.
std::vector<double> StartMusic() {
    constexpr double kEighth = 0.125;
    std::vector<Tone> lead = Notes({72, 76, 79, 76, 84, 79, 76, 79,   // C
                                    74, 77, 81, 77, 86, 81, 77, 81,   // Dm
                                    76, 79, 83, 79, 88, 86, 84, 83},  // Em
                                   kEighth, Wave::Pulse, 0.25);
    const std::vector<Tone> ending = Notes({84, 79, 76, 79}, kEighth, Wave::Pulse, 0.25);
    lead.insert(lead.end(), ending.begin(), ending.end());
    lead.push_back({Note(84), Note(84), 4 * kEighth, Wave::Pulse, 0.25, 0.004, 0.25, 6, 0.01});
    std::vector<Tone> bass = Notes({48, 43, 48, 43, 50, 45, 50, 45, 52, 47, 43, 47, 48, 43},
                                   2 * kEighth, Wave::Triangle, 0.45);
    bass.push_back({Note(36), Note(36), 4 * kEighth, Wave::Triangle, 0.45, 0.004, 0.25});
    return Mix({Render(lead), Render(bass)});
}

struct SoundFile {
    const char* name;
    std::vector<double> (*make)();
};

// "Fruiteat" has no file of its own: the player's case-blind lookup finds "fruiteat" for it,
// just as the two names meet on a file system that ignores case. Writing both would make one
// overwrite the other on such a file system.
const SoundFile kSounds[] = {
    {"Bloc", Bloc},         {"eatpill", EatPill},       {"fruiteat", FruitEat},
    {"ghosteat", GhostEat}, {"killed", Killed},         {"extralife", ExtraLife},
    {"b", MenuTick},        {"startMusic", StartMusic},
};

}  // namespace

void WriteSounds(const std::string& folder) {
    for (const SoundFile& sound : kSounds) {
        WriteWav(folder + "/" + sound.name + ".wav", ToPcm(sound.make()), kSampleRate);
    }
}

}  // namespace mazeling::assetgen
