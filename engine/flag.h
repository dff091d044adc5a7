#pragma once

#include <cstdint>

namespace mazeling {

// A 16-bit flag that holds exactly -1 for true and 0 for false.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool value) : value_(value ? -1 : 0) {}  // NOLINT: flags read as booleans

    constexpr operator bool() const { return value_ != 0; }  // NOLINT
    // The stored 16-bit value, -1 or 0.
    constexpr int16_t Raw() const { return value_; }

    constexpr bool operator==(const Flag&) const = default;

private:
    int16_t value_ = 0;
};

}  // namespace mazeling
