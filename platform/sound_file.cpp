/*
 * Resolves a sound's path to an existing file: the exact path if it names a regular file,
 * otherwise the lowest-sorting file in the same folder whose name matches ignoring case, or empty.
 */
#include "platform/sound_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace mazeling {

namespace {

namespace fs = std::filesystem;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string FindSoundFile(const std::string& path) {
    std::error_code error;
    // The error_code overload never throws; a missing path or a directory falls through to the
    // folder search.
    if (fs::is_regular_file(path, error)) {
        return path;
    }
    const fs::path wanted(path);
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string name = wanted.filename().string();
    std::vector<fs::path> matches;
    // Any error, including an unreadable or missing folder, ends the scan with whatever matched so
    // far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && SameIgnoringCase(it->path().filename().string(), name)) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return {};
    }
    // All matches share one folder, so the smallest path has the smallest name: "BEEP.wav" comes
    // before "beep.wav".
    return std::ranges::min(matches).string();
}

}  // namespace mazeling
