#pragma once

#include <cstdint>
#include <set>

namespace mazeling {

// Virtual-key codes the game uses.
enum VirtualKey : int {
    VK_PAUSE = 19,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_P = 80,
};

// The state of a key now: non-zero (the top bit set) while it is held.
class KeyState {
public:
    virtual ~KeyState() = default;
    virtual int16_t GetAsyncKeyState(int virtualKey) = 0;
};

// Key state fed from the window's press and release events.
class Keyboard : public KeyState {
public:
    int16_t GetAsyncKeyState(int virtualKey) override;
    void Press(int virtualKey);
    void Release(int virtualKey);
    // The window lost the focus: no key counts as held any more.
    void ReleaseAll();

private:
    std::set<int> held_;
};

}  // namespace mazeling
