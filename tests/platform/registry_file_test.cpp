/*
 * Tests the registry emulation that reads a REGEDIT4-style text file. ParseRegistryText turns the
 * text into keys holding typed values as byte vectors. RegistryFile opens keys under
 * HKEY_CURRENT_USER, refuses write access when its file cannot be written, and copies value data
 * out through RegQueryValueEx until the handle is closed. The default file location follows
 * XDG_CONFIG_HOME or HOME.
 */
#include "platform/registry_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace mazeling {
namespace {

using testing::TempFolder;
using testing::WriteFileText;

// Access masks for RegOpenKeyEx: on a file that cannot be written, the first is refused and the
// second allowed.
constexpr uint32_t kAllAccess = 0x2003F;
constexpr uint32_t kReadAccess = 0x20019;

// Tests build expected REG_SZ data with std::string(ptr, len), so the stored terminating NUL is
// kept in the bytes.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(RegistryText, ReadsTheValueTypesOfAnExport) {
    const RegistryKeys keys = ParseRegistryText(
        "REGEDIT4\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Vexlo\\Mazeling]\r\n"
        "\"Idioma\"=\"in\"\r\n"
        "\"Quoted\"=\"a \\\"b\\\" \\\\ c\"\r\n"
        "\"Count\"=dword:0000001a\r\n"
        "\"Expand\"=hex(2):69,6e,00\r\n"
        "\"Raw\"=hex:01,02,\\\r\n"
        "  03\r\n"
        "@=\"default\"\r\n");
    // Key and value names match regardless of case, and the HKEY_CURRENT_USER prefix is not part
    // of the key name.
    const RegistryValues& values = keys.at("software\\vexlo\\mazeling");
    EXPECT_EQ(values.at("idioma"), (RegistryValue{REG_SZ, Bytes(std::string("in\0", 3))}));
    // Escaped quotes and backslashes are unescaped; the 9 characters plus a NUL make 10 bytes.
    EXPECT_EQ(values.at("Quoted"),
              (RegistryValue{REG_SZ, Bytes(std::string("a \"b\" \\ c\0", 10))}));
    // A dword is stored as four little-endian bytes: 0x1a gives {0x1a, 0, 0, 0}.
    EXPECT_EQ(values.at("Count"), (RegistryValue{REG_DWORD, {0x1a, 0, 0, 0}}));
    EXPECT_EQ(values.at("Expand"), (RegistryValue{REG_EXPAND_SZ, {'i', 'n', 0}}));
    // A trailing backslash continues the hex list on the next line.
    EXPECT_EQ(values.at("Raw"), (RegistryValue{REG_BINARY, {1, 2, 3}}));
    EXPECT_EQ(values.at(""), (RegistryValue{REG_SZ, Bytes(std::string("default\0", 8))}));
}

// Only HKEY_CURRENT_USER keys are kept, values that fail to parse are dropped, and a repeated name
// keeps its last value; bare LF line ends and a missing header are accepted.
TEST(RegistryText, SkipsWhatItDoesNotHold) {
    const RegistryKeys keys = ParseRegistryText(
        "[HKEY_LOCAL_MACHINE\\Software\\Vexlo\\Mazeling]\n"
        "\"Idioma\"=\"in\"\n"
        "[HKEY_CURRENT_USERS\\Software]\n"
        "\"Idioma\"=\"in\"\n"
        "[HKEY_CURRENT_USER\\Software\\Vexlo]\n"
        "\"Bad\"=dword:123456789\n"
        "\"Worse\"=hex:1,zz\n"
        "\"Unknown\"=text\n"
        "\"Idioma\"=\"pt\"\n"
        "\"Idioma\"=\"in\"\n");
    ASSERT_EQ(keys.size(), 1u);
    const RegistryValues& values = keys.at("Software\\Vexlo");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.at("Idioma").data, Bytes(std::string("in\0", 3)));
}

class RegistryFileTest : public ::testing::Test {
protected:
    // Members initialize in declaration order, so folder must come before path and path before
    // registry.
    TempFolder folder;
    std::string path = folder.File("registry.reg");
    RegistryFile registry{path};

    // The file is written after registry is built, yet the opens below see its keys, so the file
    // is read when keys are opened rather than at construction.
    void SetUp() override {
        WriteFileText(path,
                      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Vexlo\\Mazeling]\n"
                      "\"Idioma\"=\"in\"\n\"Count\"=dword:00000012\n");
    }

    long Open(const std::string& subKey, uint32_t access, RegistryKey* key) {
        return registry.RegOpenKeyEx(HKEY_CURRENT_USER, subKey, 0, access, key);
    }
};

TEST_F(RegistryFileTest, OpensListedKeysAndTheirParents) {
    RegistryKey key = 0;
    EXPECT_EQ(Open("software\\VEXLO\\mazeling", kAllAccess, &key), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
    // A parent of a listed key opens even though it holds no values; a partial name or a deeper
    // key does not.
    EXPECT_EQ(Open("Software\\Vexlo", kAllAccess, &key), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(Open("Software\\Vex", kAllAccess, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Open("Software\\Vexlo\\Mazeling\\More", kAllAccess, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.RegOpenKeyEx(0x80000002u, "Software\\Vexlo\\Mazeling", 0, kAllAccess, &key),
              ERROR_FILE_NOT_FOUND);
    // key holds no open handle here, so closing it fails.
    EXPECT_NE(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryFileTest, AReadOnlyFileRefusesWriteAccess) {
    ::chmod(path.c_str(), 0444);
    RegistryKey key = 0;
    // With the file read-only, full access is refused while read access still opens the key.
    EXPECT_EQ(Open("Software\\Vexlo\\Mazeling", kAllAccess, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Open("Software\\Vexlo\\Mazeling", kReadAccess, &key), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryFileTest, AMissingFileHasNoKeys) {
    RegistryFile none(folder.File("none.reg"));
    RegistryKey key = 0;
    EXPECT_EQ(none.RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, kReadAccess, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryFileTest, QueriesCopyTheDataWhenItFits) {
    RegistryKey key = 0;
    ASSERT_EQ(Open("Software\\Vexlo\\Mazeling", kAllAccess, &key), ERROR_SUCCESS);
    uint8_t data[8] = {};
    uint32_t type = 0;
    // size passes the buffer size in and receives the data size; "in" plus its NUL is 3 bytes,
    // which fits exactly.
    uint32_t size = 3;
    EXPECT_EQ(registry.RegQueryValueEx(key, "IDIOMA", &type, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 3u);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "in");

    size = 2;
    // A buffer that is too small gives ERROR_MORE_DATA but still reports the type and the needed 4
    // bytes.
    EXPECT_EQ(registry.RegQueryValueEx(key, "Count", &type, data, &size), ERROR_MORE_DATA);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(registry.RegQueryValueEx(key, "Missing", &type, data, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_NE(registry.RegQueryValueEx(key, "Idioma", &type, data, &size), ERROR_SUCCESS);
}

TEST(RegistryFilePath, LivesInTheUsersConfigurationFolder) {
    // The old value is copied, since a later setenv may overwrite the string getenv returned.
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> restore =
        savedConfig ? std::optional<std::string>(savedConfig) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(RegistryFile::DefaultPath(), "/cfg/Mazeling/registry.reg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the rule says
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(RegistryFile::DefaultPath(), home + "/.config/Mazeling/registry.reg");
    }
    // Restores the variable so later tests see the environment unchanged.
    if (restore) {
        ::setenv("XDG_CONFIG_HOME", restore->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace mazeling
