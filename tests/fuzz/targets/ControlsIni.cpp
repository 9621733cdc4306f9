// The joystick thresholds and the key and button codes of "Controls.ini", the input as that
// file.
//
// Oracles: every threshold is the file's value when that is 0 or more and 100 otherwise; a key
// code reads only as one of the bindable keys and leaves the code alone otherwise.
#include <string>

#include "FuzzHarness.h"
#include "engine/Input.h"
#include "platform/IniFile.h"

namespace {

constexpr const char* kPath = "Controls.ini";

}  // namespace

void fuzz::Run(Input& input) {
    const std::vector<uint8_t> bytes = input.Rest();
    fuzz::WriteFile(kPath, bytes);
    ::Input::ReadJoyThresholds(kPath);
    const std::pair<const char*, int> thresholds[] = {
        {"JoyPlusX", g_JoyPlusX}, {"JoyMinusX", g_JoyMinusX}, {"JoyPlusY", g_JoyPlusY}, {"JoyMinusY", g_JoyMinusY}};
    for (const auto& [key, value] : thresholds) {
        const int read = platform::IniGetInt("CONTROLS", key, -1, kPath);
        QM_FUZZ_CHECK(value == (read < 0 ? 100 : read), std::string("the threshold ") + key);
    }

    for (const IniName& name : IniNames(std::string(bytes.begin(), bytes.end()), 64)) {
        const std::string text = platform::IniGetString(name.section, name.key, "", kPath);
        uint16_t code = 0xBEEF;
        if (::Input::ParseKeyCode(code, text.c_str())) {
            char16_t keyName[64];
            ::Input::GetKeyName(code, keyName, 64);
            QM_FUZZ_CHECK(code < 0x100 && keyName[0] != 0, "a key code read is a bindable key's");
        } else {
            QM_FUZZ_CHECK(code == 0xBEEF, "a text that is no key code leaves the code alone");
        }
        uint16_t button = 0;
        QM_FUZZ_CHECK(::Input::ParseJoyButton(button, text.c_str()), "a button number always reads");
    }
}
