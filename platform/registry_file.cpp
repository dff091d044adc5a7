/*
 * Answers the registry calls from a registry export text kept in a file. ParseRegistryText joins
 * continued lines, keeps only keys under HKEY_CURRENT_USER and parses each value line into a type
 * and a byte buffer. RegOpenKeyEx rereads and parses the file on every open, then moves that key's
 * values into a map under a fresh handle. RegQueryValueEx serves from that copy and RegCloseKey
 * drops it, so a query sees the file as it was when the key was opened.
 */
#include "platform/registry_file.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace mazeling {

namespace {

constexpr long kErrorInvalidHandle = 6;
constexpr uint32_t kWriteRights = 0x0002 | 0x0004 | 0x0020;  // set value, create subkey, link
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

std::string_view Trim(std::string_view text) {
    return TrimChars(text, kBlanks);
}

// Lines with their "\" continuations joined.
std::vector<std::string> LogicalLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string pending;
    bool continued = false;
    size_t start = 0;
    while (start < text.size()) {
        // A last line with no newline ends at the end of the text: find gives npos, which min
        // caps.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Trimming first lets a backslash followed by blanks or a "\r" still count as a
        // continuation.
        continued = line.ends_with('\\');
        if (continued) {
            line.remove_suffix(1);
        }
        pending.append(line);
        if (!continued) {
            lines.push_back(std::exchange(pending, {}));
        }
    }
    // A continuation on the final line keeps the text collected so far instead of dropping it.
    if (continued) {
        lines.push_back(pending);
    }
    return lines;
}

// A quoted text at the front of rest, with \\ and \" unescaped; rest moves past it.
std::optional<std::string> TakeQuoted(std::string_view& rest) {
    if (!rest.starts_with('"')) {
        return std::nullopt;
    }
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // A backslash takes the next character as it is, so "a\"b" in quotes reads as a"b; a
        // backslash with nothing after it ends the loop with no closing quote.
        if (rest[i] == '\\' && i + 1 < rest.size()) {
            ++i;
        }
        text.push_back(rest[i]);
    }
    // With no closing quote nothing is taken and rest stays unchanged.
    return std::nullopt;
}

std::optional<uint32_t> ParseHex(std::string_view digits, size_t maxDigits) {
    uint32_t number = 0;
    // The digit cap bounds the value: two digits for a byte and eight for a dword, so the number
    // always fits in 32 bits.
    if (digits.empty() || digits.size() > maxDigits) {
        return std::nullopt;
    }
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // Trailing characters, as in "1g", reject the whole number.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<uint8_t>> ParseBytes(std::string_view list) {
    std::vector<uint8_t> bytes;
    list = Trim(list);
    while (!list.empty()) {
        // Items are separated by commas: "01," gives one byte, but the empty item in "01,,02"
        // rejects the whole list.
        const size_t comma = std::min(list.find(','), list.size());
        const std::optional<uint32_t> byte = ParseHex(Trim(list.substr(0, comma)), 2);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(uint8_t(*byte));
        // The last item has no comma after it, so min stops the removal at the end of the list.
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return bytes;
}

std::optional<RegistryValue> ParseData(std::string_view data) {
    // A quoted string with only blanks after it becomes REG_SZ with a terminating NUL; "ab" gives
    // three bytes: a, b and 0.
    if (const std::optional<std::string> text = TakeQuoted(data); text && Trim(data).empty()) {
        RegistryValue value{REG_SZ, std::vector<uint8_t>(text->begin(), text->end())};
        value.data.push_back(0);
        return value;
    }
    if (data.starts_with("dword:")) {
        const std::optional<uint32_t> number = ParseHex(Trim(data.substr(6)), 8);
        if (!number) {
            return std::nullopt;
        }
        RegistryValue value{REG_DWORD, std::vector<uint8_t>(4)};
        // Stored little-endian: dword:00000102 gives the bytes 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            value.data[size_t(i)] = uint8_t(*number >> (8 * i));
        }
        return value;
    }
    uint32_t type = REG_BINARY;
    if (data.starts_with("hex(")) {
        const size_t close = data.find("):");
        const std::optional<uint32_t> given =
            close == data.npos ? std::nullopt : ParseHex(data.substr(4, close - 4), 8);
        if (!given) {
            return std::nullopt;
        }
        type = *given;
        data.remove_prefix(close + 2);
    } else if (data.starts_with("hex:")) {
        data.remove_prefix(4);
    } else {
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = ParseBytes(data);
    if (!bytes) {
        return std::nullopt;
    }
    return RegistryValue{type, std::move(*bytes)};
}

// The path below HKEY_CURRENT_USER of a key line's path, when it lies there.
std::optional<std::string> CurrentUserPath(std::string_view path) {
    // The root's name matches ignoring case: "hkey_current_user\Software" gives "Software", the
    // root alone gives "", and "HKEY_CURRENT_USERX" fails the backslash check.
    if (path.size() < kRoot.size() || !SameNameIgnoringCase(path.substr(0, kRoot.size()), kRoot)) {
        return std::nullopt;
    }
    path.remove_prefix(kRoot.size());
    if (path.empty()) {
        return "";
    }
    if (!path.starts_with('\\')) {
        return std::nullopt;
    }
    return std::string(path.substr(1));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A missing or unreadable file reads as empty text, so every key except the root is reported
    // missing.
    text << in.rdbuf();
    return text.str();
}

// See the class comment: the owner write bit and the user's own right must both allow it.
bool UserMayWrite(const std::string& path) {
    struct stat info {};
    // A missing file fails the stat and counts as not writable.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

bool KeyExists(const RegistryKeys& keys, std::string_view path) {
    // The empty path is the root, which counts as existing even in an empty file.
    if (path.empty() || keys.contains(path)) {
        return true;
    }
    // A key also exists as the parent of one that is listed.
    const std::string prefix = std::string(path) + "\\";
    // Only the first listed key at or after "path\" in the map's order is checked. If it is longer
    // and starts with that prefix, ignoring case, then path is its ancestor: "Software\Game" makes
    // "Software" exist.
    const auto next = keys.lower_bound(prefix);
    return next != keys.end() && next->first.size() > prefix.size() &&
           SameNameIgnoringCase(std::string_view(next->first).substr(0, prefix.size()), prefix);
}

}  // namespace

RegistryKeys ParseRegistryText(std::string_view text) {
    RegistryKeys keys;
    RegistryValues* current = nullptr;
    for (const std::string& line : LogicalLines(text)) {
        // A key line starts a key even when no values follow it. A repeated key line reuses the
        // same entry, and a key outside HKEY_CURRENT_USER sets current to null, so its values are
        // skipped up to the next key line.
        if (line.starts_with('[') && line.ends_with(']')) {
            const std::optional<std::string> path =
                CurrentUserPath(std::string_view(line).substr(1, line.size() - 2));
            current = path ? &keys[*path] : nullptr;
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        std::string_view rest = line;
        std::optional<std::string> name;
        // "@" names the key's default value, which is stored under the empty name.
        if (rest.starts_with('@')) {
            name = "";
            rest.remove_prefix(1);
        } else {
            name = TakeQuoted(rest);
        }
        rest = Trim(rest);
        // Lines without a name followed by "=" are skipped. A value whose data does not parse is
        // dropped, and a later line for the same name replaces an earlier one.
        if (!name || !rest.starts_with('=')) {
            continue;
        }
        if (std::optional<RegistryValue> value = ParseData(Trim(rest.substr(1)))) {
            (*current)[*name] = std::move(*value);
        }
    }
    return keys;
}

RegistryFile::RegistryFile(std::string path) : path_(std::move(path)) {}

std::string RegistryFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // Only an absolute XDG_CONFIG_HOME is used. Otherwise HOME is used, or the password entry's
    // home when HOME is unset, plus "/.config"; with neither, the folder is "/.config".
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        const passwd* user = home == nullptr ? ::getpwuid(::getuid()) : nullptr;
        folder = std::string(home != nullptr ? home : (user != nullptr ? user->pw_dir : "")) +
                 "/.config";
    }
    return folder + "/Mazeling/registry.reg";
}

long RegistryFile::RegOpenKeyEx(uint32_t root, const std::string& subKey, uint32_t /*options*/,
                                uint32_t access, RegistryKey* result) {
    if (root != HKEY_CURRENT_USER) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The file is parsed afresh on each open, so edits made between opens are seen.
    RegistryKeys keys = ParseRegistryText(ReadFile(path_));
    if (!KeyExists(keys, subKey)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Write rights are checked only when the requested access includes one of kWriteRights, and
    // then only against the file.
    if ((access & kWriteRights) != 0 && !UserMayWrite(path_)) {
        return ERROR_ACCESS_DENIED;
    }
    // A key that exists only as the parent of listed keys has no values of its own and opens with
    // an empty set.
    const auto found = keys.find(subKey);
    *result = nextKey_++;
    open_[*result] = found == keys.end() ? RegistryValues{} : std::move(found->second);
    return ERROR_SUCCESS;
}

long RegistryFile::RegQueryValueEx(RegistryKey key, const std::string& valueName, uint32_t* type,
                                   uint8_t* data, uint32_t* size) {
    const auto open = open_.find(key);
    if (open == open_.end()) {
        return kErrorInvalidHandle;
    }
    const auto value = open->second.find(valueName);
    if (value == open->second.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type != nullptr) {
        *type = value->second.type;
    }
    const std::vector<uint8_t>& bytes = value->second.data;
    // Whether the data fits is judged against the caller's capacity before *size is overwritten
    // with the length needed.
    const bool fits = size != nullptr && bytes.size() <= *size;
    if (size != nullptr) {
        *size = uint32_t(bytes.size());
    }
    // With null data this is a size query: *size gets the length, such as 3 for "ab" stored as
    // REG_SZ, and the call succeeds.
    if (data == nullptr) {
        return ERROR_SUCCESS;
    }
    // The data buffer is left untouched while *size already tells how many bytes are needed;
    // non-null data with a null size also ends here.
    if (!fits) {
        return ERROR_MORE_DATA;
    }
    std::copy(bytes.begin(), bytes.end(), data);
    return ERROR_SUCCESS;
}

long RegistryFile::RegCloseKey(RegistryKey key) {
    // Closing an unknown or already closed handle returns the invalid-handle code.
    return open_.erase(key) == 1 ? ERROR_SUCCESS : kErrorInvalidHandle;
}

}  // namespace mazeling
