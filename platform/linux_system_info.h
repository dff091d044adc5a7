#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system_info.h"

namespace mazeling {

// A kernel release such as "6.1.0-13-amd64" packed as the game's version number: major in the
// low byte, minor in the next; each part is capped at 255 and a missing part counts as 0.
uint32_t PackKernelRelease(std::string_view release);

// The locale that governs number formats, by the usual precedence: LC_ALL, then LC_NUMERIC,
// then LANG (null or empty means unset); "C" when none is set.
std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// The decimal separator of a locale; "." when the locale is not installed.
char DecimalSeparatorOf(const std::string& localeName);

// The running system: the kernel's release and the user's number format from the environment.
class LinuxSystemInfo : public SystemInfo {
public:
    uint32_t GetVersion() override;
    char DecimalSeparator() override;
};

}  // namespace mazeling
