#pragma once

#include <cstdint>
#include <string>

namespace mazeling {

using RegistryKey = uintptr_t;

constexpr uint32_t HKEY_CURRENT_USER = 0x80000001u;
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_EXPAND_SZ = 2;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;
constexpr uint32_t REG_MULTI_SZ = 7;
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_MORE_DATA = 234;

// The current user's registry keys.
class Registry {
public:
    virtual ~Registry() = default;
    virtual long RegOpenKeyEx(uint32_t root, const std::string& subKey, uint32_t options,
                              uint32_t access, RegistryKey* result) = 0;
    // Copies the value's data into data (at most *size bytes) and sets *type and *size.
    virtual long RegQueryValueEx(RegistryKey key, const std::string& valueName, uint32_t* type,
                                 uint8_t* data, uint32_t* size) = 0;
    virtual long RegCloseKey(RegistryKey key) = 0;
};

}  // namespace mazeling
