#include "engine/UnicodeIni.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

// The bytes of a UTF-16 little-endian file holding these units.
std::string Utf16Bytes(const std::u16string& units) {
    std::string bytes;
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) out += unit < 0x80 ? static_cast<char>(unit) : '?';
    return out;
}

const std::u16string kLongValue(252, u'q');

std::u16string Strings() {
    return u"\xFEFF"
           u"A=before the section\r\n"
           u"[S]\r\n"
           u"A = x\r\n"
           u"B==y\r\n"
           u"C z\r\n"
           u"D=\r\n"
           u"H=a\nb\r\n"
           u" E=v\r\n"
           u"Low=lower\r\n"
           u"\x014C" u"ock=low byte\r\n"
           u"L=" + kLongValue + std::u16string(46, u'r') + u"\r\n"
           u"After=ok\r\n"
           u"Dup=first\r\n"
           u"Dup=second\r\n"
           u"[T]\r\n"
           u"AB=1\r\n"
           u"G=t\r\n"
           u"[S]\r\n"
           u"Z=second block\r\n"
           u" [U]\r\n"
           u"I=indented section\r\n"
           u"[Open\r\n"
           u"O=open\r\n"
           u"[Last]\r\n"
           u"F=";
}

class UnicodeIniTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string file = temp.Write("unistring.ini", Utf16Bytes(Strings()));

    std::u16string Get(const char* section, const char* key, const std::u16string& def = u"def", int size = 255) {
        return GetUnicodeProfileString(section, key, def, file, size);
    }
};

TEST_F(UnicodeIniTest, FindsValuesByTheRulesOfTheFile) {
    struct Case {
        const char* section;
        const char* key;
        std::u16string expected;
    };
    const Case cases[] = {
        {"S", "A", u"x\r\n"},            // blanks and one "=" skipped, CR LF kept
        {"S", "B", u"=y\r\n"},           // only one "=" is skipped
        {"S", "C", u"z\r\n"},            // no "=" at all
        {"S", "D", u"\r\n"},
        {"S", "H", u"a\nb\r\n"},         // a lone LF ends no line
        {"S", "E", u"def"},              // a key after a blank is not recognised
        {"S", "low", u"def"},            // names are compared exactly
        {"S", "Lock", u"low byte\r\n"},  // by the low byte of each unit
        {"S", "L", kLongValue},          // a long line keeps its first 254 units
        {"S", "After", u"ok\r\n"},       // and the line after it is read whole
        {"S", "Dup", u"first\r\n"},
        {"S", "G", u"def"},              // in another section
        {"S", "Z", u"def"},              // a second block of the section is not searched
        {"s", "A", u"def"},
        {"T", "A", u"def"},              // "AB" is not "A"
        {"T", "AB", u"1\r\n"},
        {"U", "I", u"def"},              // a section after a blank is not recognised
        {"Open", "O", u"open\r\n"},      // a section without "]"
        {"Last", "F", u""},              // the last line without a line end
        {"Missing", "A", u"def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key << " gave " << Narrow(Get(c.section, c.key));
}

TEST_F(UnicodeIniTest, FilesWithoutAByteOrderMarkHoldNoValues) {
    std::u16string body = u"[S]\r\nA=x\r\n";
    const std::string files[] = {
        temp.Write("ansi.ini", "[S]\r\nA=x\r\n"),
        temp.Write("nobom.ini", Utf16Bytes(body)),
        temp.Write("bigendian.ini", "\xFE\xFF" + Utf16Bytes(body)),
        temp.Write("empty.ini", ""),
        temp / "missing.ini",
    };
    for (const std::string& path : files)
        EXPECT_EQ(GetUnicodeProfileString("S", "A", u"def", path, 255), u"def") << path;
    std::string good = temp.Write("good.ini", Utf16Bytes(u"\xFEFF" + body));
    EXPECT_EQ(GetUnicodeProfileString("S", "A", u"def", good, 255), u"x\r\n");
    // A section line ended by a lone LF swallows the key line after it.
    std::string lone = temp.Write("lone.ini", Utf16Bytes(u"\xFEFF[S]\nA=x\r\n"));
    EXPECT_EQ(GetUnicodeProfileString("S", "A", u"def", lone, 255), u"def");
}

TEST_F(UnicodeIniTest, CopiesOnlyWhatFitsTheBuffer) {
    // "z\r\n" is 3 units.
    char16_t out[8] = u"zz";
    EXPECT_EQ(GetUnicodeProfileString("S", "C", u"---", out, 4, file.c_str()), 3);
    EXPECT_EQ(std::u16string(out), u"z\r\n");

    std::u16string prefilled = u"zz";
    std::copy(prefilled.begin(), prefilled.end() + 1, out);
    EXPECT_EQ(GetUnicodeProfileString("S", "C", u"---", out, 3, file.c_str()), 2);  // neither fits
    EXPECT_EQ(std::u16string(out), u"zz");
    EXPECT_EQ(GetUnicodeProfileString("S", "C", u"d", out, 3, file.c_str()), 1);
    EXPECT_EQ(std::u16string(out), u"d");
    EXPECT_EQ(GetUnicodeProfileString("S", "Missing", u"dd", out, 2, file.c_str()), 1);  // "d" stays
    EXPECT_EQ(GetUnicodeProfileString("S", "Missing", u"d", out, 2, file.c_str()), 1);

    // An unchanged buffer without a zero is counted only within its size; size 0 copies nothing.
    char16_t full[3] = {u'a', u'b', u'c'};
    EXPECT_EQ(GetUnicodeProfileString("S", "C", u"---", full, 3, file.c_str()), 3);
    EXPECT_EQ(GetUnicodeProfileString("S", "C", u"", full, 0, file.c_str()), 0);
    EXPECT_EQ(full[0], u'a');
}

}  // namespace
