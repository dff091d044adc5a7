#pragma once

namespace mazeling {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The primary screen and the mouse pointer.
class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize PrimaryScreenSize() = 0;
    // Moves the mouse pointer to a screen position; false when it could not. The keyboard focus
    // stays where it was, wherever the pointer lands.
    virtual bool SetCursorPos(int x, int y) = 0;
};

}  // namespace mazeling
