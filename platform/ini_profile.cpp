#include "platform/ini_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/text_names.h"

namespace mazeling {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    return TrimChars(text, kBlanks);
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The text's lines without their line feeds; a carriage return before one stays with its line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// One line as the format sees it.
struct IniLine {
    enum class Kind { Other, Section, Entry } kind = Kind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // entry value, trimmed and unquoted
};

std::string_view WithoutCarriageReturn(std::string_view raw) {
    return raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw;
}

bool IsBlank(std::string_view raw) {
    return Trim(WithoutCarriageReturn(raw)).empty();
}

IniLine ParseLine(std::string_view raw) {
    const std::string_view line = Trim(WithoutCarriageReturn(raw));
    if (line.starts_with('[')) {
        const std::string_view inside = line.substr(1);
        return {IniLine::Kind::Section, Trim(inside.substr(0, inside.find(']'))), {}};
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    return {IniLine::Kind::Entry, Trim(line.substr(0, equals)),
            Unquote(Trim(line.substr(equals + 1)))};
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
           section.find(']') == section.npos && key.find('=') == key.npos &&
           !Trim(key).starts_with('[');
}

// Where a key sits in a text: the line of its first match, and the line after the last
// non-blank line of its section, where a missing key goes.
struct KeyPlace {
    std::optional<size_t> section;
    std::optional<size_t> entry;
    size_t sectionEnd = 0;
};

KeyPlace LocateKey(const std::vector<std::string_view>& lines, std::string_view section,
                   std::string_view key) {
    KeyPlace place;
    for (size_t i = 0; i < lines.size(); ++i) {
        const IniLine line = ParseLine(lines[i]);
        if (line.kind == IniLine::Kind::Section) {
            if (place.section) {
                break;  // only the first section of that name counts
            }
            if (SameNameIgnoringCase(line.name, section)) {
                place.section = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (!place.section) {
            continue;
        }
        if (!IsBlank(lines[i])) {
            place.sectionEnd = i + 1;
        }
        if (line.kind == IniLine::Kind::Entry && SameNameIgnoringCase(line.name, key)) {
            place.entry = i;
            break;
        }
    }
    return place;
}

// Reads a file that is no link: a link put in its place after its links were followed is not
// followed either.
std::optional<std::string> ReadWholeFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    }
    std::string text;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, size_t(got));
    }
    ::close(fd);
    if (got < 0) {
        return std::nullopt;
    }
    return text;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        text.remove_prefix(size_t(put));
    }
    return true;
}

// A file is ours to write when the effective ids may write it and someone may: a file made
// read-only keeps its record even for root, whom the permission check alone would let through.
bool MayWrite(const std::string& file, const struct stat& old) {
    return (old.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// Takes the disk room that a text of length bytes needs past the file's old end, and flushes it,
// so that a full disk or quota or a file-size limit fails before any byte of the file changes; the
// old bytes have their room. Where the file system has no fallocate (NFS before 4.2, FUSE file
// systems without it), the C library's stand-in writes a zero byte into each block past the old
// end: those bytes reach only the page cache, where a full disk shows no earlier than their flush,
// and the file may have grown before the stand-in failed. A reservation that fails gives the file
// its old size back.
bool TakeRoom(int fd, size_t length, off_t oldSize) {
    const off_t growth = off_t(length) - oldSize;
    if (growth <= 0) {
        return true;
    }
    if (::posix_fallocate(fd, oldSize, growth) == 0 && ::fdatasync(fd) == 0) {
        return true;
    }
    if (struct stat now{}; ::fstat(fd, &now) == 0 && now.st_size != oldSize) {
        std::ignore = ::ftruncate(fd, oldSize);
    }
    return false;
}

// Writes the text over the file itself: what the user may write is written even where no
// replacement can take the file's place unchanged, at the price of atomicity.
bool RewriteInPlace(const std::string& file, std::string_view text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat old {};
    const bool written = ::fstat(fd, &old) == 0 && TakeRoom(fd, text.size(), old.st_size) &&
                         WriteAll(fd, text) && ::ftruncate(fd, off_t(text.size())) == 0 &&
                         ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// The in-place rewrite gives up atomicity, a price paid only where permissions leave no other way:
// a folder that refuses the user a new file (EACCES, or EPERM from an immutable folder), or an
// owner that the user may not give (EPERM) or that has no id where the user runs (EINVAL, in a
// user namespace). A full disk or an I/O error fails the write instead.
bool FolderRefusesNewFile(int error) {
    return error == EACCES || error == EPERM;
}

bool OwnerCannotBeGiven(int error) {
    return error == EPERM || error == EINVAL;
}

// The text goes to a temporary file beside the old one, takes its owner, group and mode and is
// renamed over it; a missing file is created with mode 0644. An existing file whose replacement
// the folder refuses, or that the user may not give its owner, is rewritten in place.
bool ReplaceFile(const std::string& file, std::string_view text,
                 const std::optional<struct stat>& old) {
    std::string temp = file + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return old && FolderRefusesNewFile(errno) && RewriteInPlace(file, text);
    }
    // The owner goes first: a change of owner clears the set-id bits that the mode restores.
    if (old && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return OwnerCannotBeGiven(error) && RewriteInPlace(file, text);
    }
    const mode_t mode = old ? (old->st_mode & 07777) : 0644;
    const bool written = WriteAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The kernel's own limit on the links followed in one name.
constexpr int kMaxLinks = 40;

// A link is followed only where the user or root made it. In a folder shared with other users,
// anyone who may write there could otherwise put a link to one of the user's own files in the
// settings file's place and have the game rewrite that file.
bool MayFollow(const struct stat& link) {
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// What a name is in a chain of links: no link, a link to follow, or a link not to follow.
struct Hop {
    enum class Kind { kNoLink, kFollow, kRefuse } kind;
    std::filesystem::path target;
};

// The hop that the link open on fd makes; a name that is no link makes none.
Hop HopOf(int fd) {
    struct stat found {};
    if (::fstat(fd, &found) != 0 || (S_ISLNK(found.st_mode) && !MayFollow(found))) {
        return {Hop::Kind::kRefuse, {}};
    }
    if (!S_ISLNK(found.st_mode)) {
        return {Hop::Kind::kNoLink, {}};
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(fd, "", target.data(), target.size());
    if (length <= 0 || size_t(length) >= target.size()) {
        return {Hop::Kind::kRefuse, {}};
    }
    target.resize(size_t(length));
    return {Hop::Kind::kFollow, target};
}

// The name is opened as it stands, a link included, and the link's owner and target are taken
// from that one descriptor: between two lookups of the name, another user who may write its
// folder could swap in a link of their own and put the user's back.
Hop LookAt(const std::string& name) {
    const int fd = ::open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {Hop::Kind::kNoLink, {}};
    }
    const Hop hop = HopOf(fd);
    ::close(fd);
    return hop;
}

// The file a name stands for: links are followed, a relative target from its link's own folder,
// so that the file at the end is replaced and the links stay. A name that is no link, or names
// nothing yet, stands for itself; a loop, too long a chain of links or a link of another user's
// stands for none.
std::optional<std::string> FollowLinks(std::string file) {
    for (int followed = 0;; ++followed) {
        const Hop hop = LookAt(file);
        if (hop.kind == Hop::Kind::kNoLink) {
            return file;
        }
        if (followed == kMaxLinks || hop.kind == Hop::Kind::kRefuse) {
            return std::nullopt;
        }
        file = (std::filesystem::path(file).parent_path() / hop.target).string();
    }
}

// Sets the value in a file that is no link.
bool StoreValue(std::string_view section, std::string_view key, std::string_view value,
                const std::string& file) {
    std::optional<struct stat> old;
    if (struct stat found{}; ::stat(file.c_str(), &found) == 0) {
        old = found;
    }
    if (old && !MayWrite(file, *old)) {
        return false;  // a file the user may not write keeps what it holds, mode and owner too
    }
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        return false;  // an unreadable file is left alone rather than replaced
    }
    const std::optional<std::string> updated = SetIniValue(*text, section, key, value);
    if (!updated) {
        return false;
    }
    // The game stores its speed at every exit, mostly as it stands: nothing to write then.
    return *updated == *text || ReplaceFile(file, *updated, old);
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const KeyPlace place = LocateKey(lines, Trim(section), Trim(key));
    if (!place.entry) {
        return std::nullopt;
    }
    return std::string(ParseLine(lines[*place.entry]).value);
}

std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value) {
    if (!Writable(section, key, value)) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines = SplitLines(text);
    // New lines follow the file's own line ends.
    const std::string_view lineEnd =
        !lines.empty() && lines.front().ends_with('\r') ? "\r\n" : "\n";
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + string.
    const std::string entry = std::string(key).append("=").append(value);
    const std::string header = std::string("[").append(section).append("]");
    const KeyPlace place = LocateKey(lines, Trim(section), Trim(key));

    std::string result;
    const auto append = [&](std::string_view line, std::string_view end) {
        result.append(line);
        result.append(end);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (place.section && !place.entry && i == place.sectionEnd) {
            append(entry, lineEnd);
        }
        if (place.entry && i == *place.entry) {
            append(entry, lineEnd);
        } else {
            append(lines[i], "\n");
        }
    }
    if (!place.section) {
        append(header, lineEnd);
        append(entry, lineEnd);
    } else if (!place.entry && place.sectionEnd == lines.size()) {
        append(entry, lineEnd);
    }
    return result;
}

uint32_t IniProfile::GetPrivateProfileString(const std::string& section, const std::string& key,
                                             const std::string& defaultValue, char* buffer,
                                             uint32_t size, const std::string& file) {
    if (size == 0) {
        return 0;
    }
    const std::optional<std::string> target = FollowLinks(file);
    const std::optional<std::string> text = target ? ReadWholeFile(*target) : std::nullopt;
    const std::optional<std::string> found =
        text ? FindIniValue(*text, section, key) : std::nullopt;
    const std::string& value = found ? *found : defaultValue;
    const uint32_t count = uint32_t(std::min<size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return count;
}

bool IniProfile::WritePrivateProfileString(const std::string& section, const std::string& key,
                                           const std::string& value, const std::string& file) {
    const std::optional<std::string> target = FollowLinks(file);
    return target && StoreValue(section, key, value, *target);
}

}  // namespace mazeling
