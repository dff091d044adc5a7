/*
 * Writes mono 16-bit PCM as a canonical 44-byte RIFF/WAVE header followed by the samples. Every
 * number goes through PutLittle, and any stream failure, including a file that could not be
 * opened, is reported when the stream is flushed.
 */
#include "tools/assetgen/wav_file.h"

#include <fstream>
#include <stdexcept>

namespace mazeling::assetgen {

namespace {

// The RIFF container stores its numbers little-endian whatever the machine.
void PutLittle(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(char((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
    constexpr int kBytesPerSample = 2;
    const uint32_t dataBytes = uint32_t(samples.size() * kBytesPerSample);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    PutLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);  // size of the format chunk
    PutLittle(out, 1, 2);   // PCM
    PutLittle(out, 1, 2);   // mono
    PutLittle(out, uint32_t(sampleRate), 4);
    // This is the byte rate, samples per second times 2 bytes for one channel.
    PutLittle(out, uint32_t(sampleRate * kBytesPerSample), 4);
    PutLittle(out, kBytesPerSample, 2);
    PutLittle(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    PutLittle(out, dataBytes, 4);
    for (const int16_t sample : samples) {
        // Casting to uint16_t keeps the two's-complement bit pattern, so negative samples are
        // written correctly.
        PutLittle(out, uint16_t(sample), 2);
    }
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace mazeling::assetgen
