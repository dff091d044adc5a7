#include "app/record_entry_logic.h"

#include <algorithm>
#include <cctype>

#include "app/settings.h"

namespace mazeling {

namespace {

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

RecordEntryCaptions RecordEntryCaptionsFor(const Game& g) {
    if (g.Language == "ingles") {
        return {"Congratulations", "Type your name:"};
    }
    return {"PARABENS", "Informe o seu nome:"};
}

void FrmEntraRecord_Unload(Game& g, const std::string& typedName) {
    const std::string name = TrimSpaces(typedName);
    if (!typedName.empty()) {
        const std::string file = SettingsFile(g);
        g.sys.profile.WritePrivateProfileString("Get", "record", std::to_string(g.HiScore), file);
        g.sys.profile.WritePrivateProfileString("Get", "playerRecord", name, file);
    }
    g.frmBolmo.lblHiscore.SetCaption(std::to_string(g.RecordScore));
    g.frmBolmo.Label1.SetCaption(UpperCase(name));
}

}  // namespace mazeling
