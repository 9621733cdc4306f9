/*
 * Adds up SDL motion and wheel events in gathered_ between polls. Read hands the sums out and
 * zeroes them, but leaves the buttons, which are states and not amounts. While an input script is
 * current, Read answers from the script instead.
 */
#include "platform/MouseDevice.h"

#include <SDL.h>

#include "platform/Graphics.h"
#include "platform/InputScript.h"

namespace platform {

namespace {

constexpr int kWheelNotch = 120;

// The state slot of an SDL button number, -1 for buttons the state has no place for.
int ButtonSlot(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

}  // namespace

bool MouseState::IsButtonDown(int button) const {
    return button >= 0 && button < static_cast<int>(buttons.size()) && (buttons[button] & 0x80);
}

std::unique_ptr<MouseDevice> MouseDevice::Create(const Window& window) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return nullptr;
    return std::unique_ptr<MouseDevice>(new MouseDevice(window, SDL_INIT_EVENTS));
}

bool MouseDevice::Read(MouseState& state) {
    // Comes before the acquired check, so a scripted read succeeds whether or not the device is
    // acquired.
    if (InputScript* script = CurrentInputScript()) {
        state = script->mouse;
        script->mouse.x = script->mouse.y = script->mouse.wheel = 0;
        return true;
    }
    if (!CheckAcquired()) {
        state = {};
        return false;
    }
    state = gathered_;
    gathered_.x = gathered_.y = gathered_.wheel = 0;
    return true;
}

void MouseDevice::OnAcquire() {
    gathered_.x = gathered_.y = gathered_.wheel = 0;
    // The null window answers id 0 and has no SDL window, so SDL's pointer mode is left alone.
    if (window().Id() != 0) SDL_SetRelativeMouseMode(SDL_TRUE);
}

void MouseDevice::OnUnacquire() {
    if (window().Id() != 0) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void MouseDevice::OnInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!CheckAcquired()) break;
            gathered_.x += event.motion.xrel;
            gathered_.y += event.motion.yrel;
            break;
        case SDL_MOUSEWHEEL: {
            if (!CheckAcquired()) break;
            // A flipped wheel reports the opposite sign, which is undone here: y = -2 flipped
            // becomes 2 notches, and adds 240.
            int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            gathered_.wheel += notches * kWheelNotch;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Unlike movement, buttons are followed without the acquired check, so a release seen
            // while not acquired does not leave the button down.
            if (int slot = ButtonSlot(event.button.button); slot >= 0)
                gathered_.buttons[slot] = event.type == SDL_MOUSEBUTTONDOWN ? 0x80 : 0;
            break;
        default: break;
    }
}

}  // namespace platform
