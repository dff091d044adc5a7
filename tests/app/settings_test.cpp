/*
 * Checks the settings rules against tables of inputs and expected results: text turned into the
 * record, speed and stored calibration, numbers and the system version turned into text, values
 * read from the INI file and the registry, and a form centred on the screen. Each test builds a
 * SettingsGame, sets its fake system, screen, profile or registry data, calls one settings
 * function and compares what it returns or changes. The two fixtures give each test a fresh
 * SettingsGame, so no file written in one test is seen by another.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/settings_game.h"

namespace mazeling {
namespace {

using testing::SettingsGame;
using testing::WriteFileText;

// The path is AppPath, a slash, then the fixed file name.
TEST(SettingsFileName, LiesInTheProgramFolder) {
    SettingsGame s;
    s.game.AppPath = "/games/mazeling";
    EXPECT_EQ(SettingsFile(s.game), "/games/mazeling/Mazeling.ini");
}

// The cases show that leading spaces are skipped, the number ends at the first character it cannot
// use, and halves round to even. Anything under 10000, including empty or non-numeric text,
// becomes 10000, and anything past int32 is clamped to its maximum.
TEST(RecordRule, ReadsTheNumberAtTheStartWithAFloorOf10000) {
    const struct {
        const char* text;
        int32_t record;
    } cases[] = {
        {"9999", 10000},
        {"", 10000},
        {"-5", 10000},
        {"word", 10000},
        {"10000", 10000},
        {"123456", 123456},
        {"  20000 points", 20000},
        {"20000,9", 20000},  // "." is the only separator
        {"12345.5", 12346},  // halves to even
        {"12344.5", 12344},
        {"1.5e5", 150000},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int32_t>::max()},  // beyond 32 bits: clamped
        {"1e999", std::numeric_limits<int32_t>::max()},
        {"-99999999999", 10000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordFromText(c.text), c.record) << '"' << c.text << '"';
    }
}

// Rounding comes before the range check: "0.5" rounds to 0, which is out of range and gives 8,
// while "1.5" rounds to 2 and stays. "3,9" stops at the comma and gives 3; "1e1" reads as 10.
TEST(SpeedRule, TakesOneToFifteenElseEight) {
    const struct {
        const char* text;
        int16_t speed;
    } cases[] = {
        {"0", 8},   {"16", 8},    {"-3", 8},   {"word", 8},
        {"", 8},    {"15", 15},   {"1", 1},    {"7.5", 8},
        {"8.5", 8}, {"1.5", 2},   {"0.5", 8},  {"14.5", 14},
        {"3,9", 3}, {"65536", 8}, {"1e1", 10}, {"99999999999999999999", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeedFromText(c.text), c.speed) << '"' << c.text << '"';
    }
}

// A stored frame time is kept only when the stored version text equals the current one exactly, so
// even a trailing space rejects it. The time must be written with the user's separator and must be
// positive and finite; any other case gives nullopt.
TEST(CalibrationRule, NeedsAPositiveTimeWithinASecondAFrameInTheUsersFormAndTheSameVersion) {
    const struct {
        const char* wveloci;
        const char* winVer;
        const char* current;
        char separator;
        std::optional<double> stored;
    } cases[] = {
        {"0.00705", "5.01", "5.01", '.', 0.00705},
        {"0,00705", "5,01", "5,01", ',', 0.00705},
        {"7.05e-3", "5.01", "5.01", '.', 0.00705},
        {"0.00705", "5,01", "5,01", ',', std::nullopt},  // written with another separator
        {"0.00705", "5.01", "6.01", '.', std::nullopt},
        {"0.00705", "5.01 ", "5.01", '.', std::nullopt},
        {"0.00705", "", "5.01", '.', std::nullopt},
        {"", "5.01", "5.01", '.', std::nullopt},
        {"0", "5.01", "5.01", '.', std::nullopt},
        {"-0.00705", "5.01", "5.01", '.', std::nullopt},
        {"fast", "5.01", "5.01", '.', std::nullopt},
        {"1e999", "5.01", "5.01", '.', std::nullopt},
        // At speed 1 a frame lasts six base frame times: 0.96 s, and 1.02 s.
        {"0.16", "5.01", "5.01", '.', 0.16},
        {"0.17", "5.01", "5.01", '.', std::nullopt},
        {"1e300", "5.01", "5.01", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalibrationFromText(c.wveloci, c.winVer, c.current, c.separator), c.stored)
            << '"' << c.wveloci << "\" \"" << c.winVer << '"';
    }
}

// Trailing zeros are dropped, so 0.00705 prints short, while 1/3 shows exactly fifteen threes.
TEST(NumberTextRule, KeepsFifteenSignificantDigitsAndTheUsersSeparator) {
    EXPECT_EQ(NumberText(0.00705, '.'), "0.00705");
    EXPECT_EQ(NumberText(0.00705, ','), "0,00705");
    EXPECT_EQ(NumberText(1.0 / 3, '.'), "0.333333333333333");
    EXPECT_EQ(NumberText(0.5 / 0.195 * 0.005 * 0.55, '.'), "0.00705128205128205");
}

class ReadIniFile : public ::testing::Test {
protected:
    SettingsGame s;
    std::string file = SettingsFile(s.game);

    // Reads the key from the "Get" section of this test's settings file.
    std::string Read(const std::string& key) { return ReadIni(s.game, "Get", key, file); }
};

// A missing file, an empty value and a missing key all give "".
TEST_F(ReadIniFile, GivesEmptyTextWhenThereIsNoValue) {
    EXPECT_EQ(Read("record"), "");
    WriteFileText(file, "[Get]\nrecord=\n");
    EXPECT_EQ(Read("record"), "");
    EXPECT_EQ(Read("wVelocit"), "");
}

// A 300-character value comes back as its first 254 characters.
TEST_F(ReadIniFile, CutsALongValueTo254Characters) {
    WriteFileText(file, "[Get]\nplayerRecord=" + std::string(300, 'n') + "\n");
    EXPECT_EQ(Read("playerRecord"), std::string(254, 'n'));
}

// With nothing stored the floor of 10000 applies; a stored value then passes through the record
// rule.
TEST_F(ReadIniFile, ReadsTheRecordWithItsRule) {
    EXPECT_EQ(ReadRecord(s.game), 10000);
    s.profile.WritePrivateProfileString("Get", "record", "31415", file);
    EXPECT_EQ(ReadRecord(s.game), 31415);
}

// The low byte is the major number and the next byte the minor, and the high 16 bits are ignored
// (0xABCD0106 gives "6.01"). The text is major plus minor/100 with two decimals, so 0xFFFF gives
// 255 + 2.55 = "257.55".
TEST(WinVersion, FormatsMajorAndMinorWithTwoDecimals) {
    const struct {
        uint32_t version;
        char separator;
        const char* text;
    } cases[] = {
        {0x0004, '.', "4.00"}, {0x0A04, '.', "4.10"},     {0x5A04, '.', "4.90"},
        {0x0005, '.', "5.00"}, {0x0105, '.', "5.01"},     {0x0205, '.', "5.02"},
        {0x0006, '.', "6.00"}, {0x0106, '.', "6.01"},     {0x0206, '.', "6.02"},
        {0x0105, ',', "5,01"}, {0xABCD0106, '.', "6.01"}, {0xFFFF, '.', "257.55"},
    };
    for (const auto& c : cases) {
        SettingsGame s;
        s.system.version = c.version;
        s.system.separator = c.separator;
        EXPECT_EQ(GetWinVersion(s.game), c.text) << std::hex << c.version;
    }
}

// Each position is half of the screen size minus the form size. With 1920 − 449 = 1471, half is
// 735.5, which rounds to the even 736. A form larger than the screen gets a negative position.
TEST(CenterFormRule, CentresTheOuterSizeTopFirst) {
    const struct {
        ScreenSize screen;
        int width, height;
        int left, top;
    } cases[] = {
        {{1920, 1080}, 460, 540, 730, 270},
        {{1920, 1080}, 449, 525, 736, 278},  // half pixels round to even pixels
        {{1024, 768}, 447, 523, 288, 122},
        {{800, 600}, 1000, 700, -100, -50},  // larger than the screen
    };
    for (const auto& c : cases) {
        SettingsGame s;
        s.screen.size = c.screen;
        Control form;
        form.Left = 5;
        form.Top = 7;
        form.Resize(c.width, c.height);
        std::vector<std::pair<int, int>> moves;
        form.OnChange = [&] { moves.emplace_back(form.Left, form.Top); };
        CenterForm(s.game, form);
        // Top moves first with Left unchanged, then Left moves.
        const std::vector<std::pair<int, int>> expected = {{5, c.top}, {c.left, c.top}};
        EXPECT_EQ(moves, expected) << c.width << "x" << c.height;
    }
}

class RegValue : public ::testing::Test {
protected:
    SettingsGame s;

    // Writes a one-value REGEDIT4 file under the game's key, then always reads the value named
    // Idioma, so a different name tests a missing value.
    std::string Read(const std::string& data, const std::string& name = "Idioma") {
        WriteFileText(s.RegistryPath(),
                      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Vexlo\\Mazeling]\n\"" + name +
                          "\"=" + data + "\n");
        return ReadRegValue(s.game, HKEY_CURRENT_USER, "Software\\Vexlo\\Mazeling", "Idioma");
    }
};

// Builds a REG_SZ hex list, e.g. HexBytes(3, "78") gives "hex(1):78,78,78".
std::string HexBytes(size_t count, const char* byte) {
    std::string list = "hex(1):";
    for (size_t i = 0; i < count; ++i) {
        list += std::string(i ? "," : "") + byte;
    }
    return list;
}

// Only string data comes back as text, and a dword comes back as "&h" and upper-case hex without
// leading zeros. Every other type gives "", and so does data that needs more than 1024 bytes with
// its NUL.
TEST_F(RegValue, GivesStringsAndNumbersOnly) {
    const struct {
        std::string data;
        std::string text;
    } cases[] = {
        {"\"in\"", "in"},
        {"\"IN\"", "IN"},
        {"\"in \"", "in "},
        {"hex(2):69,6e,00", ""},  // an expandable string is no string here
        {"hex(7):69,6e,00,00", ""},
        {"hex:69,6e,00", ""},
        {"dword:00000012", "&h12"},
        {"dword:00000000", "&h0"},
        {"dword:ffffffff", "&hFFFFFFFF"},
        {"hex(1):69,6e", "in"},  // a string stored without its NUL
        {"\"" + std::string(1023, 'x') + "\"", std::string(1023, 'x')},
        {"\"" + std::string(1024, 'x') + "\"", ""},  // 1025 bytes with the NUL: over 1024
        {HexBytes(1024, "78"), ""},                  // fills the buffer without a NUL
        {HexBytes(1024, "00"), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.data), c.text) << c.data.substr(0, 40);
    }
}

TEST_F(RegValue, GivesNothingForAMissingValueOrKey) {
    EXPECT_EQ(Read("\"in\"", "Other"), "");
    EXPECT_EQ(ReadRegValue(s.game, HKEY_CURRENT_USER, "Software\\Vexlo\\Other", "Idioma"), "");
    // The same key path under a different root gives "" as well.
    EXPECT_EQ(ReadRegValue(s.game, 0x80000002u, "Software\\Vexlo\\Mazeling", "Idioma"), "");
}

TEST_F(RegValue, TreatsAKeyTheUserMayNotWriteAsMissing) {
    EXPECT_EQ(Read("\"in\""), "in");
    ::chmod(s.RegistryPath().c_str(), 0444);
    EXPECT_EQ(ReadRegValue(s.game, HKEY_CURRENT_USER, "Software\\Vexlo\\Mazeling", "Idioma"), "");
}

}  // namespace
}  // namespace mazeling
