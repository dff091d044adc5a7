#include "platform/random.h"

#include <bit>

namespace mazeling {

uint64_t SplitMixRandom::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SplitMixRandom::Next() {
    return double(NextBits() >> 11) * 0x1.0p-53;
}

void SplitMixRandom::Reseed(float value) {
    // Mixing into the running state (rather than replacing it) keeps draws fresh when the same
    // clock value arrives twice.
    state_ ^= uint64_t(std::bit_cast<uint32_t>(value)) * 0xD6E8FEB86659FD93ull;
    NextBits();
}

}  // namespace mazeling
