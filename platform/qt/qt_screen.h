#pragma once

#include "platform/screen.h"

namespace mazeling {

// The primary screen and the mouse pointer as Qt sees them.
class QtScreen : public Screen {
public:
    ScreenSize PrimaryScreenSize() override;
    bool SetCursorPos(int x, int y) override;
};

}  // namespace mazeling
