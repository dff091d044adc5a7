#pragma once

namespace mazeling {

// The virtual-key code of a Qt key: letters, digits, the arrows and the keys the game names;
// 0 for a key without one.
int VirtualKeyOf(int qtKey);

}  // namespace mazeling
