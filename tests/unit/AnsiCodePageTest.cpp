// Narrow texts widened with the ANSI code page, Windows-1252.
#include <gtest/gtest.h>

#include <string>

#include "platform/AnsiCodePage.h"

namespace {

// These samples take in both ends of the two ranges where Windows-1252 matches Latin-1. 0x7F and
// 0xA0 border the remapped block, so a table one byte too wide fails here.
TEST(AnsiCodePageTest, BytesOutside0x80To0x9FKeepTheirValue) {
    for (int byte : {0x00, 0x0A, 0x0D, 0x20, 0x41, 0x7F, 0xA0, 0xC4, 0xE9, 0xFF})
        EXPECT_EQ(platform::AnsiToUtf16(static_cast<unsigned char>(byte)), static_cast<char16_t>(byte)) << byte;
}

// Index i stands for byte 0x80 + i. The five bytes without a character (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) keep their value.
TEST(AnsiCodePageTest, Bytes0x80To0x9FFollowTheCodePage) {
    const char16_t expected[32] = {
        u'€', 0x0081, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x008D, u'Ž', 0x008F,
        0x0090, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x009D, u'ž', u'Ÿ',
    };
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(platform::AnsiToUtf16(static_cast<unsigned char>(0x80 + i)), expected[i]) << std::hex << 0x80 + i;
}

TEST(AnsiCodePageTest, WidensAWholeText) {
    EXPECT_EQ(platform::AnsiToUtf16("12\x80 \xE9t\xE9\x9C"), u"12€ été\u0153");
    EXPECT_EQ(platform::AnsiToUtf16(""), u"");
}

}  // namespace
