// What the keyboard, the mouse and the joystick have in common: each is tied to the game's window
// and gives its state only while it is acquired. A device can be acquired only while that window
// has the input focus, and losing the focus releases it: a read then fails until the device is
// acquired again.
#pragma once

#include <cstdint>

// SDL's event, as SDL declares it; only the devices' own files see its fields.
typedef union SDL_Event SDL_Event;

namespace platform {

class Window;

class InputDevice {
public:
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;
    virtual ~InputDevice();

    // False (and not acquired) while the window lacks the input focus.
    bool Acquire();
    void Unacquire();

protected:
    // `sdlSystems` were started by the caller for this device; the device stops them when it
    // goes. The window must outlive the device.
    InputDevice(const Window& window, uint32_t sdlSystems);

    const Window& window() const { return window_; }

    // True while acquired and the window has the focus; a device that lost the focus is released.
    bool CheckAcquired();

    virtual void OnAcquire() {}
    virtual void OnUnacquire() {}
    // Keyboard and mouse events as SDL queues them, whether or not the game polls them.
    virtual void OnInputEvent(const SDL_Event&) {}

private:
    // The event watch SDL calls with every event it queues.
    static int WatchEvent(void* device, SDL_Event* event);

    const Window& window_;
    uint32_t sdlSystems_;
    bool acquired_ = false;
};

}  // namespace platform
