#include "app/record_entry_logic.h"

#include "app/settings.h"
#include "app/upper_case.h"

namespace mazeling {

namespace {

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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
