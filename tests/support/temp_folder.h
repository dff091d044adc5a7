#pragma once

#include <filesystem>
#include <string>

namespace mazeling::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of a file in the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The whole content of a file; "" when it cannot be read.
std::string FileText(const std::string& path);
// Creates or replaces a file with text.
void WriteFileText(const std::string& path, const std::string& text);

}  // namespace mazeling::testing
