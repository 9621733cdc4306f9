/*
 * Drives the keyboard, mouse and joystick devices with made-up input and a window whose focus is a
 * plain flag. The devices share one order of calls: create for a window, Acquire, then Read, and a
 * Read without a successful Acquire fails. Keyboard and mouse input is pushed into SDL's queue,
 * where Read finds it, and the fixture empties the queue after each test. The joystick test sets
 * values on a virtual SDL joystick instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Graphics.h"
#include "platform/JoystickDevice.h"
#include "platform/KeyboardDevice.h"
#include "platform/MouseDevice.h"

namespace {

// A window whose focus the test switches. Id 0 stands for a window without SDL behind it.
class TestWindow : public platform::Window {
public:
    explicit TestWindow(uint32_t id = 0) : id_(id) {}
    void Show() override {}
    bool HasInputFocus() const override { return focused; }
    bool IsMinimised() const override { return false; }
    uint32_t Id() const override { return id_; }
    void SetIcon(int, int, const uint32_t*) override {}
    // Devices notice a change made here after they were created, so the window has to outlive
    // them.
    bool focused = true;

private:
    uint32_t id_;
};

// A failed ASSERT leaves only this helper, not the test that called it.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    Push(event);
}

void PushFocusLost(uint32_t windowId) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = windowId;
    Push(event);
}

class InputDevices : public ::testing::Test {
protected:
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }
};

TEST_F(InputDevices, KeyboardReadsKeysByDirectInputCode) {
    TestWindow window;
    auto keyboard = platform::KeyboardDevice::Create(window);
    ASSERT_TRUE(keyboard);
    ASSERT_TRUE(keyboard->Acquire());
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_8);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Z);
    PushKey(SDL_KEYUP, SDL_SCANCODE_Z);

    platform::KeyboardState state;
    ASSERT_TRUE(keyboard->Read(state));
    // A held key is stored as 0x80, as DirectInput does. The arrow's code is that of keypad 8 plus
    // 0x80: 0x48 becomes 0xC8, so the two keys stay apart.
    EXPECT_EQ(state.keys[0xC8], 0x80);
    EXPECT_TRUE(state.IsDown(0xC8));
    EXPECT_TRUE(state.IsDown(0x48));
    // Z went down and up before the read, and only the final state counts.
    EXPECT_FALSE(state.IsDown(0x2C));
    EXPECT_TRUE(state.AnyDown());
    // Codes from settings files that are no key at all.
    EXPECT_FALSE(state.IsDown(600));
    EXPECT_FALSE(state.IsDown(0xFFFF));
    EXPECT_FALSE(state.IsDown(-1));
}

TEST_F(InputDevices, ReadsFailUntilAcquiredAndAfterTheFocusGoes) {
    TestWindow window(7);
    auto keyboard = platform::KeyboardDevice::Create(window);
    ASSERT_TRUE(keyboard);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    platform::KeyboardState state;
    // A stale key, to show that a failed Read clears the state it was given.
    state.keys[0x39] = 0x80;
    EXPECT_FALSE(keyboard->Read(state));
    EXPECT_FALSE(state.AnyDown());

    window.focused = false;
    EXPECT_FALSE(keyboard->Acquire());
    EXPECT_FALSE(keyboard->Read(state));

    window.focused = true;
    ASSERT_TRUE(keyboard->Acquire());
    ASSERT_TRUE(keyboard->Read(state));
    EXPECT_TRUE(state.IsDown(0x39));  // held while not acquired, seen once acquired

    window.focused = false;
    EXPECT_FALSE(keyboard->Read(state));
    window.focused = true;
    EXPECT_FALSE(keyboard->Read(state)) << "a focus loss releases the device until it is acquired again";
    ASSERT_TRUE(keyboard->Acquire());
    EXPECT_TRUE(keyboard->Read(state));

    // The focus went and came back between two reads.
    PushFocusLost(7);
    // The focus flag stayed true all along, so only the queued event for window 7 can tell of the
    // loss.
    EXPECT_FALSE(keyboard->Read(state));
    PushFocusLost(8);  // another window
    ASSERT_TRUE(keyboard->Acquire());
    EXPECT_TRUE(keyboard->Read(state));

    keyboard->Unacquire();
    // Space is still held, but a released device reports nothing.
    EXPECT_FALSE(keyboard->Read(state));
    EXPECT_FALSE(state.AnyDown());
}

TEST_F(InputDevices, MouseGivesMovementSinceTheLastReadAndButtonsInOrder) {
    TestWindow window;
    auto mouse = platform::MouseDevice::Create(window);
    ASSERT_TRUE(mouse);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = 50;  // before acquiring: not counted
    Push(event);
    ASSERT_TRUE(mouse->Acquire());
    // The same event is changed and pushed again, which works because SDL copies it into the
    // queue.
    event.motion.xrel = 3;
    event.motion.yrel = -4;
    Push(event);
    event.motion.xrel = 2;
    event.motion.yrel = 1;
    Push(event);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Push(wheel);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    Push(button);
    button.button.button = SDL_BUTTON_MIDDLE;
    Push(button);

    platform::MouseState state;
    ASSERT_TRUE(mouse->Read(state));
    // The movements add up: 3 + 2 across and -4 + 1 down.
    EXPECT_EQ(state.x, 5);
    EXPECT_EQ(state.y, -3);
    // A wheel notch counts 120, as on Windows, so two notches back give -240.
    EXPECT_EQ(state.wheel, -240);
    EXPECT_FALSE(state.IsButtonDown(0));
    // SDL numbers the buttons left 1, middle 2, right 3; the state has left 0, right 1, middle 2.
    EXPECT_TRUE(state.IsButtonDown(1));
    EXPECT_TRUE(state.IsButtonDown(2));
    EXPECT_FALSE(state.IsButtonDown(8));
    EXPECT_FALSE(state.IsButtonDown(-1));

    // The event still names the middle button, so the right one stays down.
    button.type = SDL_MOUSEBUTTONUP;
    Push(button);
    ASSERT_TRUE(mouse->Read(state));
    // Movement and wheel start again from zero after each read, while buttons keep their state
    // until they are let go.
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.wheel, 0);
    EXPECT_TRUE(state.IsButtonDown(1));
    EXPECT_FALSE(state.IsButtonDown(2));
}

TEST(JoystickDevice, AxesOnTheGameScale) {
    EXPECT_EQ(platform::JoystickDevice::ScaleAxis(0), 0);
    // Both ends must reach 1000 although the negative side is one longer. Dividing 32767 by 32768
    // would give 999.97, which cuts down to 999.
    EXPECT_EQ(platform::JoystickDevice::ScaleAxis(32767), 1000);
    EXPECT_EQ(platform::JoystickDevice::ScaleAxis(-32768), -1000);
    EXPECT_EQ(platform::JoystickDevice::ScaleAxis(3277), 100);
    EXPECT_EQ(platform::JoystickDevice::ScaleAxis(-3277), -100);
}

TEST(JoystickDevice, ReadsTheFirstJoystick) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // Two axes and 40 buttons, more than the state holds, so that button 35 exists in SDL and can
    // still be shown to be left out.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 40, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    if (!SDL_JoystickIsVirtual(0)) GTEST_SKIP() << "a real joystick comes first";

    TestWindow window;
    {
        // The block ends the device's life before the joystick is detached below.
        auto device = platform::JoystickDevice::OpenFirst(window);
        ASSERT_TRUE(device);
        // A second handle for setting values. SDL counts the opens, so closing this one leaves the
        // device's own open.
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        ASSERT_TRUE(joystick);
        platform::JoystickState state;
        EXPECT_FALSE(device->Read(state)) << "not acquired";
        ASSERT_TRUE(device->Acquire());
        ASSERT_TRUE(device->Read(state));
        EXPECT_EQ(state.x, 0);
        EXPECT_EQ(state.y, 0);

        // SDL applies values set on a virtual joystick at its next update, so Read has to bring
        // that update about.
        SDL_JoystickSetVirtualAxis(joystick, 0, -32768);
        SDL_JoystickSetVirtualAxis(joystick, 1, 32767);
        SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
        SDL_JoystickSetVirtualButton(joystick, 31, SDL_PRESSED);
        SDL_JoystickSetVirtualButton(joystick, 35, SDL_PRESSED);
        ASSERT_TRUE(device->Read(state));
        EXPECT_EQ(state.x, -1000);
        EXPECT_EQ(state.y, 1000);
        EXPECT_TRUE(state.IsButtonDown(0));
        EXPECT_FALSE(state.IsButtonDown(1));
        EXPECT_TRUE(state.IsButtonDown(31));
        EXPECT_FALSE(state.IsButtonDown(35)) << "only 32 buttons";
        EXPECT_FALSE(state.IsButtonDown(600));
        EXPECT_FALSE(state.IsButtonDown(-1));

        // The ends are swapped so that each axis is seen at both.
        SDL_JoystickSetVirtualAxis(joystick, 0, 32767);
        SDL_JoystickSetVirtualAxis(joystick, 1, -32768);
        ASSERT_TRUE(device->Read(state));
        EXPECT_EQ(state.x, 1000);
        EXPECT_EQ(state.y, -1000);
        SDL_JoystickClose(joystick);
    }
    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(platform::JoystickDevice::OpenFirst(window)) << "no joystick left";
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
