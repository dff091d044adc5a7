#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace mazeling {

// An array indexed First..Last; an index outside that range is the subscript error.
template <class T, int First, int Last>
class BoundedArray {
public:
    T& operator[](int index) { return items_[Offset(index)]; }
    const T& operator[](int index) const { return items_[Offset(index)]; }

    static constexpr int first = First;
    static constexpr int last = Last;

    bool operator==(const BoundedArray&) const = default;

private:
    static std::size_t Offset(int index) {
        if (index < First || index > Last) {
            throw std::out_of_range("Subscript out of range: " + std::to_string(index));
        }
        return std::size_t(index - First);
    }
    std::array<T, Last - First + 1> items_{};
};

}  // namespace mazeling
