// Device states written by a script instead of read from the system, for tests that drive the
// game's input: while a script is set, every keyboard, mouse and joystick device reads its state
// from it (whether or not the device is acquired), and a joystick device opens when the script
// has one attached. The code that reads the devices stays as it is.
#pragma once

#include <memory>

#include "platform/JoystickDevice.h"
#include "platform/KeyboardDevice.h"
#include "platform/MouseDevice.h"

namespace platform {

struct InputScript {
    KeyboardState keyboard;
    MouseState mouse;  // its movement is taken (and zeroed) by each read, as the real mouse's is
    bool joystickAttached = false;
    JoystickState joystick;
};

// Null ends the script: the devices read the system again.
void SetInputScript(std::shared_ptr<InputScript> script);
// The script in force, or null.
InputScript* CurrentInputScript();

}  // namespace platform
