// The two numberings the game knows keys by. The keyboard state is indexed by DirectInput key
// codes, which name a key by its place on the keyboard (the keypad does not depend on Num Lock).
// Key-press messages carry Windows virtual-key codes, which follow the keyboard layout for letters,
// digits and punctuation.
#pragma once

#include <SDL.h>

namespace platform {

// The DirectInput key code of the key at this place; 0 for keys that have none.
int DirectInputKeyFromScancode(SDL_Scancode scancode);

// The virtual-key code of a key press: letters, digits and punctuation as the layout gives them
// (by place when the layout gives no Latin character), both Shifts as Shift, both Ctrls as Ctrl,
// both Alts as Alt, the keypad digits as numbers with Num Lock on and as navigation keys with it
// off. 0 for keys that have none.
int VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace platform
