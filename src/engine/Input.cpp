/*
 * Creates and releases the process-wide input devices, matches typed cheat words, and turns key
 * and button bindings from text into codes and from codes into display names. InitDirectInput
 * comes first; AcquireDevices and FreeDirectInput then work on whichever device pointers are set.
 * PushTypedChar feeds the buffer that CheckTypedWord compares and resets. ParseKeyCode and
 * GetKeyName share one key table, so a code missing there, other than kNoKey, can be neither
 * parsed nor named.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/ResourceArchive.h"
#include "engine/UnicodeIni.h"
#include "platform/IniFile.h"

std::unique_ptr<platform::KeyboardDevice> g_pKeyboard;
std::unique_ptr<platform::MouseDevice> g_pMouse;
std::unique_ptr<platform::JoystickDevice> g_pJoystick;

namespace {

constexpr std::array<char, kTypedKeyCount> FreshTypedKeys() {
    std::array<char, kTypedKeyCount> keys{};
    keys.fill('0');
    return keys;
}

constexpr int kJoyThresholdStart = 100;

constexpr const char* kNamesFile = "data\\config\\unistring.ini";
constexpr const char* kNamesSection = "KeyName";
constexpr const char16_t* kNoName = u"---";

struct BindableKey {
    uint16_t code;
    const char* name;  // its key in [KeyName]
};

// Searched from the front, by code or by the hex text made from it. Adding a key means raising the
// count asserted below, and a name missing from [KeyName] is shown as "---".
constexpr BindableKey kBindableKeys[] = {
    {0x02, "DIK_1"}, {0x03, "DIK_2"}, {0x04, "DIK_3"}, {0x05, "DIK_4"}, {0x06, "DIK_5"},
    {0x07, "DIK_6"}, {0x08, "DIK_7"}, {0x09, "DIK_8"}, {0x0A, "DIK_9"}, {0x0B, "DIK_0"},
    {0x0C, "DIK_MINUS"}, {0x0D, "DIK_EQUALS"}, {0x0E, "DIK_BACK"}, {0x0F, "DIK_TAB"},
    {0x10, "DIK_Q"}, {0x11, "DIK_W"}, {0x12, "DIK_E"}, {0x13, "DIK_R"}, {0x14, "DIK_T"},
    {0x15, "DIK_Y"}, {0x16, "DIK_U"}, {0x17, "DIK_I"}, {0x18, "DIK_O"}, {0x19, "DIK_P"},
    {0x1A, "DIK_LBRACKET"}, {0x1B, "DIK_RBRACKET"}, {0x1C, "DIK_RETURN"}, {0x1D, "DIK_LCONTROL"},
    {0x1E, "DIK_A"}, {0x1F, "DIK_S"}, {0x20, "DIK_D"}, {0x21, "DIK_F"}, {0x22, "DIK_G"},
    {0x23, "DIK_H"}, {0x24, "DIK_J"}, {0x25, "DIK_K"}, {0x26, "DIK_L"}, {0x27, "DIK_SEMICOLON"},
    {0x28, "DIK_APOSTROPHE"}, {0x29, "DIK_GRAVE"}, {0x2A, "DIK_LSHIFT"}, {0x2B, "DIK_BACKSLASH"},
    {0x2C, "DIK_Z"}, {0x2D, "DIK_X"}, {0x2E, "DIK_C"}, {0x2F, "DIK_V"}, {0x30, "DIK_B"},
    {0x31, "DIK_N"}, {0x32, "DIK_M"}, {0x33, "DIK_COMMA"}, {0x34, "DIK_PERIOD"}, {0x35, "DIK_SLASH"},
    {0x36, "DIK_RSHIFT"}, {0x37, "DIK_MULTIPLY"}, {0x38, "DIK_LMENU"}, {0x39, "DIK_SPACE"},
    {0x3A, "DIK_CAPITAL"}, {0x3B, "DIK_F1"}, {0x3C, "DIK_F2"}, {0x3D, "DIK_F3"}, {0x3E, "DIK_F4"},
    {0x3F, "DIK_F5"}, {0x40, "DIK_F6"}, {0x41, "DIK_F7"}, {0x42, "DIK_F8"}, {0x43, "DIK_F9"},
    {0x44, "DIK_F10"}, {0x45, "DIK_NUMLOCK"}, {0x47, "DIK_NUMPAD7"}, {0x48, "DIK_NUMPAD8"},
    {0x49, "DIK_NUMPAD9"}, {0x4A, "DIK_SUBTRACT"}, {0x4B, "DIK_NUMPAD4"}, {0x4C, "DIK_NUMPAD5"},
    {0x4D, "DIK_NUMPAD6"}, {0x4E, "DIK_ADD"}, {0x4F, "DIK_NUMPAD1"}, {0x50, "DIK_NUMPAD2"},
    {0x51, "DIK_NUMPAD3"}, {0x52, "DIK_NUMPAD0"}, {0x53, "DIK_DECIMAL"}, {0x57, "DIK_F11"},
    {0x58, "DIK_F12"}, {0x64, "DIK_F13"}, {0x65, "DIK_F14"}, {0x66, "DIK_F15"},
    {0x9C, "DIK_NUMPADENTER"}, {0x9D, "DIK_RCONTROL"}, {0xB5, "DIK_DIVIDE"}, {0xB8, "DIK_RMENU"},
    {0xC7, "DIK_HOME"}, {0xC8, "DIK_UP"}, {0xC9, "DIK_PRIOR"}, {0xCB, "DIK_LEFT"}, {0xCD, "DIK_RIGHT"},
    {0xCF, "DIK_END"}, {0xD0, "DIK_DOWN"}, {0xD1, "DIK_NEXT"}, {0xD2, "DIK_INSERT"}, {0xD3, "DIK_DELETE"},
};
static_assert(std::size(kBindableKeys) == 100);

// The [KeyName] key of a bindable code or of kNoKey; null for any other code.
const char* KeyNameKey(uint16_t code) {
    if (code == kNoKey) return "DIK_NONE";
    for (const BindableKey& key : kBindableKeys)
        if (key.code == code) return key.name;
    return nullptr;
}

// Zeroes the whole buffer, so text copied in later that stops before the last unit is already
// terminated.
void Clear(char16_t* buffer, int size) {
    if (buffer && size > 0) std::fill(buffer, buffer + size, u'\0');
}

}  // namespace

std::array<char, kTypedKeyCount> g_TypedKeys = FreshTypedKeys();

int g_JoyPlusX = kJoyThresholdStart;
int g_JoyMinusX = kJoyThresholdStart;
int g_JoyPlusY = kJoyThresholdStart;
int g_JoyMinusY = kJoyThresholdStart;
int g_JoyDigLeft = 0;
int g_JoyDigRight = 0;
int g_JoyUseItem = 0;
int g_JoyESC = 0;

Input g_Input;

// A null window fails before anything is created. When the mouse fails, the keyboard stays set and
// FreeDirectInput can still release it. The joystick's result is not tested, because a null
// g_pJoystick is a valid state.
HRESULT Input::InitDirectInput(platform::Window* window) {
    if (!window) return E_FAIL;
    g_pKeyboard = platform::KeyboardDevice::Create(*window);
    if (!g_pKeyboard) return E_FAIL;
    g_pMouse = platform::MouseDevice::Create(*window);
    if (!g_pMouse) return E_FAIL;
    g_pJoystick = platform::JoystickDevice::OpenFirst(*window);
    return S_OK;
}

HRESULT Input::AcquireDevices(platform::Window* /*window*/, bool acquire) {
    // The casts give three different pointer types one common type, which the braced list needs.
    for (platform::InputDevice* device : {static_cast<platform::InputDevice*>(g_pKeyboard.get()),
                                          static_cast<platform::InputDevice*>(g_pMouse.get()),
                                          static_cast<platform::InputDevice*>(g_pJoystick.get())}) {
        if (!device) continue;
        if (acquire)
            device->Acquire();
        else
            device->Unacquire();
    }
    return S_OK;
}

void Input::FreeDirectInput() {
    // The devices are released while they still exist; after the resets the pointers are null, so
    // a second call does nothing.
    AcquireDevices(nullptr, false);
    g_pKeyboard.reset();
    g_pMouse.reset();
    g_pJoystick.reset();
}

void Input::PushTypedChar(uint32_t code) {
    char key = static_cast<char>(code & 0xFF);
    if (key == 0) return;
    // Drops the oldest key and moves the other 29 down one place, leaving the last slot for the
    // new one.
    std::copy(g_TypedKeys.begin() + 1, g_TypedKeys.end(), g_TypedKeys.begin());
    g_TypedKeys.back() = key;
}

bool Input::CheckTypedWord(const char* word) {
    size_t length = word ? std::strlen(word) : 0;
    if (length == 0 || length > kTypedKeyCount) return false;
    // Compares the word with the tail of the buffer: a word of 5 letters is held against positions
    // 25 to 29. The length test above keeps that start inside the buffer.
    if (!std::equal(word, word + length, g_TypedKeys.end() - length)) return false;
    // Forgetting the keys stops one typing of the word from matching again on the next call.
    g_TypedKeys = FreshTypedKeys();
    return true;
}

void Input::ReadJoyThresholds(const std::string& controlsFile) {
    auto read = [&](const char* key) {
        int value = platform::IniGetInt("CONTROLS", key, -1, controlsFile);
        // The default of -1 sends a missing key down the same path as a negative value; 0 is kept
        // as given.
        return value < 0 ? kJoyThresholdStart : value;
    };
    g_JoyPlusX = read("JoyPlusX");
    g_JoyMinusX = read("JoyMinusX");
    g_JoyPlusY = read("JoyPlusY");
    g_JoyMinusY = read("JoyMinusY");
}

bool Input::ParseKeyCode(uint16_t& code, const char* text) {
    if (!text) return false;
    for (const BindableKey& key : kBindableKeys) {
        char hex[8];
        // The text must carry the trailing space: code 0x1E gives "1e ", so "1E " matches but "1e"
        // does not.
        std::snprintf(hex, sizeof hex, "%02x ", key.code);
        if (EqualNoCase(hex, text)) {
            code = key.code;
            return true;
        }
    }
    return false;
}

bool Input::ParseJoyButton(uint16_t& button, const char* text) {
    long value = text ? std::strtol(text, nullptr, 10) : 0;
    // Clamping comes before the narrowing: 40000 becomes 32767, while -1 turns into 0xFFFF, which
    // is kNoKey. Null, or text that does not start with a number, gives 0.
    button = static_cast<uint16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
    return true;
}

void Input::GetKeyName(uint16_t code, char16_t* buffer, int size) {
    Clear(buffer, size);
    const char* key = KeyNameKey(code);
    if (!key || !buffer || size <= 0) return;
    GetUnicodeProfileString(kNamesSection, key, kNoName, buffer, size, kNamesFile);
}

void Input::GetJoyButtonName(uint16_t button, char16_t* buffer, int size) {
    // Handled first, since the numbering below would otherwise show kNoKey as button 65536.
    if (button == kNoKey) {
        GetKeyName(kNoKey, buffer, size);
        return;
    }
    Clear(buffer, size);
    if (!buffer || size <= 0) return;
    // The number goes on the same line.
    std::u16string name =
        WithoutLineEnd(GetUnicodeProfileString(kNamesSection, "DIK_JOYBUTTON", kNoName, kNamesFile, size));
    name += u' ';
    for (char digit : std::to_string(button + 1)) name += static_cast<char16_t>(digit);
    // One unit is kept for the terminator: with size 8, "Button 12" is cut to "Button ".
    size_t length = std::min(name.size(), static_cast<size_t>(size - 1));
    std::copy(name.begin(), name.begin() + length, buffer);
}

bool Input::PointInRect(int left, int top, int right, int bottom, int x, int y) {
    return left < x && x < right && top < y && y < bottom;
}
