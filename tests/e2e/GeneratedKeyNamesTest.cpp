// The key names of the generated data set, read the way the key-binding page reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/Files.h"

namespace {

// The result keeps whatever line end GetKeyName leaves in the buffer; the checks below expect it.
std::u16string KeyName(uint16_t code) {
    char16_t buffer[100];
    Input::GetKeyName(code, buffer, 100);
    return buffer;
}

TEST(GeneratedKeyNamesTest, EveryBindableKeyAndTheJoystickButtonsHaveANameLine) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadFile(std::string(QM_GAME_DIR) + "/data/config/unistring.ini", bytes));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    // Walks the 16-bit units after the two-byte mark. Starting at the second unit, offset 4, keeps
    // the look back at i - 2 off the mark.
    for (size_t i = 4; i + 1 < bytes.size(); i += 2) {
        bool lineFeed = bytes[i] == '\n' && bytes[i + 1] == 0;
        EXPECT_TRUE(!lineFeed || (bytes[i - 2] == '\r' && bytes[i - 1] == 0)) << "bare line feed at " << i;
    }

    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(QM_GAME_DIR);
    int named = 0;
    for (int code = 0; code < 256; ++code) {
        char text[8];
        // Two hex digits and a space, so code 13 becomes "0d ".
        std::snprintf(text, sizeof text, "%02x ", code);
        uint16_t parsed = 0;
        // Codes the parser refuses are not bindable and need no name; named counts the rest.
        if (!Input::ParseKeyCode(parsed, text)) continue;
        std::u16string name = KeyName(parsed);
        // Carriage return and line feed take two characters, so a longer string has a real name
        // before them.
        EXPECT_GT(name.size(), 2u) << std::hex << code;
        EXPECT_TRUE(name.ends_with(u"\r\n") && name != u"---") << std::hex << code;
        ++named;
    }
    EXPECT_EQ(named, 100);
    EXPECT_EQ(KeyName(0x0D), u"=\r\n");
    EXPECT_EQ(KeyName(kNoKey), u"None\r\n");
    char16_t button[100];
    // Button indexes count from zero while names count from one: index 11 reads "Button 12", with
    // no line end.
    Input::GetJoyButtonName(11, button, 100);
    EXPECT_EQ(std::u16string(button), u"Button 12");
    std::filesystem::current_path(previous);
}

}  // namespace
