/*
 * Builds the key state from SDL key events as they arrive, so a read only copies the table, or the
 * script's keys while one is set. Events are recorded even while the device is not acquired, so a
 * key pressed before Acquire and still held reads as down afterwards.
 */
#include "platform/KeyboardDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/InputScript.h"
#include "platform/SdlKeyCodes.h"

namespace platform {

bool KeyboardState::IsDown(int code) const {
    return code >= 0 && code < static_cast<int>(keys.size()) && (keys[code] & 0x80);
}

bool KeyboardState::AnyDown() const {
    return std::any_of(keys.begin(), keys.end(), [](uint8_t k) { return (k & 0x80) != 0; });
}

std::unique_ptr<KeyboardDevice> KeyboardDevice::Create(const Window& window) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return nullptr;
    return std::unique_ptr<KeyboardDevice>(new KeyboardDevice(window, SDL_INIT_EVENTS));
}

bool KeyboardDevice::Read(KeyboardState& state) {
    if (const InputScript* script = CurrentInputScript()) {
        state = script->keyboard;
        return true;
    }
    if (!CheckAcquired()) {
        state = {};
        return false;
    }
    state.keys = keys_;
    return true;
}

void KeyboardDevice::OnInputEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    // A scancode that yields 0 changes nothing; a repeated key-down just stores 0x80 again.
    if (int code = DirectInputKeyFromScancode(event.key.keysym.scancode))
        keys_[code] = event.type == SDL_KEYDOWN ? 0x80 : 0;
}

}  // namespace platform
