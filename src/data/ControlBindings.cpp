/*
 * Looks up control codes in the player's file, with a table of defaults indexed by the binding::
 * numbers. The joystick values are copied into globals, which do not follow later edits of the
 * file by themselves.
 */
#include "data/ControlBindings.h"

#include "data/Settings.h"
#include "engine/Input.h"
#include "platform/IniFile.h"

// The order must match the enumeration: binding::JoyDigLeft is 16 and so must be the seventeenth
// entry.
const std::array<ControlBinding, kBindingCount> kControlBindings = {{
    {"Up", 200},         {"Down", 208},        {"Left", 203},       {"Right", 205},     {"DigLeft", 44},
    {"DigRight", 45},    {"UseItem", 57},      {"Map", 50},         {"AltUp", 72},      {"AltDown", 80},
    {"AltLeft", 75},     {"AltRight", 77},     {"AltDigLeft", 44},  {"AltDigRight", 45}, {"AltUseItem", 57},
    {"AltMap", 37},      {"JoyDigLeft", 0},    {"JoyDigRight", 1},  {"JoyUseItem", 2},  {"JoyMap", 3},
    {"JoyESC", 4},
}};

int ReadBinding(int binding) {
    // The index is not checked, so callers must pass 0 to 20.
    const ControlBinding& entry = kControlBindings[static_cast<size_t>(binding)];
    return platform::IniGetInt("CONTROLS", entry.key, entry.defaultCode, ControlsFile());
}

void ReadJoyButtons() {
    g_JoyDigLeft = ReadBinding(binding::JoyDigLeft);
    g_JoyDigRight = ReadBinding(binding::JoyDigRight);
    g_JoyUseItem = ReadBinding(binding::JoyUseItem);
    g_JoyESC = ReadBinding(binding::JoyESC);
}
