#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "platform/controls.h"

namespace mazeling {

// The settings file: AppPath & "/Mazeling.ini". Every reader and writer uses this one name.
std::string SettingsFile(const Game& g);

// One value of a settings file through a 255-character buffer, so at most 254 characters come
// back; "" when the file, section or key is missing or the value is empty.
std::string ReadIni(Game& g, const std::string& section, const std::string& key,
                    const std::string& file);

// One registry value as text: a string as it stands, a 32-bit number as "&h" and upper-case
// hexadecimal; "" on any failure, for any other type, for a key the user may read but not
// write, and for data over 1024 bytes.
std::string ReadRegValue(Game& g, uint32_t root, const std::string& subKey,
                         const std::string& valueName);

// The system version as major.minor with exactly two decimals and the user's separator.
std::string GetWinVersion(Game& g);

// Centres a window's outer size on the primary screen, Top before Left.
void CenterForm(Game& g, Control& form);

// The number at the start of text, with separator as its only decimal separator; blanks before
// it are skipped, an exponent is taken, 0 when the text does not begin with a number.
double LeadingNumber(std::string_view text, char separator);

// "record": rounded halves to even, at least 10000. A hand-edited value beyond the 32-bit range
// is clamped to it, so a record is never read as lower than it is.
int32_t RecordFromText(std::string_view text);
// "record" from the settings file.
int32_t ReadRecord(Game& g);

// "wVelocit": rounded halves to even; anything outside 1..15 gives 8.
int16_t SpeedFromText(std::string_view text);

// The stored calibration when "wveloci" (read with the user's separator, as it was written) is
// a number above 0 that keeps every frame at every speed within a second, and "win-ver" equals
// the current version text exactly.
std::optional<double> CalibrationFromText(std::string_view wveloci, std::string_view winVer,
                                          std::string_view currentVersion, char separator);

// A double as the settings file keeps it: at most 15 significant digits, the user's separator.
std::string NumberText(double value, char separator);

}  // namespace mazeling
