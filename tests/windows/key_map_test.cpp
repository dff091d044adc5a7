/*
 * Checks that VirtualKeyOf turns Qt key codes into the numbers the game reads: Windows virtual-key
 * codes for the arrows and control keys, ASCII for letters and digits, and 0 for keys without a
 * code.
 */
#include <gtest/gtest.h>

#include <Qt>
#include <utility>

#include "app/windows/key_map.h"

namespace mazeling {
namespace {

TEST(VirtualKeyOfTest, GivesTheCodesTheGameReads) {
    const std::pair<int, int> keys[] = {
        {Qt::Key_Escape, 27}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32},
        {Qt::Key_Pause, 19},  {Qt::Key_Left, 37},   {Qt::Key_Up, 38},    {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},   {Qt::Key_P, 80},      {Qt::Key_A, 65},     {Qt::Key_Z, 90},
        {Qt::Key_0, 48},      {Qt::Key_9, 57},      {Qt::Key_F1, 0},     {Qt::Key_Shift, 0},
    };
    for (const auto& [qtKey, code] : keys) {
        // Qt's special keys are large hex constants, so a failing key prints in hex.
        EXPECT_EQ(VirtualKeyOf(qtKey), code) << std::hex << qtKey;
    }
}

}  // namespace
}  // namespace mazeling
