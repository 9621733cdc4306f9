#include "platform/InputDevice.h"

#include <SDL.h>

#include "platform/Graphics.h"

namespace platform {

InputDevice::InputDevice(const Window& window, uint32_t sdlSystems) : window_(window), sdlSystems_(sdlSystems) {
    // Events only reach the watch from the thread that pumps them, which is the one that builds
    // and destroys devices, so no event arrives while this object is half made or half gone.
    SDL_AddEventWatch(&InputDevice::WatchEvent, this);
}

InputDevice::~InputDevice() {
    SDL_DelEventWatch(&InputDevice::WatchEvent, this);
    SDL_QuitSubSystem(sdlSystems_);
}

bool InputDevice::Acquire() {
    if (!window_.HasInputFocus()) return false;
    if (!acquired_) {
        acquired_ = true;
        OnAcquire();
    }
    return true;
}

void InputDevice::Unacquire() {
    acquired_ = false;
    OnUnacquire();
}

bool InputDevice::CheckAcquired() {
    if (acquired_ && !window_.HasInputFocus()) acquired_ = false;
    return acquired_;
}

int InputDevice::WatchEvent(void* device, SDL_Event* event) {
    auto* self = static_cast<InputDevice*>(device);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST && event->window.windowID == self->window_.Id())
                self->acquired_ = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            self->OnInputEvent(*event);
            break;
        default: break;
    }
    return 1;
}

}  // namespace platform
