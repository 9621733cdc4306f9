// The keyboard as the game polls it: one byte per DirectInput key code, 0x80 while the key is down.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/InputDevice.h"

namespace platform {

struct KeyboardState {
    std::array<uint8_t, 256> keys{};

    // Codes outside 0..255 (as settings files may hold) read as not pressed.
    bool IsDown(int code) const;
    bool AnyDown() const;
};

class KeyboardDevice final : public InputDevice {
public:
    // Null when SDL's event system cannot start.
    static std::unique_ptr<KeyboardDevice> Create(const Window& window);

    // The keys down now. False, with every key up, while the device is not acquired.
    bool Read(KeyboardState& state);

private:
    using InputDevice::InputDevice;
    void OnInputEvent(const SDL_Event& event) override;

    std::array<uint8_t, 256> keys_{};
};

}  // namespace platform
