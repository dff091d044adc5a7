#pragma once

#include <string_view>

namespace mazeling {

// Text with the given characters removed from both ends.
std::string_view TrimChars(std::string_view text, std::string_view chars);

// Names in settings and registry files match without regard to (ASCII) case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

struct CaseBlindLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

}  // namespace mazeling
