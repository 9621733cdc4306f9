/*
 * Checks the two translations of SDL keys. DirectInput codes depend on the physical place of a key
 * and are what the bindings store; virtual keys depend on the layout and on Num Lock as well and
 * serve the window messages. A table of the bindable keys pins down the first translation and a
 * list of cases the second. The last test joins the ends: each code the settings parser accepts
 * must belong to some key SDL can report.
 */
#include "platform/SdlKeyCodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/Input.h"

namespace {

// A row of the table below. The codes are what players' settings already hold, so changing one
// would turn a saved binding into another key. They follow the PC keyboard's scan codes, with 0x80
// added for the extended keys: Enter is 0x1C and keypad Enter 0x9C, left Ctrl is 0x1D and right
// Ctrl 0x9D.
struct BindableKey {
    SDL_Scancode scancode;
    int code;
};

// The keys a player can bind, with the code each is stored under in the settings.
constexpr BindableKey kBindable[] = {
    {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04}, {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08}, {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B}, {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14}, {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18}, {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_D, 0x20}, {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23}, {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26}, {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_X, 0x2D}, {SDL_SCANCODE_C, 0x2E}, {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_N, 0x31}, {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34}, {SDL_SCANCODE_SLASH, 0x35}, {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C}, {SDL_SCANCODE_F3, 0x3D}, {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40}, {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_F10, 0x44}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48}, {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_KP_4, 0x4B}, {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D}, {SDL_SCANCODE_KP_PLUS, 0x4E}, {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51}, {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53}, {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_F13, 0x64}, {SDL_SCANCODE_F14, 0x65}, {SDL_SCANCODE_F15, 0x66},
    {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_RCTRL, 0x9D}, {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_RALT, 0xB8}, {SDL_SCANCODE_HOME, 0xC7}, {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9}, {SDL_SCANCODE_LEFT, 0xCB}, {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF}, {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_DELETE, 0xD3},
};

TEST(KeyCodes, EveryBindableKeyHasItsDirectInputCode) {
    // Stops the test at once if a row is lost or added, since the count of distinct codes below
    // relies on it.
    ASSERT_EQ(std::size(kBindable), 100u);
    std::set<int> codes;
    for (const auto& key : kBindable) {
        EXPECT_EQ(platform::DirectInputKeyFromScancode(key.scancode), key.code)
            << SDL_GetScancodeName(key.scancode);
        // Collects what the function returns, not the table's own code, so the count below tests
        // the function.
        codes.insert(platform::DirectInputKeyFromScancode(key.scancode));
    }
    // Two keys with one code would shrink the set, and a binding to one would then answer to the
    // other as well.
    EXPECT_EQ(codes.size(), 100u);
}

TEST(KeyCodes, KeysThatCannotBeBoundStillHaveCodes) {
    // "Any key" skips the logos, so these must show in the keyboard state too.
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_ESCAPE), 0x01);
    // Scroll Lock and the keys after it have places in the 256-key state although no row of the
    // table names them.
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_SCROLLLOCK), 0x46);
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_NONUSBACKSLASH), 0x56);
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_PAUSE), 0xC5);
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_PRINTSCREEN), 0xB7);
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_LGUI), 0xDB);
    // Zero means that the key has no code.
    EXPECT_EQ(platform::DirectInputKeyFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    // One past the last scancode, which must give zero and not read beyond the end of a lookup.
    EXPECT_EQ(platform::DirectInputKeyFromScancode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
}

// The scancode is the place of the key and the sym what the layout prints on it. They are given
// separately because some cases below make them disagree on purpose.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym key{};
    key.scancode = scancode;
    key.sym = sym;
    key.mod = mod;
    return key;
}

TEST(KeyCodes, VirtualKeysOfTheKeysTheGameHandles) {
    struct Case {
        SDL_Keysym key;
        // Letters and digits have their upper-case ASCII value as virtual key, whatever the
        // modifiers: W with Shift is still 'W'.
        int vk;
    };
    // Left and right Shift share 0x10, and keypad Enter shares 0x0D with Return, as in Windows
    // messages. Further down, 0x0444 is a Cyrillic letter, so the key is judged by its place and
    // gives 'A'. Keypad 8 is 0x68 with Num Lock and the Up arrow, 0x26, without it; the keypad
    // period without Num Lock is Delete, 0x2E.
    const Case cases[] = {
        {Key(SDL_SCANCODE_A, SDLK_a), 'A'},
        {Key(SDL_SCANCODE_W, SDLK_w, KMOD_LSHIFT), 'W'},
        {Key(SDL_SCANCODE_Z, SDLK_z), 'Z'},
        {Key(SDL_SCANCODE_0, SDLK_0), '0'},
        {Key(SDL_SCANCODE_9, SDLK_9), '9'},
        {Key(SDL_SCANCODE_LEFT, SDLK_LEFT), 0x25},
        {Key(SDL_SCANCODE_UP, SDLK_UP), 0x26},
        {Key(SDL_SCANCODE_RIGHT, SDLK_RIGHT), 0x27},
        {Key(SDL_SCANCODE_DOWN, SDLK_DOWN), 0x28},
        {Key(SDL_SCANCODE_RETURN, SDLK_RETURN), 0x0D},
        {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 0x0D},
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0x1B},
        {Key(SDL_SCANCODE_PAUSE, SDLK_PAUSE), 0x13},
        {Key(SDL_SCANCODE_HOME, SDLK_HOME), 0x24},
        {Key(SDL_SCANCODE_INSERT, SDLK_INSERT), 0x2D},
        {Key(SDL_SCANCODE_F1, SDLK_F1), 0x70},
        {Key(SDL_SCANCODE_F2, SDLK_F2), 0x71},
        {Key(SDL_SCANCODE_F7, SDLK_F7), 0x76},
        {Key(SDL_SCANCODE_F12, SDLK_F12), 0x7B},
        {Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 0x10},
        {Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), 0x10},
        {Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 0x11},
        {Key(SDL_SCANCODE_SPACE, SDLK_SPACE), 0x20},
        {Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), 0x08},
        // The layout decides letters: the French board has A where the US board has Q.
        {Key(SDL_SCANCODE_Q, SDLK_a), 'A'},
        // A layout without Latin letters falls back to the place of the key.
        {Key(SDL_SCANCODE_A, 0x0444), 'A'},
        {Key(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), 0xBA},
        // The keypad follows Num Lock.
        {Key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), 0x68},
        {Key(SDL_SCANCODE_KP_8, SDLK_KP_8), 0x26},
        {Key(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM), 0x60},
        {Key(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), 0x2E},
        {Key(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), 0},
    };
    // EXPECT goes on after a failure, so one run names each key that is wrong.
    for (const auto& c : cases)
        EXPECT_EQ(platform::VirtualKeyFromSdl(c.key), c.vk) << SDL_GetScancodeName(c.key.scancode);
}

// The codes the key-binding files may hold, against the keys SDL knows.
TEST(KeyNames, EveryBindableCodeIsAKeyOfTheKeyboard) {
    // The codes of all scancodes. Zero is among them, from the unknown key, so the lookup alone
    // would let a parser accept code 0; the count at the end guards against that.
    std::set<int> keyboard;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        keyboard.insert(platform::DirectInputKeyFromScancode(static_cast<SDL_Scancode>(s)));
    int bindable = 0;
    // Tries each value a code byte can have, so a code the parser accepts by mistake is found as
    // well as a missing one.
    for (int code = 0; code < 256; ++code) {
        char text[8];
        // Two hex digits and a space: 200 becomes "c8 ", which with its terminator fits the
        // buffer.
        std::snprintf(text, sizeof text, "%02x ", code);
        uint16_t parsed = 0;
        if (!Input::ParseKeyCode(parsed, text)) continue;
        ++bindable;
        EXPECT_TRUE(keyboard.count(code)) << std::hex << code;
    }
    // As many as the table of bindable keys has rows.
    EXPECT_EQ(bindable, 100);
}

}  // namespace
