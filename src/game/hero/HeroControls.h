// The player's controls of the hero: the key bindings of "Controls.ini" (the joystick's are kept
// with the input devices, engine/Input.h) and the mouse state the hero step shares with the
// in-game interface.
#pragma once

#include <cstdint>

#include "platform/MouseDevice.h"

// DirectInput key codes, 16-bit as the file stores them; a code above 255 (an unbound row) is
// never pressed.
struct KeyBindings {
    uint16_t Left = 2, Right = 2, Up = 2, Down = 2, DigLeft = 2, DigRight = 2, UseItem = 2;
    uint16_t AltLeft = 2, AltRight = 2, AltUp = 2, AltDown = 2, AltDigLeft = 2, AltDigRight = 2, AltUseItem = 2;
};
extern KeyBindings g_Keys;

// Reads the key bindings, the joystick thresholds and the joystick buttons from the key-binding
// file (data/ControlBindings.h). A missing key or button is its default binding, a missing
// threshold 100.
void ReadControls();

// The mouse of this hero step and of the previous one.
extern platform::MouseState g_MouseState;
extern platform::MouseState g_PrevMouseState;
// The in-game cursor in screen pixels.
struct CursorPos {
    int x = 0;
    int y = 0;
};
extern CursorPos cursor_pos;
extern int g_CursorShown;  // the mouse moved since the hero's last keyboard move
extern int g_MouseSteer;   // the left button steers the hero
