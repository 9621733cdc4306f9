/*
 * Pins down how the ini functions read and write text, byte for byte where a file is changed. A
 * test writes a small file into a temporary folder, calls the read or write functions on its path,
 * and compares the returned value or the raw bytes left on disk. Section and key names match
 * without regard to case throughout. The fixture tests start from the same sample text, but each
 * gets a freshly written copy, so a write in one cannot affect another.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace {

// The write tests search this text for "  Width = 32 " and "Bare\r\n", so the first hit of each
// must stay the line in [Config]. Wrap holds 2^32 - 1, which comes back as -1 in a 32-bit int.
const char* const kConfig =
    "; settings\r\n"
    "Top=before any section\r\n"
    "[Config]\r\n"
    "  Width = 32 \r\n"
    "Neg=-1\r\n"
    "Wrap=4294967295\r\n"
    "Frac=3.5\r\n"
    "Text=abc\r\n"
    "Hex=0x10\r\n"
    "Plus=+7\r\n"
    "Empty=\r\n"
    "Spaced=  32 ; x\r\n"
    "Quoted=\"a b\"\r\n"
    "Single='x'\r\n"
    "Half=\"a\r\n"
    "Mixed=\"a'\r\n"
    "Long=abcdefg\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    "Bare\r\n"
    ";Hidden=1\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "Width=99\r\n";

class IniFileTest : public ::testing::Test {
protected:
    // Must stay declared before file: members are initialised in this order, and the file is
    // written into this folder.
    TempFolder temp;
    std::string file = temp.Write("Config.ini", kConfig);
};

TEST_F(IniFileTest, ReadsIntegersTheWayTheProfileFunctionsDo) {
    struct Case {
        const char* section;
        const char* key;
        int expected;
    };
    // A number is read up to the first character that does not fit: "3.5" gives 3, "0x10" gives 0
    // and "32 ; x" gives 32. Text without digits gives 0, while an empty value, a line without
    // '=', a commented line and a missing key give the default 5.
    const Case cases[] = {
        {"config", "WIDTH", 32}, {"Config", "Neg", -1},    {"Config", "Wrap", -1},   {"Config", "Frac", 3},
        {"Config", "Text", 0},   {"Config", "Hex", 0},     {"Config", "Plus", 7},    {"Config", "Spaced", 32},
        {"Config", "Empty", 5},  {"Config", "Missing", 5}, {"Config", "Top", 5},     {"Config", "Bare", 5},
        {"Config", "Hidden", 5}, {"OTHER", "width", 99},   {"Nowhere", "Width", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IniGetInt(c.section, c.key, 5, file), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(platform::IniGetInt("Config", "Width", 5, temp / "Missing.ini"), 5);
}

TEST_F(IniFileTest, ReadsStringsTheWayTheProfileFunctionsDo) {
    struct Case {
        const char* key;
        const char* expected;
    };
    // Quotes go only as a matching pair, so Half and Mixed keep theirs. An empty value counts as
    // found and gives "", unlike in the integer read, where it gives the default. Of two equal
    // keys the first wins. The default "dflt  " comes back without its trailing blanks.
    const Case cases[] = {
        {"width", "32"},     {"Spaced", "32 ; x"}, {"Quoted", "a b"},   {"Single", "x"},
        {"Half", "\"a"},     {"Mixed", "\"a'"},    {"Empty", ""},       {"DUP", "first"},
        {"Missing", "dflt"}, {"Top", "dflt"},      {"Hidden", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IniGetString("Config", c.key, "dflt  ", file), c.expected) << c.key;
}

TEST_F(IniFileTest, HonoursTheBufferSize) {
    char out[16] = "unchanged";
    // The size includes the terminator and the result does not: size 5 leaves room for "abcd" and
    // returns 4. Defaults are cut the same way, and a null default acts as an empty one.
    EXPECT_EQ(platform::IniGetString("Config", "Long", "", out, 5, file), 4);
    EXPECT_STREQ(out, "abcd");
    EXPECT_EQ(platform::IniGetString("Config", "Missing", "defaults", out, 4, file), 3);
    EXPECT_STREQ(out, "def");
    EXPECT_EQ(platform::IniGetString("Config", "Long", "", out, 1, file), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(platform::IniGetString("Config", "Missing", nullptr, out, 16, file), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(platform::IniGetString("Config", "Long", "", file, 3), "ab");
}

TEST_F(IniFileTest, ReplacesAKeyInPlaceAndKeepsEveryOtherByte) {
    ASSERT_TRUE(platform::IniWriteString("CONFIG", "width", "640", file));
    std::string expected = kConfig;
    // The 13 characters replaced are the whole line without its line end. The key keeps the
    // spelling of the file, not the "width" of the call, and the blanks around it and the value
    // go.
    expected.replace(expected.find("  Width = 32 "), 13, "Width=640");
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(platform::IniGetInt("Config", "Width", 0, file), 640);
}

TEST_F(IniFileTest, AddsANewKeyAfterTheLastKeyOfItsSection) {
    ASSERT_TRUE(platform::IniWriteString("config", "VSync", "1", file));
    std::string expected = kConfig;
    // Bare has no '=', so it does not count as a key: the new line goes after "dup=second" and
    // before Bare. The key is spelled as the caller gave it.
    expected.insert(expected.find("Bare\r\n"), "VSync=1\r\n");
    EXPECT_EQ(ReadBytes(file), expected);
    EXPECT_EQ(platform::IniGetInt("Config", "VSync", 0, file), 1);
}

TEST_F(IniFileTest, AppendsANewSection) {
    ASSERT_TRUE(platform::IniWriteString("CONTROLS", "Jump", "57", file));
    EXPECT_EQ(ReadBytes(file), std::string(kConfig) + "[CONTROLS]\r\nJump=57\r\n");
    EXPECT_EQ(platform::IniGetInt("controls", "jump", 0, file), 57);
}

TEST(IniFileWrite, KeepsTheLineEndsOfTheFile) {
    TempFolder temp;
    // The last line has no line end. Adding w must first close "y=2" with the LF used elsewhere in
    // the file, or both keys would share a line.
    std::string unix = temp.Write("unix.ini", "[A]\nx=1\n[B]\ny=2");
    ASSERT_TRUE(platform::IniWriteString("A", "z", "3", unix));
    ASSERT_TRUE(platform::IniWriteString("B", "w", "4", unix));
    ASSERT_TRUE(platform::IniWriteString("C", "v", "5", unix));
    EXPECT_EQ(ReadBytes(unix), "[A]\nx=1\nz=3\n[B]\ny=2\nw=4\n[C]\nv=5\n");

    // With no line end in the file to copy, CRLF is used, also to close the header line.
    std::string headerOnly = temp.Write("header.ini", "[S]");
    ASSERT_TRUE(platform::IniWriteString("S", "K", "V", headerOnly));
    EXPECT_EQ(ReadBytes(headerOnly), "[S]\r\nK=V\r\n");
}

TEST(IniFileRead, ACrBeforeTheEndOfTheFileEndsTheLastLine) {
    // A Config.ini that lost its final LF: the CR is no part of the value.
    TempFolder temp;
    std::string file = temp.Write("Config.ini", "[Config]\r\nRunStr=\r");
    EXPECT_EQ(platform::IniGetString("Config", "RunStr", "none", file), "");
    std::string packed = temp.Write("Packed.ini", "[Config]\r\nRunStr=packs\\a.qmp\r");
    EXPECT_EQ(platform::IniGetString("Config", "RunStr", "", packed), "packs\\a.qmp");

    // Written to, the file gets the LF back and the key its own line.
    ASSERT_TRUE(platform::IniWriteString("Config", "Depth", "32", file));
    EXPECT_EQ(ReadBytes(file), "[Config]\r\nRunStr=\r\nDepth=32\r\n");
    // Appending a section takes a different path from adding a key, but must complete the lone CR
    // in the same way.
    std::string other = temp.Write("Other.ini", "[Config]\r\nRunStr=\r");
    ASSERT_TRUE(platform::IniWriteString("Controls", "Up", "200", other));
    EXPECT_EQ(ReadBytes(other), "[Config]\r\nRunStr=\r\n[Controls]\r\nUp=200\r\n");
    EXPECT_EQ(platform::IniGetString("Config", "RunStr", "none", other), "");
}

TEST(IniFileWrite, CreatesAMissingFileButNotAMissingFolder) {
    TempFolder temp;
    ASSERT_TRUE(platform::IniWriteString("CONFIG", "Depth", "32", temp / "New.ini"));
    EXPECT_EQ(ReadBytes(temp / "New.ini"), "[CONFIG]\r\nDepth=32\r\n");
    EXPECT_FALSE(platform::IniWriteString("CONFIG", "Depth", "32", temp / "Missing/New.ini"));
    EXPECT_FALSE(std::filesystem::exists(temp / "Missing"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST(IniFileWrite, WritesTheFileThatExistsInAnotherCase) {
    TempFolder temp;
    temp.Write("Config.ini", "[CONFIG]\r\nDepth=16\r\n");
    EXPECT_EQ(platform::IniGetInt("CONFIG", "Depth", 0, temp / "config.ini"), 16);
    ASSERT_TRUE(platform::IniWriteString("CONFIG", "Depth", "32", temp / "config.ini"));
    // Needs a file system that tells case apart. The write must land in the existing Config.ini,
    // not create a second file beside it.
    EXPECT_FALSE(std::filesystem::exists(temp / "config.ini"));
    EXPECT_EQ(ReadBytes(temp / "Config.ini"), "[CONFIG]\r\nDepth=32\r\n");
    EXPECT_EQ(platform::IniGetInt("CONFIG", "Depth", 0, temp / "config.ini"), 32);
}

TEST(IniFileRead, SeesAChangeMadeByAnotherWriter) {
    TempFolder temp;
    std::string file = temp.Write("Layout.ini", "[L]\r\nX=1\r\n");
    EXPECT_EQ(platform::IniGetInt("L", "X", 0, file), 1);
    // Reads must follow the file on disk: an old value may not be served after a rewrite, nor
    // after the file is removed, when the default 0 applies.
    temp.Write("Layout.ini", "[L]\r\nX=22\r\n");
    EXPECT_EQ(platform::IniGetInt("L", "X", 0, file), 22);
    std::filesystem::remove(file);
    EXPECT_EQ(platform::IniGetInt("L", "X", 0, file), 0);
}

}  // namespace
