#include "platform/text_names.h"

#include <algorithm>

namespace mazeling {

namespace {

// ASCII only, so a name matches the same way whatever locale the program runs in.
int Folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

}  // namespace

std::string_view TrimChars(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return Folded(x) == Folded(y); });
}

bool CaseBlindLess::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return Folded(x) < Folded(y); });
}

}  // namespace mazeling
