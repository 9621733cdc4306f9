// The key-binding page: "Controls.ini" read, written and reset, damaged files included, and keys
// bound through the keyboard with the conflicts between rows.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/Input.h"
#include "platform/IniFile.h"

namespace {

// The rows of the page follow the order of these entries, so Up is row 0, Map 7, AltUp 8,
// JoyDigLeft 16 and JoyESC 20. Codes are decimal here: 200 is 0xC8, the Up arrow. The comment line
// and the CRLF ends matter to the test that compares the saved file byte for byte.
constexpr const char* kShipped =
    "; the player's bindings\r\n[CONTROLS]\r\nUp=200\r\nDown=208\r\nLeft=203\r\nRight=205\r\nDigLeft=44\r\n"
    "DigRight=45\r\nUseItem=57\r\nMap=50\r\nAltUp=72\r\nAltDown=80\r\nAltLeft=75\r\nAltRight=77\r\nAltDigLeft=44\r\n"
    "AltDigRight=45\r\nAltUseItem=57\r\nAltMap=37\r\nJoyDigLeft=0\r\nJoyDigRight=1\r\nJoyUseItem=2\r\nJoyMap=3\r\n"
    "JoyESC=4\r\nJoyPlusX=100\r\nJoyMinusX=100\r\nJoyPlusY=100\r\nJoyMinusY=100\r\n";

// Changes the first match only. When nothing matches the text comes back unchanged, so a misspelt
// pattern would quietly test the shipped file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ControlButtonsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        g_SettingsFolder = temp / "settings/";
        std::filesystem::create_directories(g_SettingsFolder);
    }
    void TearDown() override {
        // The page goes first, since it was created on top of what the base fixture set up.
        page.Release();
        g_Input.FreeDirectInput();
        MenuFixture::TearDown();
    }
    void WriteControls(const std::string& text) { temp.Write("settings/Controls.ini", text); }
    std::string Controls() const { return ReadFile(ControlsIni()); }
    void Create() {
        font.Load("data\\menu\\fonts\\highscorefont.dds", "data\\menu\\fonts\\highscorefont.ufpt");
        page.Create(&font);
    }
    // A click on the row's key.
    void Arm(int row) {
        // The places come from the same file and keys as the page's layout, so a moved button is
        // still hit. The offsets lead from its corner to a point inside.
        int x = platform::IniGetInt(kBindingPlacements[row], "Xpos", 600, "Data\\Config\\MenuButtons.ini") + 128;
        int y = platform::IniGetInt(kBindingPlacements[row], "Ypos", 600, "Data\\Config\\MenuButtons.ini") + 120;
        // The press is reported first and the release completes the click.
        page.HitTest(x, y, true);
        page.OnMouseUp(x, y);
    }
    // The key (by its DirectInput code) held while the page looks for it, then let go.
    void Press(uint8_t code) {
        // The key is cleared again afterwards, or the next capture would find it still held.
        ScriptedInput().keyboard.keys[code] = 0x80;
        page.CaptureKey();
        ScriptedInput().keyboard.keys[code] = 0;
    }
    // Asks the same function as the page, so the tests don't depend on the wording of key names.
    std::u16string KeyName(uint16_t code) {
        char16_t buffer[100];
        Input::GetKeyName(code, buffer, 100);
        return buffer;
    }

    // Declared before the page, which is given its address, so it is destroyed after it.
    BitmapFont font;
    ControlButtons page;
};

TEST_F(ControlButtonsTest, TheFileRoundTripsAndDamagedEntriesReadAsTheirDefaults) {
    struct Case {
        const char* name;
        std::string file;
        int row;
        uint16_t code;
        // Some begin with a line end so that "Map=50" can't match inside another entry's name.
        std::string saved;  // a line the file holds after saving
    };
    for (const Case& c : {
             Case{"no file", "", 0, 200, "[CONTROLS]\r\nUp=200\r\n"},
             Case{"missing key", Replace(kShipped, "JoyMap=3\r\n", ""), 19, 3, "JoyMap=3\r\n"},
             Case{"unbound", Replace(kShipped, "Up=200", "Up=-1"), 0, kNoKey, "\r\nUp=-1\r\n"},
             Case{"empty value", Replace(kShipped, "Map=50", "Map="), 7, 50, "\r\nMap=50\r\n"},
             Case{"other spelling", Replace(kShipped, "[CONTROLS]", "[Controls]"), 1, 208, "[Controls]\r\n"},
         }) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before; an empty text then leaves no file at all.
        std::filesystem::remove(ControlsIni());
        if (!c.file.empty()) WriteControls(c.file);
        page.Load();
        EXPECT_EQ(page.codes[c.row], c.code);
        page.Save();
        EXPECT_NE(Controls().find(c.saved), std::string::npos) << Controls();
        EXPECT_EQ(Controls().find("600"), std::string::npos);
    }
    // The shipped file comes back byte for byte, comments and thresholds kept.
    WriteControls(kShipped);
    page.Load();
    page.Save();
    // Saving has to change values in place: a file written anew would lose the comment line and
    // the Joy thresholds, which have no row on the page.
    EXPECT_EQ(Controls(), kShipped);
}

TEST_F(ControlButtonsTest, AJoystickButtonOutsideTheJoysticksShowsAsUnbound) {
    WriteControls(Replace(kShipped, "JoyESC=4", "JoyESC=600"));
    Create();
    char16_t unbound[100];
    Input::GetJoyButtonName(kNoKey, unbound, 100);
    // Compared with the name of no key, since 600 is beyond the joystick's buttons.
    EXPECT_EQ(page.names[20], unbound);
    char16_t first[100];
    // Button 0 is a real button, so zero must not be shown as unbound.
    Input::GetJoyButtonName(0, first, 100);
    EXPECT_EQ(page.names[16], first);
}

TEST_F(ControlButtonsTest, ResetChangesThePageOnlyUntilItIsConfirmed) {
    // 17 is W, a value that differs from the default and so shows which of the two the page holds.
    std::string mine = Replace(kShipped, "Up=200", "Up=17");
    WriteControls(mine);
    Create();
    page.ResetToDefault();
    EXPECT_EQ(page.codes[0], 200);
    EXPECT_EQ(Controls(), mine) << "nothing written yet";
    page.Load();  // Cancel
    EXPECT_EQ(page.codes[0], 17);
    page.ResetToDefault();
    page.Save();  // OK
    EXPECT_EQ(Controls(), kShipped);
}

TEST_F(ControlButtonsTest, AnArmedRowTakesTheNextBindableKeyAndOtherRowsGiveItUp) {
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
    // Capturing reads the keyboard device, which gives nothing until it is acquired.
    Input::AcquireDevices(g_hWnd, true);
    struct Case {
        const char* name;
        int row;
        uint8_t code;  // the key pressed
        std::vector<std::pair<int, uint16_t>> after;  // rows and their codes afterwards
    };
    // Up and Down can't share a key, nor can digging left and digging right, in either set of
    // bindings. Up and DigLeft can, so rows 4 and 12 keep Z in the second case. In the third both
    // lose it to DigRight, while AltDigRight keeps its own 45.
    for (const Case& c : {
             Case{"Up takes Down's key", 0, 208, {{1, kNoKey}}},
             Case{"Up and DigLeft share Z", 0, 44, {{4, 44}, {12, 44}}},
             Case{"DigRight takes Z", 5, 44, {{4, kNoKey}, {12, kNoKey}, {13, 45}}},
             Case{"a keypad key", 8, 0x4C, {}},
         }) {
        SCOPED_TRACE(c.name);
        WriteControls(kShipped);
        Create();
        Arm(c.row);
        ASSERT_TRUE(page.capturing);
        Press(c.code);
        EXPECT_FALSE(page.capturing);
        EXPECT_EQ(page.codes[c.row], c.code);
        EXPECT_EQ(page.names[c.row], KeyName(c.code));
        for (auto [row, code] : c.after) EXPECT_EQ(page.codes[row], code) << "row " << row;
        // A row that lost its key must also show so, not only hold the empty code.
        if (!c.after.empty() && c.after[0].second == kNoKey) {
            EXPECT_EQ(page.names[c.after[0].first], KeyName(kNoKey));
        }
        EXPECT_EQ(Controls(), kShipped) << "bound on the page only";
        page.Release();
    }

    // Esc is no binding: the row stays armed; a joystick row takes no key; a second click while
    // a row is armed arms nothing more.
    WriteControls(kShipped);
    Create();
    Arm(2);
    Press(0x01);  // Esc
    EXPECT_TRUE(page.capturing);
    EXPECT_EQ(page.codes[2], 203);
    Arm(3);
    Press(0x11);  // W
    // The click on row 3 was ignored, so W, code 17, goes to row 2, which was still waiting.
    EXPECT_EQ(page.codes[2], 17);
    EXPECT_EQ(page.codes[3], 205);
    Arm(16);
    Press(0x11);  // W
    EXPECT_TRUE(page.capturing);
    EXPECT_EQ(page.codes[16], 0);
}

}  // namespace
