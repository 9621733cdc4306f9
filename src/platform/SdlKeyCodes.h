// SDL's keys in the game's two numberings (platform/KeyCodes.h), for the platform layer, which alone
// sees SDL's own types.
#pragma once

#include <SDL.h>

#include "platform/KeyCodes.h"

namespace platform {

// The DirectInput key code of the key at this place; 0 for keys that have none.
int DirectInputKeyFromScancode(SDL_Scancode scancode);

// The virtual-key code of a key press: letters, digits and punctuation as the layout gives them
// (by place when the layout gives no Latin character), both Shifts as Shift, both Ctrls as Ctrl,
// both Alts as Alt, the keypad digits as numbers with Num Lock on and as navigation keys with it
// off. 0 for keys that have none.
int VirtualKeyFromSdl(const SDL_Keysym& key);

}  // namespace platform
