#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "platform/text_names.h"

namespace mazeling {

struct RegistryValue {
    uint32_t type = 0;
    std::vector<uint8_t> data;
    bool operator==(const RegistryValue&) const = default;
};

// Values by name; "" is a key's default value ("@" in the file).
using RegistryValues = std::map<std::string, RegistryValue, CaseBlindLess>;
// The current user's keys by path below HKEY_CURRENT_USER, e.g. "Software\Vexlo\Mazeling".
using RegistryKeys = std::map<std::string, RegistryValues, CaseBlindLess>;

// The keys of a registry export in the REGEDIT4 format, as an import would apply it: "..."
// strings (REG_SZ, kept with their NUL), dword:XXXXXXXX (REG_DWORD), hex: (REG_BINARY) and
// hex(N): (type N) byte lists, with "\" continuing a line. Keys of other roots, deletions and
// lines it does not understand are skipped; a value given twice keeps the later data.
RegistryKeys ParseRegistryText(std::string_view text);

// The current user's registry kept in one REGEDIT4 text file, read afresh at every open so a
// hand edit takes effect at the next start. Only HKEY_CURRENT_USER exists.
//
// Write access: the file is the whole store, so a key may be written exactly when the file
// may be: its owner write bit is set and the user can write it. A file marked read-only
// (chmod a-w) therefore makes every key read-only, even for root, and an open that asks for
// any write right (KEY_SET_VALUE, KEY_CREATE_SUB_KEY or KEY_CREATE_LINK) is refused with
// ERROR_ACCESS_DENIED.
class RegistryFile : public Registry {
public:
    explicit RegistryFile(std::string path);

    // $XDG_CONFIG_HOME/Mazeling/registry.reg, with ~/.config when XDG_CONFIG_HOME is unset.
    static std::string DefaultPath();

    long RegOpenKeyEx(uint32_t root, const std::string& subKey, uint32_t options, uint32_t access,
                      RegistryKey* result) override;
    long RegQueryValueEx(RegistryKey key, const std::string& valueName, uint32_t* type,
                         uint8_t* data, uint32_t* size) override;
    long RegCloseKey(RegistryKey key) override;

private:
    std::string path_;
    std::map<RegistryKey, RegistryValues> open_;
    RegistryKey nextKey_ = 1;
};

}  // namespace mazeling
