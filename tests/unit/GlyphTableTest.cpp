// Glyph tables (".ufpt") read from hand-made bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GlyphTable.h"

namespace {

// Header: magic, count, cell width, cell height, cells per row, two unused words.
std::vector<uint8_t> Header(uint16_t count, uint16_t cellWidth, uint16_t cellHeight, uint16_t cellsPerRow,
                            uint32_t magic = 0x463E) {
    // Multi-byte fields go in low byte first, so the default magic becomes 3E 46 00 00. Twelve
    // bytes carry values and four are filler, which makes the header 16 bytes long. The filler is
    // non-zero, so a successful parse shows that the reader accepts other values than the zeros
    // the encoder writes there.
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(magic),       static_cast<uint8_t>(magic >> 8),
                                  static_cast<uint8_t>(magic >> 16), static_cast<uint8_t>(magic >> 24),
                                  static_cast<uint8_t>(count),       static_cast<uint8_t>(count >> 8),
                                  static_cast<uint8_t>(cellWidth),   static_cast<uint8_t>(cellWidth >> 8),
                                  static_cast<uint8_t>(cellHeight),  static_cast<uint8_t>(cellHeight >> 8),
                                  static_cast<uint8_t>(cellsPerRow), static_cast<uint8_t>(cellsPerRow >> 8),
                                  0xAA,                              0xBB,
                                  0xCC,                              0xDD};
    return bytes;
}

// Appends six bytes, each value low byte first. The count in the header is not touched, so a test
// must pass the matching number to Header itself, or a wrong one on purpose.
void Record(std::vector<uint8_t>& bytes, uint16_t cell, uint16_t character, uint16_t advance) {
    for (uint16_t v : {cell, character, advance}) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
}

// A filled table to parse into: its single glyph shows whether a call replaced the old contents or
// left them alone.
GlyphTable Known() {
    GlyphTable table;
    table.cellWidth = 8;
    table.cellHeight = 9;
    table.cellsPerRow = 4;
    table.glyphs = {{7, u'x', 3}};
    return table;
}

void ExpectGlyphs(const GlyphTable& table, const std::vector<Glyph>& expected) {
    // A fatal assertion leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past a shorter list.
    ASSERT_EQ(table.glyphs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.glyphs[i].cell, expected[i].cell) << i;
        EXPECT_EQ(table.glyphs[i].character, expected[i].character) << i;
        EXPECT_EQ(table.glyphs[i].advance, expected[i].advance) << i;
    }
}

TEST(GlyphTableTest, ReadsTheHeaderAndTheRecordsInFileOrder) {
    // The cells are out of order and 'A' occurs twice, so sorting the records or merging equal
    // characters would fail here. The glyph from Known() must be gone as well.
    std::vector<uint8_t> bytes = Header(3, 32, 30, 16);
    Record(bytes, 17, u'A', 20);
    Record(bytes, 2, 0x0161, 11);  // š
    Record(bytes, 999, u'A', 9);
    GlyphTable table = Known();
    ASSERT_TRUE(ParseGlyphTable(bytes.data(), bytes.size(), table));
    EXPECT_EQ(table.cellWidth, 32);
    EXPECT_EQ(table.cellHeight, 30);
    EXPECT_EQ(table.cellsPerRow, 16);
    ExpectGlyphs(table, {{17, u'A', 20}, {2, 0x0161, 11}, {999, u'A', 9}});
}

TEST(GlyphTableTest, ACountPastTheDataGivesTheWholeRecordsOnly) {
    // The header promises 5 records, but 16 + 3 * 6 + 3 = 37 bytes are there: (37 - 16) / 6 gives
    // 3 whole ones.
    std::vector<uint8_t> bytes = Header(5, 16, 16, 8);
    Record(bytes, 0, u'a', 1);
    Record(bytes, 1, u'b', 2);
    Record(bytes, 2, u'c', 3);
    bytes.insert(bytes.end(), {3, 0, 'd'});  // half a record
    // An exact-size copy, so that a read past the data is caught by the address checker.
    std::vector<uint8_t> exact(bytes.begin(), bytes.end());
    GlyphTable table = Known();
    ASSERT_TRUE(ParseGlyphTable(exact.data(), exact.size(), table));
    EXPECT_EQ(table.cellsPerRow, 8);
    ExpectGlyphs(table, {{0, u'a', 1}, {1, u'b', 2}, {2, u'c', 3}});
}

TEST(GlyphTableTest, AHeaderWithoutRecordsEmptiesTheList) {
    std::vector<uint8_t> bytes = Header(4, 10, 12, 2);
    GlyphTable table = Known();
    ASSERT_TRUE(ParseGlyphTable(bytes.data(), bytes.size(), table));
    EXPECT_EQ(table.cellWidth, 10);
    EXPECT_TRUE(table.glyphs.empty());
}

TEST(GlyphTableTest, UnreadableTablesLeaveTheTableAsItWas) {
    std::vector<uint8_t> badMagic = Header(1, 16, 16, 8, 0x463F);
    Record(badMagic, 0, u'a', 1);
    std::vector<uint8_t> noCellsPerRow = Header(1, 16, 16, 0);
    Record(noCellsPerRow, 0, u'a', 1);
    // Cells that lie on no page: a row wider, or a cell taller, than the largest picture.
    std::vector<uint8_t> wideRow = Header(1, 4097, 16, 4);
    // Neither this table nor the one above has a record. That alone is no ground for refusal, as
    // the test before this one shows, so the size must be what counts.
    std::vector<uint8_t> tallCell = Header(1, 16, 16385, 8);
    std::vector<uint8_t> shortHeader = Header(0, 16, 16, 8);
    // The count is 0, so the missing sixteenth header byte is the only thing wrong.
    shortHeader.pop_back();
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {{"bad magic", badMagic}, {"0 cells per row", noCellsPerRow},
                 {"a row of 16388 pixels", wideRow},  {"a cell of 16385 rows", tallCell},
                 {"15 bytes", shortHeader},           {"empty", {}}};
    for (const auto& c : cases) {
        // A new table for each case, so that a change made by one case cannot show up in the next.
        GlyphTable table = Known();
        EXPECT_FALSE(ParseGlyphTable(c.bytes.data(), c.bytes.size(), table)) << c.name;
        EXPECT_EQ(table.cellWidth, 8) << c.name;
        EXPECT_EQ(table.cellsPerRow, 4) << c.name;
        ExpectGlyphs(table, {{7, u'x', 3}});
    }
}

TEST(GlyphTableTest, CellsReachingTheLargestPictureAreKept) {
    // Exactly on the limit: 4 * 4096 = 16384 pixels across and 16384 down. One pixel more per cell
    // is refused above.
    std::vector<uint8_t> bytes = Header(1, 4096, 16384, 4);
    Record(bytes, 65535, u'a', 1);
    GlyphTable table;
    ASSERT_TRUE(ParseGlyphTable(bytes.data(), bytes.size(), table));
    EXPECT_EQ(table.cellsPerRow * table.cellWidth, 16384);
    EXPECT_EQ(table.cellHeight, 16384);
}

TEST(GlyphTableTest, EncodedTablesHaveTheFileLayout) {
    GlyphTable table;
    table.cellWidth = 24;
    table.cellHeight = 26;
    table.cellsPerRow = 21;
    table.glyphs = {{0, u' ', 6}, {300, 0x20AC, 14}};
    std::vector<uint8_t> expected = Header(2, 24, 26, 21);
    // The encoder writes the two unused words as 0, so the filler from Header() is cleared at
    // bytes 12 to 15.
    std::fill(expected.begin() + 12, expected.end(), 0);
    Record(expected, 0, u' ', 6);
    Record(expected, 300, 0x20AC, 14);
    EXPECT_EQ(EncodeGlyphTable(table), expected);
}

}  // namespace
