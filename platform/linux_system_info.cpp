/*
 * Packs the kernel's major and minor release numbers from uname into one version number. It also
 * finds the decimal separator by taking the numeric locale name from the environment and asking
 * the C library for that locale's radix character.
 */
#include "platform/linux_system_info.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace mazeling {

namespace {

// The number at the front of text, capped at 255; text moves past it and one following dot.
uint32_t TakeVersionPart(std::string_view& text) {
    uint32_t part = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
    // An overlong number fails with out of range and leaves part unchanged, so it becomes 255; end
    // still points past the digits, so they are skipped.
    if (error == std::errc::result_out_of_range) {
        part = 255;
    }
    text.remove_prefix(size_t(end - text.data()));
    if (text.starts_with('.')) {
        text.remove_prefix(1);
    }
    return std::min<uint32_t>(part, 255);
}

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

uint32_t PackKernelRelease(std::string_view release) {
    const uint32_t major = TakeVersionPart(release);
    const uint32_t minor = TakeVersionPart(release);
    // For "6.1.0-13-amd64": major 6, minor 1, giving 6 | (1 << 8) = 262.
    return major | (minor << 8);
}

std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const char* name : {lcAll, lcNumeric, lang}) {
        if (IsSet(name)) {
            return name;
        }
    }
    return "C";
}

char DecimalSeparatorOf(const std::string& localeName) {
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t(nullptr));
    if (locale == locale_t(nullptr)) {
        return '.';
    }
    const char* radix = ::nl_langinfo_l(RADIXCHAR, locale);
    // The character is copied out before freelocale, because the string that nl_langinfo_l returns
    // belongs to the locale.
    const char separator = radix != nullptr && radix[0] != '\0' ? radix[0] : '.';
    ::freelocale(locale);
    return separator;
}

uint32_t LinuxSystemInfo::GetVersion() {
    utsname names{};
    // A failing uname gives version 0.
    return ::uname(&names) == 0 ? PackKernelRelease(names.release) : 0;
}

char LinuxSystemInfo::DecimalSeparator() {
    return DecimalSeparatorOf(
        NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace mazeling
