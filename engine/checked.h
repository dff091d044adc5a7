#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace mazeling {

// Arithmetic that leaves a field's range is the run-time overflow error.
class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// Narrows a value computed in a wider type back into a field, raising OverflowError when it
// does not fit.
template <class Field, class Wide>
Field Checked(Wide value) {
    if (value < Wide(std::numeric_limits<Field>::min()) ||
        value > Wide(std::numeric_limits<Field>::max())) {
        throw OverflowError();
    }
    return Field(value);
}

}  // namespace mazeling
