// The mouse as the game polls it: the movement since the previous read and the buttons, in the
// order left, right, middle, then the two side buttons. While acquired it has the pointer to
// itself: the system pointer is hidden and held in the window, and the game draws its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/InputDevice.h"

namespace platform {

struct MouseState {
    int x = 0;      // to the right
    int y = 0;      // down
    int wheel = 0;  // 120 per notch turned away from the player
    std::array<uint8_t, 8> buttons{};  // 0x80 while down

    // Buttons outside 0..7 (as settings files may hold) read as not pressed.
    bool IsButtonDown(int button) const;
};

class MouseDevice final : public InputDevice {
public:
    // Null when SDL's event system cannot start.
    static std::unique_ptr<MouseDevice> Create(const Window& window);

    // The movement gathered since the previous read (or since the device was acquired) and the
    // buttons down now. False, with a zero state, while the device is not acquired.
    bool Read(MouseState& state);

private:
    using InputDevice::InputDevice;
    void OnAcquire() override;
    void OnUnacquire() override;
    void OnInputEvent(const SDL_Event& event) override;

    MouseState gathered_;
};

}  // namespace platform
