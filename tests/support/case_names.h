#pragma once

#include <string>
#include <string_view>

namespace mazeling::testing {

// A case's description as a test name, which may hold only ASCII letters, digits and
// underscores: every run of other characters becomes one underscore, none at either end.
inline std::string CaseName(std::string_view what) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::string name;
    bool gap = false;
    for (const char c : what) {
        if (!plain(c)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        gap = false;
        name += c;
    }
    return name;
}

// Names each case of a parameterised suite after its description, its member `what`.
struct NameByWhat {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param.what);
    }
};

}  // namespace mazeling::testing
