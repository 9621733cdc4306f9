/*
 * Opens and polls one joystick, with a script, when one is set, taking the place of SDL in both
 * steps. OpenFirst starts SDL's joystick system and hands that start to the device, whose base
 * destructor ends it; the paths that build no device end it themselves.
 */
#include "platform/JoystickDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/InputScript.h"

namespace platform {

bool JoystickState::IsButtonDown(int button) const {
    return button >= 0 && button < static_cast<int>(buttons.size()) && (buttons[button] & 0x80);
}

JoystickDevice::JoystickDevice(const Window& window, SDL_Joystick* joystick)
    : InputDevice(window, SDL_INIT_JOYSTICK), joystick_(joystick) {}

JoystickDevice::~JoystickDevice() {
    // Runs before the base destructor stops the joystick system, so the handle is closed while SDL
    // still knows it; a scripted device has none.
    if (joystick_) SDL_JoystickClose(joystick_);
}

std::unique_ptr<JoystickDevice> JoystickDevice::OpenFirst(const Window& window) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
    if (const InputScript* script = CurrentInputScript()) {
        if (script->joystickAttached) return std::unique_ptr<JoystickDevice>(new JoystickDevice(window, nullptr));
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        if (SDL_Joystick* joystick = SDL_JoystickOpen(i))
            return std::unique_ptr<JoystickDevice>(new JoystickDevice(window, joystick));
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return nullptr;
}

int JoystickDevice::ScaleAxis(int16_t value) {
    // Each sign has its own divisor because int16_t reaches one step further down; division
    // truncates toward zero, so 16384 gives 500 and -32 gives 0.
    return value >= 0 ? value * 1000 / 32767 : value * 1000 / 32768;
}

bool JoystickDevice::Read(JoystickState& state) {
    if (const InputScript* script = CurrentInputScript()) {
        state = script->joystick;
        return script->joystickAttached;
    }
    state = {};
    if (!CheckAcquired()) return false;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(joystick_)) return false;
    int axes = SDL_JoystickNumAxes(joystick_);
    if (axes > 0) state.x = ScaleAxis(SDL_JoystickGetAxis(joystick_, 0));
    if (axes > 1) state.y = ScaleAxis(SDL_JoystickGetAxis(joystick_, 1));
    int buttons = std::min(SDL_JoystickNumButtons(joystick_), static_cast<int>(state.buttons.size()));
    for (int b = 0; b < buttons; ++b) state.buttons[b] = SDL_JoystickGetButton(joystick_, b) ? 0x80 : 0;
    return true;
}

}  // namespace platform
