// The first joystick as the game polls it: the stick's two axes on a scale of -1000 to +1000
// (0 at rest) and 32 buttons. The joysticks are looked at once, when the device is opened.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/InputDevice.h"

// SDL's joystick, as SDL declares it.
typedef struct _SDL_Joystick SDL_Joystick;

namespace platform {

struct JoystickState {
    int x = 0;  // -1000 left .. +1000 right
    int y = 0;  // -1000 up .. +1000 down
    std::array<uint8_t, 32> buttons{};  // 0x80 while down; buttons the joystick lacks stay 0

    // Buttons outside 0..31 (as settings files may hold) read as not pressed.
    bool IsButtonDown(int button) const;
};

class JoystickDevice final : public InputDevice {
public:
    // The first attached joystick that opens; null when there is none.
    static std::unique_ptr<JoystickDevice> OpenFirst(const Window& window);
    ~JoystickDevice() override;

    // The state now. False, with a zero state, while not acquired or after the joystick was
    // unplugged.
    bool Read(JoystickState& state);

    // An SDL axis value on the game's scale: -32768 gives -1000, 32767 gives +1000, 0 stays 0.
    static int ScaleAxis(int16_t value);

private:
    JoystickDevice(const Window& window, SDL_Joystick* joystick);

    SDL_Joystick* joystick_;
};

}  // namespace platform
