/*
 * Plays "<name>.wav" from the program folder through the system sound service.
 */
#include "engine/sounds.h"

namespace mazeling {

void PlaySound(Game& g, const std::string& name, int32_t flags) {
    g.sys.sound.PlaySoundFile(g.AppPath + "/" + name + ".wav", flags);
}

}  // namespace mazeling
