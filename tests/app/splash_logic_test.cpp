/*
 * Tests FrmSplash_Load, which picks the game language from a registry value, sets the program
 * folder and centres the form. Each language case writes a REGEDIT4 file, hands it to the game as
 * its registry service, loads the splash form and checks g.Language.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/splash_logic.h"
#include "platform/registry_file.h"
#include "tests/support/case_names.h"
#include "tests/support/test_game.h"

namespace mazeling::testing {
namespace {

struct LanguageCase {
    const char* what;
    const char* valueLine;  // the "Idioma" line of the registry file, "" for none
    const char* language;

    // Lets gtest name a case in its output by its what text.
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.what; }
};

class SplashLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SplashLanguageTest, OnlyTheExactStringInSelectsEnglish) {
    // ctest runs the cases as parallel processes: one file each.
    const auto path = std::filesystem::temp_directory_path() /
                      ("splash_registry_" + std::to_string(getpid()) + ".reg");
    {
        // The stream is closed at the end of this block, so RegistryFile reads the complete text.
        std::ofstream file(path);
        file << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Vexlo\\Mazeling]\n"
             << GetParam().valueLine << "\n";
    }
    TestGame t;
    RegistryFile registry(path.string());
    // Every service comes from TestGame except the registry, which reads the file just written.
    Services services{t.clock,   t.random, t.keys,   t.sound, t.pictures,
                      t.profile, registry, t.system, t.screen};
    Game g(services);
    Control form;
    FrmSplash_Load(g, form, "/games/maze");
    EXPECT_EQ(g.Language, GetParam().language);
    std::filesystem::remove(path);
}

// Only a string value exactly equal to "in" selects "ingles". A change of case, a trailing blank,
// another value type or a missing value all leave Language empty.
INSTANTIATE_TEST_SUITE_P(
    RegistryValues, SplashLanguageTest,
    ::testing::Values(LanguageCase{"in", R"("Idioma"="in")", "ingles"},
                      LanguageCase{"IN", R"("Idioma"="IN")", ""},
                      LanguageCase{"In", R"("Idioma"="In")", ""},
                      LanguageCase{"in and a blank", R"("Idioma"="in ")", ""},
                      LanguageCase{"ingles", R"("Idioma"="ingles")", ""},
                      LanguageCase{"in as an expandable string", R"("Idioma"=hex(2):69,6e,00)", ""},
                      LanguageCase{"in as a number", R"("Idioma"=dword:00006e69)", ""},
                      LanguageCase{"no value", "", ""}),
    NameByWhat());

TEST(SplashLoadTest, SetsTheProgramFolderWithoutATrailingSeparatorAndCentres) {
    const std::pair<const char*, const char*> folders[] = {
        {"/games/maze", "/games/maze"}, {"/games/maze/", "/games/maze"}, {"/", ""}};
    // A trailing separator is dropped, so the root folder "/" becomes an empty AppPath.
    for (const auto& [folder, appPath] : folders) {
        TestGame t;
        t.screen.size = {1024, 768};
        Control form;
        form.Width = 400;
        form.Height = 200;
        FrmSplash_Load(t.game, form, folder);
        EXPECT_EQ(t.game.AppPath, appPath);
        // The form is centred on the 1024 x 768 screen: (1024 - 400) / 2 = 312 and (768 - 200) / 2
        // = 284.
        EXPECT_EQ(form.Left, 312);
        EXPECT_EQ(form.Top, 284);
    }
    EXPECT_EQ(VersionCaption(), "v1.3");
}

}  // namespace
}  // namespace mazeling::testing
