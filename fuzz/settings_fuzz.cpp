// Feeds arbitrary bytes to the settings readers. The first byte picks the reader: '0' the INI
// reader and writer, '1' the reading rules of the settings values, '2' the registry-file parser.
// Fields within an input are split at "|".

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "app/speed_factors.h"
#include "platform/ini_profile.h"
#include "platform/registry_file.h"

namespace {

using namespace mazeling;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::vector<std::string_view> Fields(std::string_view input, size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const size_t bar = input.find('|');
        fields.push_back(input.substr(0, bar));
        input = bar == input.npos ? std::string_view() : input.substr(bar + 1);
    }
    fields.push_back(input);
    return fields;
}

// What a read gives back for a written value: blanks trimmed, then one pair of quotes removed.
std::string AsRead(std::string_view value) {
    const size_t first = value.find_first_not_of(" \t");
    value = first == value.npos ? std::string_view()
                                : value.substr(first, value.find_last_not_of(" \t") - first + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

void FuzzIni(std::string_view input) {
    const std::vector<std::string_view> f = Fields(input, 4);
    (void)FindIniValue(f[0], f[1], f[2]);
    const std::optional<std::string> written = SetIniValue(f[0], f[1], f[2], f[3]);
    if (written) {
        const std::optional<std::string> readBack = FindIniValue(*written, f[1], f[2]);
        Check(readBack && *readBack == AsRead(f[3]));
    }
}

void FuzzRules(std::string_view input) {
    Check(RecordFromText(input) >= 10000);
    const int16_t speed = SpeedFromText(input);
    Check(speed >= 1 && speed <= 15);
    for (const char separator : {'.', ','}) {
        const std::optional<double> stored = CalibrationFromText(input, "5.01", "5.01", separator);
        if (stored) {
            Check(*stored > 0 && SlowestFrameTime(*stored) <= 1);
            const std::optional<double> again =
                CalibrationFromText(NumberText(*stored, separator), "5.01", "5.01", separator);
            // Written with 15 digits, a time at the very bound may read back a hair above it.
            Check(again ? std::fabs(*again - *stored) <= *stored * 1e-14
                        : SlowestFrameTime(*stored) > 1 - 1e-13);
        }
    }
}

void FuzzRegistry(std::string_view input) {
    for (const auto& [path, values] : ParseRegistryText(input)) {
        for (const auto& [name, value] : values) {
            // Only a hex(N): byte list gives a 32-bit number another length than 4 bytes.
            Check(value.type != REG_DWORD || value.data.size() == 4 ||
                  input.find("hex(") != input.npos);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            FuzzIni(input);
            break;
        case 1:
            FuzzRules(input);
            break;
        default:
            FuzzRegistry(input);
            break;
    }
    return 0;
}
