#pragma once

#include <cstdint>

namespace mazeling {

// Uniform draws in [0, 1), with a reseed that folds a value into the current state, so two
// reseeds with the same value (two calls within one clock tick) still give fresh draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    virtual void Reseed(float value) = 0;
};

// A small deterministic generator (splitmix64), seeded explicitly.
class SplitMixRandom : public RandomSource {
public:
    explicit SplitMixRandom(uint64_t seed) : state_(seed) {}
    double Next() override;
    void Reseed(float value) override;

private:
    uint64_t NextBits();
    uint64_t state_;
};

}  // namespace mazeling
