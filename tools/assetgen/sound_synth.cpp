/*
 * Synthesises sound as floating-point samples at kSampleRate. Render walks a voice's tones in
 * order, keeps one oscillator phase running across them and shapes each sample with the tone's
 * envelope. Mix adds finished voices together, and ToPcm quantises the result for WriteWav. Each
 * Render call starts a new NoiseSource from the same seed.
 */
#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mazeling::assetgen {

namespace {

// A fixed-seed generator keeps the noise, and with it every build's files, identical.
class NoiseSource {
public:
    double Next() {
        // This is a linear congruential step on 32-bit unsigned arithmetic; it wraps modulo 2^32
        // by the language rules.
        state_ = state_ * 1103515245u + 12345u;
        // The 15 bits taken are 0..32767; dividing by 16383.5 gives 0..2, and subtracting 1 maps
        // that to -1..1.
        return double((state_ >> 16) & 0x7FFF) / 16383.5 - 1.0;
    }

private:
    uint32_t state_ = 1;
};

double WaveAt(Wave wave, double phase, NoiseSource& noise) {
    switch (wave) {
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Pulse:
            // The pulse wave stays high for the first quarter of each cycle, while the square wave
            // stays high for half.
            return phase < 0.25 ? 1.0 : -1.0;
        case Wave::Triangle:
            // The triangle rises from -1 at phase 0 to +1 at 0.5, then falls back to -1 at phase
            // 1.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

double Envelope(const Tone& tone, double t) {
    // With attack 0.004 s, at t = 0.002 the rise is 0.5. With release 0.02 s on a 0.07 s tone, at
    // t = 0.06 the fall is (0.07 - 0.06) / 0.02 = 0.5, so the product is 0.25 for a tone that is
    // both.
    const double rise = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
    const double fall =
        tone.release > 0 ? std::clamp((tone.seconds - t) / tone.release, 0.0, 1.0) : 1.0;
    return rise * fall;
}

}  // namespace

std::vector<double> Render(const std::vector<Tone>& tones) {
    std::vector<double> out;
    NoiseSource noise;
    double phase = 0;
    for (const Tone& tone : tones) {
        // The sample count is rounded, so 0.125 s at 22050 Hz gives 2756.25, which rounds to 2756
        // samples.
        const int count = int(std::lround(tone.seconds * kSampleRate));
        for (int i = 0; i < count; ++i) {
            // A rest writes silence but leaves the phase alone, so the next tone carries on from
            // where the last one stopped.
            if (tone.startHz <= 0) {
                out.push_back(0);
                continue;
            }
            const double t = double(i) / kSampleRate;
            // The glide is exponential, so the pitch moves evenly in semitones. For 900 to 110 Hz
            // over 1.1 s, halfway gives 900 * sqrt(110 / 900), about 315 Hz.
            const double glide = std::pow(tone.endHz / tone.startHz, t / tone.seconds);
            const double vibrato =
                1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
            // The phase is carried across sample and tone boundaries and wrapped into [0, 1), so
            // pitch changes never jump the waveform.
            phase = std::fmod(phase + tone.startHz * glide * vibrato / kSampleRate, 1.0);
            out.push_back(tone.volume * Envelope(tone, t) * WaveAt(tone.wave, phase, noise));
        }
    }
    return out;
}

std::vector<double> Mix(const std::vector<std::vector<double>>& voices) {
    std::size_t length = 0;
    for (const auto& voice : voices) {
        length = std::max(length, voice.size());
    }
    std::vector<double> out(length, 0.0);
    for (const auto& voice : voices) {
        for (std::size_t i = 0; i < voice.size(); ++i) {
            // The sum is not limited here, so loud voices can exceed 1 until ToPcm clamps them.
            out[i] += voice[i];
        }
    }
    return out;
}

std::vector<int16_t> ToPcm(const std::vector<double>& samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (const double s : samples) {
        // Scaling by 32767 maps -1 to -32767, so -32768 is never produced.
        pcm.push_back(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767)));
    }
    return pcm;
}

double Note(int midi) {
    // For example, MIDI 60 is 440 * 2^(-9 / 12), about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace mazeling::assetgen
