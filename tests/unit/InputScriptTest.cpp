/*
 * Checks that input devices made while a shared script is installed take their state from that
 * script. The fixture installs it before each test and removes it afterwards; the tests change the
 * script in place, then read through the devices. Their window reports no focus, so a read that
 * succeeds cannot have depended on it.
 */
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/InputScript.h"

namespace {

class NoFocusWindow : public platform::Window {
public:
    void Show() override {}
    bool HasInputFocus() const override { return false; }
    bool IsMinimised() const override { return false; }
    uint32_t Id() const override { return 0; }
    void SetIcon(int, int, const uint32_t*) override {}
};

class InputScripts : public ::testing::Test {
protected:
    void SetUp() override { platform::SetInputScript(script); }
    // The script is set for the whole platform layer, so left in place it would feed the devices
    // of later tests.
    void TearDown() override { platform::SetInputScript(nullptr); }
    std::shared_ptr<platform::InputScript> script = std::make_shared<platform::InputScript>();
    NoFocusWindow window;
};

TEST_F(InputScripts, DevicesReadTheScriptWhetherOrNotTheyHoldTheFocus) {
    auto keyboard = platform::KeyboardDevice::Create(window);
    auto mouse = platform::MouseDevice::Create(window);
    ASSERT_TRUE(keyboard && mouse);
    script->keyboard.keys[0xCB] = 0x80;
    script->mouse.x = 7;
    script->mouse.buttons[1] = 0x80;
    platform::KeyboardState keys;
    ASSERT_TRUE(keyboard->Read(keys));
    EXPECT_TRUE(keys.IsDown(0xCB));
    platform::MouseState state;
    ASSERT_TRUE(mouse->Read(state));
    EXPECT_EQ(state.x, 7);
    EXPECT_TRUE(state.IsButtonDown(1));
    // The movement is taken by the read; the buttons stay.
    ASSERT_TRUE(mouse->Read(state));
    EXPECT_EQ(state.x, 0);
    EXPECT_TRUE(state.IsButtonDown(1));
}

TEST_F(InputScripts, AJoystickOpensOnlyWhenTheScriptHasOneAttached) {
    // No joystick is attached by default. Setting the flag on the installed script is enough for
    // the next call, because the script is shared and not copied.
    EXPECT_FALSE(platform::JoystickDevice::OpenFirst(window));
    script->joystickAttached = true;
    script->joystick.x = -300;
    auto joystick = platform::JoystickDevice::OpenFirst(window);
    ASSERT_TRUE(joystick);
    platform::JoystickState state;
    ASSERT_TRUE(joystick->Read(state));
    EXPECT_EQ(state.x, -300);
}

}  // namespace
