#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace mazeling {

// The value of key in section of an INI text: names match without regard to case, the first
// matching section and the first matching key in it win, blanks around names and values are
// trimmed and one pair of matching quotes around a value is removed. Empty when absent.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// The INI text with key in section set to value: the first matching key's line is replaced in
// place, a missing key is added at the end of its section, a missing section at the end of the
// text; every other line stays as it was. Empty when the names or the value cannot be written
// as one line each (line breaks, "=" or a leading "[" in a key, "]" in a section).
std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value);

// Settings files in the INI format, read and written by our own code. A symbolic link in a
// file's place is followed only when the user or root owns it; a link of another user's reads
// as a missing file and refuses writes.
class IniProfile : public ProfileStrings {
public:
    uint32_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, char* buffer, uint32_t size,
                                     const std::string& file) override;
    // Replaces the file atomically, keeping its mode, owner and group, so a crash leaves either
    // the old file or the new one. A write that fails leaves the file as it was, and one that
    // changes no byte writes nothing. A file that the user may not write, or that nobody may (a
    // read-only file, even for root), is left unchanged and the write fails. A symbolic link in
    // the file's place stays: the file it leads to is written, created where it is missing; a
    // loop of links fails the write.
    //
    // Where permissions allow no replacement, the file is rewritten in place once the disk room
    // it grows by is taken and flushed, so a full disk, a full quota or a size limit still
    // changes nothing, even where the file system reports a full disk only at a flush. That path
    // cannot promise the rest: an I/O error half way through the bytes, or in the ftruncate or
    // fsync after them, fails the write over a file already changed, part old and part new; and
    // on a copy-on-write file system (btrfs, for one) even rewriting the old bytes takes new
    // room, which nothing reserved.
    bool WritePrivateProfileString(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& file) override;
};

}  // namespace mazeling
