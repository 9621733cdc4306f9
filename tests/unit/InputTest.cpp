/*
 * Exercises typed words, key and button names, joystick thresholds and the life of the input
 * devices. Typed characters collect in the global g_TypedKeys, which the word tests refill before
 * each run. The name tests work inside a temporary current directory, because the key name file is
 * found relative to it. The device tests open a null video window, either with a script that can
 * supply a joystick or without one, so that reads follow the window's focus.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/InputScript.h"
#include "platform/NullVideo.h"

namespace {

namespace fs = std::filesystem;

// The cast keeps a char with its high bit set from being sign-extended into a larger key value.
void Type(const std::string& keys) {
    for (char key : keys) Input::PushTypedChar(static_cast<uint8_t>(key));
}

// A reset buffer holds the character '0' in every place, not null bytes. The parentheses matter:
// braces would pick the constructor that takes a list of characters.
const std::string kFresh(kTypedKeyCount, '0');

std::string Buffer() { return std::string(g_TypedKeys.begin(), g_TypedKeys.end()); }

class TypedWords : public ::testing::Test {
protected:
    void SetUp() override {
        g_TypedKeys.fill('0');
    }
};

TEST_F(TypedWords, AWordMatchesOnlyAsTheLatestPressesAndResetsTheBuffer) {
    EXPECT_FALSE(Input::CheckTypedWord("WINGAME"));
    Type("WINGAME");
    EXPECT_TRUE(Input::CheckTypedWord("WINGAME"));
    EXPECT_EQ(Buffer(), kFresh);
    Type("WINGAME");
    EXPECT_TRUE(Input::CheckTypedWord("WINGAME")) << "again right after";

    // Only the end of the buffer is compared, so the extra W in front does no harm. After WINGAMEX
    // the last seven characters are INGAMEX, and the word is not found.
    Type("WWINGAME");  // auto-repeat of the first letter
    EXPECT_TRUE(Input::CheckTypedWord("WINGAME"));
    Type("WINGAMEX");
    EXPECT_FALSE(Input::CheckTypedWord("WINGAME"));
    EXPECT_FALSE(Input::CheckTypedWord("wingamex")) << "case counts";

    Type("WIN");
    // Shift takes a place of its own and splits the word: the buffer ends in WIN, 0x10, GAME.
    Input::PushTypedChar(0x10);  // Shift
    Type("GAME");
    EXPECT_FALSE(Input::CheckTypedWord("WINGAME"));
    EXPECT_NE(Buffer(), kFresh) << "no match, no reset";
}

TEST_F(TypedWords, KeysWithoutACodeAreNotPushedAndTheBufferKeepsThirty) {
    Type("MOVEON");
    Input::PushTypedChar(0x100);  // low byte 0: no key
    Input::PushTypedChar(0);
    Type("WARD");
    // The two pushes in between took no place in the buffer, so the halves join into one word.
    EXPECT_TRUE(Input::CheckTypedWord("MOVEONWARD"));

    Input::PushTypedChar(0x1C5);  // only the low byte counts
    EXPECT_EQ(g_TypedKeys.back(), static_cast<char>(0xC5));

    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    // Thirty-one characters go in, so the '#' drops out at the front and the other thirty fill the
    // buffer exactly.
    Type("#" + thirty);
    EXPECT_EQ(Buffer(), thirty);
    EXPECT_FALSE(Input::CheckTypedWord(("#" + thirty).c_str())) << "longer than the buffer";
    EXPECT_FALSE(Input::CheckTypedWord(""));
    EXPECT_FALSE(Input::CheckTypedWord(nullptr));
    EXPECT_EQ(Buffer(), thirty);
    EXPECT_TRUE(Input::CheckTypedWord(thirty.c_str()));
}

TEST(KeyNames, KeyCodesParseFromTheirHexTextForBindableKeysOnly) {
    struct Case {
        const char* text;
        bool parsed;
        uint16_t code = 0;
    };
    // The accepted form is two hex digits and exactly one space, so "1c" and "1c  " both fail.
    // Texts such as "46 " and "ff " have the right form but name codes that cannot be bound.
    for (Case c : {Case{"1c ", true, 0x1C}, Case{"1C ", true, 0x1C}, Case{"c8 ", true, 0xC8}, Case{"D3 ", true, 0xD3},
                   Case{"02 ", true, 0x02}, Case{"46 ", false}, Case{"01 ", false}, Case{"54 ", false},
                   Case{"55 ", false}, Case{"56 ", false}, Case{"ff ", false}, Case{"1c", false}, Case{"1c  ", false},
                   Case{"", false}}) {
        // The preset value shows that a refused text leaves the caller's code untouched.
        uint16_t code = 0x1234;
        EXPECT_EQ(Input::ParseKeyCode(code, c.text), c.parsed) << c.text;
        EXPECT_EQ(code, c.parsed ? c.code : 0x1234) << c.text;
    }
}

TEST(KeyNames, JoystickButtonsParseAsSixteenBitNumbers) {
    struct Case {
        const char* text;
        uint16_t button;
    };
    // The text is decimal, unlike the key codes, and reading stops at the first character that
    // does not fit: "3.7" gives 3. The number is held to the signed 16-bit range and then stored
    // unsigned, so -70000 becomes -32768, which is 0x8000, and -1 becomes 0xFFFF.
    for (Case c : {Case{"00 ", 0}, Case{"12 ", 12}, Case{"31", 31}, Case{"3.7", 3}, Case{"-1", 0xFFFF},
                   Case{"99999999999999999999", 0x7FFF}, Case{"-70000", 0x8000}, Case{"abc", 0}, Case{nullptr, 0}}) {
        uint16_t button = 0x4444;
        // Null and text without a number still count as success and give button 0.
        EXPECT_TRUE(Input::ParseJoyButton(button, c.text));
        EXPECT_EQ(button, c.button) << (c.text ? c.text : "null");
    }
}

TEST(KeyNames, PointInRectIsStrict) {
    EXPECT_TRUE(Input::PointInRect(0, 0, 10, 10, 5, 5));
    EXPECT_TRUE(Input::PointInRect(0, 0, 10, 10, 1, 9));
    // Points on an edge are outside: with edges at 0 and 10, only 1 to 9 are inside.
    for (auto [x, y] : {std::pair{0, 5}, {10, 5}, {5, 0}, {5, 10}, {-1, 5}, {11, 5}})
        EXPECT_FALSE(Input::PointInRect(0, 0, 10, 10, x, y)) << x << "," << y;
}

// A game folder holding "data\config\unistring.ini" with a few key names.
class KeyNameFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the Xs, so this must be a writable array.
        char pattern[] = "/tmp/qm-keynames-XXXXXX";
        root_ = mkdtemp(pattern);
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        // Leave the folder before deleting it; otherwise the process would stand in a directory
        // that is gone, and the next SetUp could not read its current path.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // Writes UTF-16 with the low byte of each unit first, so the leading U+FEFF goes out as the
    // bytes FF FE.
    void WriteNames(const std::u16string& lines) {
        fs::create_directories(root_ / "Data/Config");
        std::u16string text = u"\uFEFF[KeyName]\r\n" + lines;
        std::ofstream out(root_ / "Data/Config/unistring.ini", std::ios::binary);
        for (char16_t unit : text) out << static_cast<char>(unit & 0xFF) << static_cast<char>(unit >> 8);
    }

    static std::u16string KeyName(uint16_t code, int size = 100) {
        // The '#' filling makes a missing terminator visible: the result would then be the whole
        // buffer, filling included.
        std::u16string buffer(static_cast<size_t>(size), u'#');
        Input::GetKeyName(code, buffer.data(), size);
        return buffer.substr(0, buffer.find(u'\0'));
    }
    static std::u16string JoyButtonName(uint16_t button, int size = 100) {
        std::u16string buffer(static_cast<size_t>(size), u'#');
        Input::GetJoyButtonName(button, buffer.data(), size);
        EXPECT_NE(buffer.find(u'\0'), std::u16string::npos) << "always terminated";
        return buffer.substr(0, buffer.find(u'\0'));
    }

    fs::path root_, previous_;
};

TEST_F(KeyNameFile, KeyNamesComeFromTheFileWithTheirLineEnd) {
    WriteNames(u"DIK_SPACE=Leertaste\r\nDIK_NONE=Keine\r\nDIK_EQUALS==\r\nDIK_JOYBUTTON=Knopf\r\n");
    EXPECT_EQ(KeyName(0x39), u"Leertaste\r\n");
    // Only the first '=' of the line separates key and value; the second one is the value.
    EXPECT_EQ(KeyName(0x0D), u"=\r\n");
    EXPECT_EQ(KeyName(kNoKey), u"Keine\r\n");
    EXPECT_EQ(KeyName(0x1C), u"---") << "missing from the file";
    EXPECT_EQ(KeyName(0x46), u"") << "not bindable";
    EXPECT_EQ(KeyName(600), u"");
    EXPECT_EQ(KeyName(0x1C, 3), u"") << "\"---\" needs four units";

    // Buttons count from 0 but their names from 1. The line end that key names keep is dropped
    // here before the number is added.
    EXPECT_EQ(JoyButtonName(0), u"Knopf 1");
    EXPECT_EQ(JoyButtonName(11), u"Knopf 12");
    EXPECT_EQ(JoyButtonName(599), u"Knopf 600");
    EXPECT_EQ(JoyButtonName(kNoKey), u"Keine\r\n");
    // Eight units hold seven characters and the terminator, so "Knopf 12" loses its last digit.
    EXPECT_EQ(JoyButtonName(11, 8), u"Knopf 1") << "cut to the buffer";
}

TEST_F(KeyNameFile, WithoutTheFileEveryNameIsTheDefault) {
    EXPECT_EQ(KeyName(0x39), u"---");
    // The default replaces the word only; the number is still added.
    EXPECT_EQ(JoyButtonName(4), u"--- 5");
}

TEST_F(KeyNameFile, NegativeJoystickThresholdsKeepTheStartValue) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // it is read back.
    std::ofstream("Controls.ini") << "[CONTROLS]\r\nJoyPlusX=150\r\nJoyMinusX=-5\r\nJoyMinusY=0\r\n";
    // A value other than 100 beforehand proves that the call itself sets the start value when the
    // key is missing.
    g_JoyPlusY = 7;
    Input::ReadJoyThresholds("Controls.ini");
    EXPECT_EQ(g_JoyPlusX, 150);
    EXPECT_EQ(g_JoyMinusX, 100);
    EXPECT_EQ(g_JoyPlusY, 100) << "missing";
    EXPECT_EQ(g_JoyMinusY, 0);
    Input::ReadJoyThresholds("Missing.ini");
    // A missing file also puts the values back to 100, so neither the 150 nor the 0 read before
    // lingers.
    EXPECT_EQ(g_JoyPlusX, 100);
    EXPECT_EQ(g_JoyMinusY, 100);
}

TEST(InputDevicesSetUp, TheJoystickIsOptionalAndEveryDeviceIsFreed) {
    auto control = std::make_shared<platform::NullVideoControl>();
    auto window = platform::MakeNullVideoSystem(control)->CreateMainWindow("test", false, 800, 600);
    ASSERT_TRUE(window);
    EXPECT_EQ(Input::InitDirectInput(nullptr), E_FAIL);

    auto script = std::make_shared<platform::InputScript>();
    platform::SetInputScript(script);
    ASSERT_EQ(Input::InitDirectInput(window.get()), S_OK);
    EXPECT_TRUE(g_pKeyboard && g_pMouse);
    EXPECT_FALSE(g_pJoystick);
    Input::FreeDirectInput();

    // The joystick is looked for when the devices are created, so they were freed above and are
    // now made anew.
    script->joystickAttached = true;
    ASSERT_EQ(g_Input.InitDirectInput(window.get()), S_OK);
    ASSERT_TRUE(g_pJoystick);
    EXPECT_EQ(g_Input.AcquireDevices(window.get(), true), S_OK);
    g_Input.AcquireDevices(window.get(), false);

    g_Input.FreeDirectInput();
    EXPECT_FALSE(g_pKeyboard || g_pMouse || g_pJoystick);
    // A script left in place would feed the next test's keyboard whatever the focus, and its
    // failed reads could not happen.
    platform::SetInputScript(nullptr);
}


TEST(ReadDevice, AFailedReadCountsAsNothingAndAcquiresTheDeviceForTheNextRead) {
    auto control = std::make_shared<platform::NullVideoControl>();
    auto window = platform::MakeNullVideoSystem(control)->CreateMainWindow("test", false, 800, 600);
    ASSERT_TRUE(window);
    auto keyboard = platform::KeyboardDevice::Create(*window);
    ASSERT_TRUE(keyboard);
    platform::KeyboardState state;
    // A key marked as down beforehand shows that a failed read clears the state and leaves no
    // stale press.
    state.keys[0x39] = 0x80;
    EXPECT_FALSE(ReadDevice(*keyboard, state)) << "never acquired";
    EXPECT_FALSE(state.AnyDown());
    EXPECT_TRUE(ReadDevice(*keyboard, state));

    // Without the focus it cannot be acquired; with the focus back, one read fails and the next works.
    control->windowHasFocus = false;
    EXPECT_FALSE(ReadDevice(*keyboard, state));
    control->windowHasFocus = true;
    // The acquire in the read before failed too, so this read still finds the device lost; it
    // acquires it for the one after.
    EXPECT_FALSE(ReadDevice(*keyboard, state));
    EXPECT_TRUE(ReadDevice(*keyboard, state));
}

}  // namespace
