/*
 * Supplies the record window's captions in the chosen language. When the window closes, it writes
 * the high score and the holder's name to the Get section of the settings file and shows the
 * record and the upper-cased name on the game window.
 */
#include "app/record_entry_logic.h"

#include "app/settings.h"
#include "app/upper_case.h"
#include "platform/text_names.h"

namespace mazeling {

RecordEntryCaptions RecordEntryCaptionsFor(const Game& g) {
    if (g.Language == "ingles") {
        return {"Congratulations", "Type your name:"};
    }
    return {"PARABENS", "Informe o seu nome:"};
}

void FrmEntraRecord_Unload(Game& g, const std::string& typedName) {
    const std::string name(TrimChars(typedName, " "));
    // Whether anything is stored depends on the untrimmed text, while the stored name is the
    // trimmed one.
    if (!typedName.empty()) {
        const std::string file = SettingsFile(g);
        g.sys.profile.WritePrivateProfileString("Get", "record", std::to_string(g.HiScore), file);
        g.sys.profile.WritePrivateProfileString("Get", "playerRecord", name, file);
    }
    g.frmBolmo.lblHiscore.SetCaption(std::to_string(g.RecordScore));
    g.frmBolmo.Label1.SetCaption(UpperCase(name));
}

}  // namespace mazeling
