// The keyboard, the mouse and the first joystick, the typed-key buffer the cheat words are matched
// against, and the names of keys and joystick buttons shown on the key-binding page. Input holds
// no state of its own: the devices, the buffer and the joystick bindings are process-wide, and the
// code that reads input polls the devices itself through ReadDevice.
// Every operation may be called on any Input object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Result.h"
#include "platform/JoystickDevice.h"
#include "platform/KeyboardDevice.h"
#include "platform/MouseDevice.h"

// The devices, null when absent (g_pJoystick when no joystick is attached).
extern std::unique_ptr<platform::KeyboardDevice> g_pKeyboard;
extern std::unique_ptr<platform::MouseDevice> g_pMouse;
extern std::unique_ptr<platform::JoystickDevice> g_pJoystick;

// The last 30 key presses as the low bytes of their virtual-key codes, oldest first; thirty '0'
// characters at start and after every match.
constexpr size_t kTypedKeyCount = 30;
extern std::array<char, kTypedKeyCount> g_TypedKeys;

// Joystick bindings ("Controls.ini", section "CONTROLS"): the stick thresholds (an axis beyond
// the threshold counts as that direction) and the button numbers 0..31 (-1: none).
extern int g_JoyPlusX;
extern int g_JoyMinusX;
extern int g_JoyPlusY;
extern int g_JoyMinusY;
extern int g_JoyDigLeft;
extern int g_JoyDigRight;
extern int g_JoyUseItem;
extern int g_JoyESC;

// The code of "no key" (an unbound row of the key-binding page).
constexpr uint16_t kNoKey = 0xFFFF;

// Every reader of a device reads it this way: a read that fails (the device lost the window's
// focus) counts as nothing pressed, with the zero state the device gives, and acquires the device
// again for the next read. True when the read succeeded.
template <class Device, class State>
bool ReadDevice(Device& device, State& state) {
    if (device.Read(state)) return true;
    device.Acquire();
    return false;
}

class Input {
public:
    // Creates the keyboard, the mouse and, when one is attached, the joystick for the window.
    // S_OK also without a joystick; a failure leaves the devices made so far.
    static HRESULT InitDirectInput(platform::Window* window);
    // Acquires (or releases) every device there is. Always S_OK.
    static HRESULT AcquireDevices(platform::Window* window, bool acquire);
    // Releases and frees every device.
    static void FreeDirectInput();

    // Shifts a key press into g_TypedKeys (codes whose low byte is 0 are no key and are dropped).
    static void PushTypedChar(uint32_t code);
    // True when the latest key presses spell the word (case counts); the buffer is then reset.
    // An empty word, or one longer than the buffer, never matches.
    static bool CheckTypedWord(const char* word);

    // Reads the four stick thresholds from the "CONTROLS" section of the file. A missing or
    // negative value gives 100, so that a stick at rest steers nowhere.
    static void ReadJoyThresholds(const std::string& controlsFile);

    // The key code of a text "%02x " (either case) of one of the 100 bindable keys; false, and
    // `code` unchanged, for any other text.
    static bool ParseKeyCode(uint16_t& code, const char* text);
    // The button number in the text, within the 16-bit range (-1 is kNoKey). Always true.
    static bool ParseJoyButton(uint16_t& button, const char* text);
    // The name of a bindable key or of kNoKey from "data\config\unistring.ini" [KeyName] ("---"
    // when missing), with the line end it has there, into a buffer of `size` units. The buffer is
    // cleared first and stays empty for other codes.
    static void GetKeyName(uint16_t code, char16_t* buffer, int size);
    // The button name and its number from 1 ("Button 12" for button 11), cut to the buffer; the
    // name of kNoKey for kNoKey.
    static void GetJoyButtonName(uint16_t button, char16_t* buffer, int size);

    // Strictly inside: left < x < right and top < y < bottom.
    static bool PointInRect(int left, int top, int right, int bottom, int x, int y);
};

extern Input g_Input;
