/*
 * Reads and writes the game's settings, taking values from the settings file and the registry as
 * text. Numbers in that text are parsed by hand, so the given decimal separator and not the
 * program's locale decides what counts as the decimal point. NumberPrefix cuts out the number and
 * rewrites its separator as '.', and ParseCNumber reads it in the C locale; NumberText and
 * GetWinVersion go the other way, writing with '.' and then putting in the user's separator. The
 * record, speed and calibration readers add their own ranges and defaults on top of LeadingNumber.
 */
#include "app/settings.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/speed_factors.h"

namespace mazeling {

namespace {

constexpr uint32_t kIniBufferSize = 255;
constexpr uint32_t kRegistryBufferSize = 1024;
constexpr uint32_t kAllAccess = 0x2003F;  // KEY_READ | KEY_WRITE | KEY_CREATE_LINK
// Sizes are multiplied by this and divided by it again in PixelsOfTwips, so the centring works out
// in pixels.
constexpr float kTwipsPerPixel = 15.0f;
// Seconds. The play loop takes events and signals only between frames, so a stored calibration
// that makes a frame at some speed last longer would have play freeze, unanswered; like an
// infinite one, it is taken for no calibration and the pace is measured afresh.
constexpr double kLongestFrame = 1.0;

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The longest number at the front of text, rewritten with "." as its separator.
std::string NumberPrefix(std::string_view text, char separator) {
    // Only spaces and tabs are skipped; text made only of blanks gives "", which LeadingNumber
    // reads as 0.
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        return {};
    }
    std::string number;
    const auto takeDigits = [&] {
        const size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            number.push_back(text[i++]);
        }
        return i - start;
    };
    // A sign alone, or a sign with only a separator, counts no digits and gives "", so "-" reads
    // as 0.
    if (text[i] == '+' || text[i] == '-') {
        number.push_back(text[i++]);
    }
    size_t digits = takeDigits();
    // Only the caller's separator marks the fraction: with separator ',' the text " -3,5e2x"
    // becomes "-3.5e2", while "3.5" stops at "3".
    if (i < text.size() && text[i] == separator) {
        number.push_back('.');
        ++i;
        digits += takeDigits();
    }
    if (digits == 0) {
        return {};
    }
    // An exponent is kept only when a digit follows the e and its optional sign, so "2e" and "2e+"
    // stay "2"; the i + 1 test keeps text[afterSign] inside the text.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t afterSign = i + 1;
        if (text[afterSign] == '+' || text[afterSign] == '-') {
            ++afterSign;
        }
        if (afterSign < text.size() && IsDigit(text[afterSign])) {
            number.append(text.substr(i, afterSign - i));
            i = afterSign;
            takeDigits();
        }
    }
    return number;
}

// strtod in the "C" locale, whatever locale the program runs in: the prefix always uses ".".
double ParseCNumber(const std::string& number) {
    // The C locale is made once, on the first call, and used for every later parse.
    static const locale_t cLocale = ::newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return ::strtod_l(number.c_str(), nullptr, cLocale);
}

// The text of a registry value's buffer. Data that fill the whole buffer without a NUL have no
// end to cut at; like every other unusable value they give "".
std::string RegistryText(uint32_t type, const std::array<uint8_t, kRegistryBufferSize>& buffer) {
    // The buffer starts zeroed, so a NUL is missing only when the data fill all 1024 bytes; this
    // check comes before the type test, so it applies to numbers too.
    const auto nul = std::ranges::find(buffer, uint8_t(0));
    if (nul == buffer.end()) {
        return "";
    }
    if (type == REG_SZ) {
        return std::string(buffer.begin(), nul);
    }
    if (type == REG_DWORD) {
        // The four bytes are joined low byte first; 255 comes out as "&hFF" with no leading zeros,
        // and eight hex digits hold any 32-bit value.
        const uint32_t number = uint32_t(buffer[0]) | uint32_t(buffer[1]) << 8 |
                                uint32_t(buffer[2]) << 16 | uint32_t(buffer[3]) << 24;
        std::array<char, 8> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), number, 16).ptr;
        std::string text(digits.begin(), end);
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        return "&h" + text;
    }
    return "";
}

std::string WithSeparator(std::string text, char separator) {
    std::ranges::replace(text, '.', separator);
    return text;
}

int PixelsOfTwips(float twips) {
    return int(std::nearbyint(twips / kTwipsPerPixel));
}

}  // namespace

std::string SettingsFile(const Game& g) {
    return g.AppPath + "/Mazeling.ini";
}

std::string ReadIni(Game& g, const std::string& section, const std::string& key,
                    const std::string& file) {
    std::array<char, kIniBufferSize> buffer{};
    const uint32_t count = g.sys.profile.GetPrivateProfileString(section, key, "", buffer.data(),
                                                                 kIniBufferSize, file);
    if (count == 0) {
        return "";
    }
    // The text ends at the buffer's first NUL.
    return std::string(buffer.data(), std::ranges::find(buffer, '\0'));
}

std::string ReadRegValue(Game& g, uint32_t root, const std::string& subKey,
                         const std::string& valueName) {
    RegistryKey key = 0;
    if (g.sys.registry.RegOpenKeyEx(root, subKey, 0, kAllAccess, &key) != ERROR_SUCCESS) {
        return "";
    }
    std::array<uint8_t, kRegistryBufferSize> buffer{};
    uint32_t size = kRegistryBufferSize;
    uint32_t type = 0;
    std::string text;
    if (g.sys.registry.RegQueryValueEx(key, valueName, &type, buffer.data(), &size) ==
        ERROR_SUCCESS) {
        text = RegistryText(type, buffer);
    }
    // The key is closed whether or not the query succeeded.
    g.sys.registry.RegCloseKey(key);
    return text;
}

std::string GetWinVersion(Game& g) {
    const uint32_t v = g.sys.system.GetVersion() & 0xFFFFu;
    // Only the low 16 bits count: the low byte becomes the whole part and the next byte the
    // hundredths, so low byte 6 and next byte 1 give "6.01", or "6,01" with separator ','.
    const double x = double(v % 256) + double(v / 256) / 100.0;
    std::array<char, 32> digits{};
    const auto end =
        std::to_chars(digits.begin(), digits.end(), x, std::chars_format::fixed, 2).ptr;
    return WithSeparator(std::string(digits.begin(), end), g.sys.system.DecimalSeparator());
}

void CenterForm(Game& g, Control& form) {
    const ScreenSize screen = g.sys.screen.PrimaryScreenSize();
    // Both sizes go to twips and back, so the top is half the difference in pixels: a 768-pixel
    // screen and a 480-pixel window give 144.
    const float top =
        float(screen.height) * kTwipsPerPixel / 2.0f - float(form.Height) * kTwipsPerPixel / 2.0f;
    form.Move(form.Left, PixelsOfTwips(top));
    const float left =
        float(screen.width) * kTwipsPerPixel / 2.0f - float(form.Width) * kTwipsPerPixel / 2.0f;
    // The second Move keeps the Top just set and places Left the same way.
    form.Move(PixelsOfTwips(left), form.Top);
}

double LeadingNumber(std::string_view text, char separator) {
    const std::string number = NumberPrefix(text, separator);
    return number.empty() ? 0.0 : ParseCNumber(number);
}

int32_t RecordFromText(std::string_view text) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    // Text with no number at the front reads as 0 and, like any value below 10000, gives 10000;
    // "12345.5" rounds to the even 12346, and an exponent too large for a double clamps to the
    // 32-bit maximum.
    const double rounded = std::nearbyint(LeadingNumber(text, '.'));
    if (rounded < 10000) {
        return 10000;
    }
    return int32_t(std::min(rounded, kMax));
}

int32_t ReadRecord(Game& g) {
    return RecordFromText(ReadIni(g, "Get", "record", SettingsFile(g)));
}

int16_t SpeedFromText(std::string_view text) {
    const double rounded = std::nearbyint(LeadingNumber(text, '.'));
    // "7.5" and "8.5" both round to 8; "0.4" rounds to 0 and so gives the default 8.
    return rounded >= 1 && rounded <= 15 ? int16_t(rounded) : int16_t(8);
}

std::optional<double> CalibrationFromText(std::string_view wveloci, std::string_view winVer,
                                          std::string_view currentVersion, char separator) {
    const double stored = LeadingNumber(wveloci, separator);
    // Asked as !(stored > 0), a zero, negative or NaN value is refused; a calibration written
    // under another version text is refused as well, so a changed system measures its pace afresh.
    if (!(stored > 0) || SlowestFrameTime(stored) > kLongestFrame || winVer != currentVersion) {
        return std::nullopt;
    }
    return stored;
}

std::string NumberText(double value, char separator) {
    std::array<char, 64> digits{};
    const auto end =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 15).ptr;
    return WithSeparator(std::string(digits.begin(), end), separator);
}

}  // namespace mazeling
