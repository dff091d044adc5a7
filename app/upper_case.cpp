#include "app/upper_case.h"

#include <cstddef>

namespace mazeling {

namespace {

constexpr unsigned char kLatin1Lead = 0xC3;
// Second bytes of U+00E0 (a grave) to U+00FE (thorn); 0xB7 is the division sign.
constexpr unsigned char kSmallFirst = 0xA0;
constexpr unsigned char kSmallLast = 0xBE;
constexpr unsigned char kDivisionSign = 0xB7;
// A capital lies 0x20 below its small letter, in ASCII as in Latin-1.
constexpr int kCaseDistance = 0x20;

bool IsSmallLatin1Tail(unsigned char c) {
    return c >= kSmallFirst && c <= kSmallLast && c != kDivisionSign;
}

}  // namespace

std::string UpperCase(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            text[i] = char(c - kCaseDistance);
        } else if (c == kLatin1Lead && i + 1 < text.size() &&
                   IsSmallLatin1Tail(static_cast<unsigned char>(text[i + 1]))) {
            ++i;
            text[i] = char(static_cast<unsigned char>(text[i]) - kCaseDistance);
        }
    }
    return text;
}

}  // namespace mazeling
