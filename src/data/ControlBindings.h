// The bindings of the key-binding file, "Controls.ini" in the settings folder, section
// "CONTROLS": a DirectInput key code for each of the sixteen keyboard commands and a button
// number for each of the five joystick commands (-1 unbound). The key-binding page writes them;
// the hero's controls, the menu and the in-game interface read them, and a key missing from the
// file is its default binding for every one of them.
#pragma once

#include <array>
#include <cstdint>

struct ControlBinding {
    const char* key;  // in "Controls.ini"
    uint16_t defaultCode;
};

constexpr int kBindingCount = 21;
constexpr int kKeyboardBindings = 16;  // the first ones; the joystick's follow

// The bindings in the order of the key-binding page's rows.
namespace binding {
enum : int {
    Up, Down, Left, Right, DigLeft, DigRight, UseItem, Map,
    AltUp, AltDown, AltLeft, AltRight, AltDigLeft, AltDigRight, AltUseItem, AltMap,
    JoyDigLeft, JoyDigRight, JoyUseItem, JoyMap, JoyESC,
};
}  // namespace binding

extern const std::array<ControlBinding, kBindingCount> kControlBindings;

// The value of a binding (binding::...) in the file, or its default when the file or the key is
// missing.
int ReadBinding(int binding);

// The joystick buttons of play and of the menu's navigation (g_JoyDigLeft, g_JoyDigRight,
// g_JoyUseItem, g_JoyESC) from the file.
void ReadJoyButtons();
