// The two numberings the game knows keys by. The keyboard state is indexed by DirectInput key
// codes, which name a key by its place on the keyboard (the keypad does not depend on Num Lock).
// Key-press messages carry Windows virtual-key codes, which follow the keyboard layout for letters,
// digits and punctuation.
#pragma once

namespace platform {

// Virtual-key codes by name.
constexpr int kVkBack = 0x08, kVkTab = 0x09, kVkClear = 0x0C, kVkReturn = 0x0D;
constexpr int kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13, kVkCapital = 0x14;
constexpr int kVkEscape = 0x1B, kVkSpace = 0x20;
constexpr int kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24;
constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr int kVkSnapshot = 0x2C, kVkInsert = 0x2D, kVkDelete = 0x2E;
constexpr int kVkLWin = 0x5B, kVkRWin = 0x5C, kVkApps = 0x5D;
constexpr int kVkNumpad0 = 0x60, kVkMultiply = 0x6A, kVkAdd = 0x6B, kVkSubtract = 0x6D,
              kVkDecimal = 0x6E, kVkDivide = 0x6F;
constexpr int kVkF1 = 0x70, kVkF10 = 0x79, kVkF13 = 0x7C;
constexpr int kVkNumLock = 0x90, kVkScroll = 0x91;
constexpr int kVkOem102 = 0xE2;

}  // namespace platform
