#pragma once

#include <cstdint>
#include <string>

namespace mazeling {

// Profile (INI) strings of a settings file.
class ProfileStrings {
public:
    virtual ~ProfileStrings() = default;
    // Copies the value of key in section (or the default when there is none) into buffer:
    // at most size - 1 characters and a NUL. Returns the number of characters copied.
    virtual uint32_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                             const std::string& defaultValue, char* buffer,
                                             uint32_t size, const std::string& file) = 0;
    // Sets key in section to value, creating the file, the section or the key as needed.
    virtual bool WritePrivateProfileString(const std::string& section, const std::string& key,
                                           const std::string& value, const std::string& file) = 0;
};

}  // namespace mazeling
