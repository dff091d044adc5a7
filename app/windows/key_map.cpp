/*
 * Translates Qt key codes into the virtual-key codes that the game's keyboard state and key
 * handlers use. Letters and digits pass through unchanged, and a fixed set of named keys is
 * mapped.
 */
#include "app/windows/key_map.h"

#include <Qt>

#include "platform/keys.h"

namespace mazeling {

int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return qtKey;  // Qt uses the same codes as the upper-case letters and the digits
    }
    switch (qtKey) {
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Return:
        // The keypad's Enter counts as Return.
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Pause:
            return VK_PAUSE;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            // Any other key, Tab or F1 say, yields 0.
            return 0;
    }
}

}  // namespace mazeling
