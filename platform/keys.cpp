/*
 * Keeps the held keys in a set that Press, Release and ReleaseAll change; GetAsyncKeyState answers
 * 0x8000 for a held key and 0 otherwise.
 */
#include "platform/keys.h"

namespace mazeling {

int16_t Keyboard::GetAsyncKeyState(int virtualKey) {
    return held_.contains(virtualKey) ? int16_t(0x8000) : int16_t(0);
}

void Keyboard::Press(int virtualKey) {
    held_.insert(virtualKey);
}

void Keyboard::Release(int virtualKey) {
    held_.erase(virtualKey);
}

void Keyboard::ReleaseAll() {
    held_.clear();
}

}  // namespace mazeling
