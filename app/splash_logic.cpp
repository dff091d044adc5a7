/*
 * Builds the splash's version label, trims the program folder path, and runs the splash Load
 * event, which sets the language, centres the window and stores the folder.
 */
#include "app/splash_logic.h"

#include "app/settings.h"

namespace mazeling {

std::string VersionCaption() {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + string.
    return std::string("v")
        .append(std::to_string(kVersionMajor))
        .append(".")
        .append(std::to_string(kVersionMinor));
}

std::string AppPathOf(const std::string& programFolder) {
    // Strips a single trailing slash only: "/opt/app/" becomes "/opt/app", and "/" alone becomes
    // empty.
    if (!programFolder.empty() && programFolder.back() == '/') {
        return programFolder.substr(0, programFolder.size() - 1);
    }
    return programFolder;
}

void FrmSplash_Load(Game& g, Control& form, const std::string& programFolder) {
    if (ReadRegValue(g, HKEY_CURRENT_USER, "Software\\Vexlo\\Mazeling", "Idioma") == "in") {
        g.Language = "ingles";
    }
    CenterForm(g, form);
    g.AppPath = AppPathOf(programFolder);
}

}  // namespace mazeling
