/*
 * Hands ready-made SDL events straight to DispatchEvent and checks the window messages that come
 * out. The fixture installs Record as the window procedure, which appends each message to
 * g_Received, and each test compares the whole list, so an extra message or a wrong order fails as
 * surely as a missing one. The platform code remembers the last activation sent, so SetUp resets
 * that along with the list.
 */
#include "platform/Events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/NullVideo.h"
#include "platform/SdlEvents.h"

namespace {

using platform::Message;

std::vector<std::pair<Message, uint32_t>> g_Received;

// Has no object to write to, so the list is global and must be emptied before each test.
void Record(Message message, uint32_t wParam) { g_Received.emplace_back(message, wParam); }

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Received.clear();
        platform::SetWindowProc(Record);
        platform::ResetActivation();
    }
    void TearDown() override { platform::SetWindowProc(nullptr); }
};

SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is not written, so the text stays terminated even
    // when it is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

TEST_F(EventsTest, KeyPressesArriveAsVirtualKeysExceptTheSystemKeys) {
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), nullptr);
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_NONE, true), nullptr);  // repeat
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LALT), nullptr);
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), nullptr);
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10), nullptr);
    platform::DispatchEvent(Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A), nullptr);
    // Alt+A, Alt alone and F10 leave nothing here, while the repeat counts as a press.
    std::vector<std::pair<Message, uint32_t>> expected = {
        {Message::KeyDown, 'A'}, {Message::KeyDown, 'A'}, {Message::KeyUp, 'A'}};
    EXPECT_EQ(g_Received, expected);
}

TEST_F(EventsTest, TypedCharactersAreFoldedAndControlCharactersMadeUp) {
    // C3 89 is UTF-8 for U+00C9, which passes unchanged, while A is lowered to a. The emoji gives
    // no message.
    platform::DispatchEvent(Text("A\xC3\x89z\xF0\x9F\x98\x80"), nullptr);  // A, E acute, z, an emoji
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), nullptr);
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, true), nullptr);
    platform::DispatchEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), nullptr);
    // The key press comes before its character, for the repeated Backspace too.
    std::vector<std::pair<Message, uint32_t>> expected = {
        {Message::Char, 'a'},        {Message::Char, 0xC9},       {Message::Char, 'z'},
        {Message::KeyDown, 0x0D},    {Message::Char, 13},         {Message::KeyDown, 0x08},
        {Message::Char, 8},          {Message::KeyDown, 0x1B},    {Message::Char, 27},
    };
    EXPECT_EQ(g_Received, expected);
}

TEST_F(EventsTest, ActivationIsSentOnlyWhenItChanges) {
    auto control = std::make_shared<platform::NullVideoControl>();
    auto video = platform::MakeNullVideoSystem(control);
    auto window = video->CreateMainWindow("Glintrock", false, 800, 600);
    auto windowEvent = [](uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    // Sets the starting state, so that the focus event after it repeats what was already sent.
    platform::SendActivate(true, false);
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), window.get());  // no change
    // The flags are set before each event so that the window, when asked, agrees with it.
    control->windowHasFocus = false;
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), window.get());
    control->windowMinimised = true;
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED), window.get());
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN), window.get());  // no change
    control->windowMinimised = false;
    // Both flags change before the one event, which must give a single message with both.
    control->windowHasFocus = true;
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_RESTORED), window.get());
    platform::DispatchEvent(windowEvent(SDL_WINDOWEVENT_CLOSE), window.get());
    std::vector<std::pair<Message, uint32_t>> expected = {
        {Message::Activate, platform::ActivateParam(true, false)},
        {Message::Activate, platform::ActivateParam(false, false)},
        {Message::Activate, platform::ActivateParam(false, true)},
        {Message::Activate, platform::ActivateParam(true, false)},
        {Message::Close, 0},
    };
    EXPECT_EQ(g_Received, expected);
}

}  // namespace
