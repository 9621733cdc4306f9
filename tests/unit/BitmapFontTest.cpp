/*
 * Checks how a BitmapFont finds glyphs, measures, draws, lays out and rolls text, and how it loads
 * its glyph table. The base fixture builds a small font with known cells and advances, draws
 * through the null renderer and reads the recorded quads back as screen rectangles, so expected
 * positions can be worked out by hand. The rolling fixture swaps in ten digits and steps the
 * animation one call at a time. The loading fixture works in a scratch folder and closes the
 * archives around each test, so a table comes from exactly the files that test wrote.
 */
#include "engine/BitmapFont.h"

#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ArchiveWriter.h"
#include "engine/GlyphTable.h"
#include "engine/ResourceArchive.h"
#include "platform/Graphics.h"
#include "RendererTestBase.h"
#include "TempFolder.h"

namespace {

// The font has four glyphs with different advances, so a mixed-up glyph or a missed advance shows
// in the sums. A cell is 16 wide whatever its glyph's advance is, and neighbouring cells may
// therefore overlap on screen.
class BitmapFontTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        // A 256 x 256 page of 16 x 16 cells, 16 to a row.
        font.page = MakeTexture(256, 256, 256);
        font.cellWidth = 16;
        font.cellHeight = 16;
        font.cellsPerRow = 16;
        // Each record is cell number, character, advance: A sits in cell 1 and moves the pen by
        // 10.
        font.glyphs = {{1, u'A', 10}, {2, u'B', 20}, {3, u' ', 6}, {4, 0x20AC, 12}};
    }
    void TearDown() override {
        // The page is made for each test and is released before the base class is torn down.
        ReleaseTexture(font.page);
        RendererTest::TearDown();
    }

    // The recorded quads as screen rectangles: left, top of the top-left corner and the quad's
    // size, the height taken at the left edge (top-left to bottom-left).
    struct Quad {
        // u0 and u1 are the texture coordinates of the left and right edges, which tell which cell
        // was drawn.
        float left, top, width, height, u0, u1;
    };
    std::vector<Quad> Quads() {
        std::vector<Quad> quads;
        // Vertex 0 is top left, 1 top right and 3 bottom left. Scene y grows upwards, so the
        // height is top minus bottom, while ScreenX and ScreenY turn the corner into screen
        // coordinates.
        for (const platform::NullDraw& draw : Draws()) {
            const platform::SpriteVertex* v = draw.vertices;
            quads.push_back({ScreenX(v[0]), ScreenY(v[0]), v[1].x - v[0].x, v[0].y - v[3].y, v[0].u, v[1].u});
        }
        return quads;
    }
    // The x of each quad's centre.
    std::vector<float> Centres() {
        std::vector<float> centres;
        // The centre stays on the middle of the advance at every scale: a quad at 97 that is 16
        // wide gives 105.
        for (const Quad& q : Quads()) centres.push_back(q.left + q.width / 2);
        return centres;
    }

    BitmapFont font;
};

TEST_F(BitmapFontTest, FindGlyphGivesTheFirstRecordAndWidthsSumTheAdvances) {
    // A second record for A, with another cell and advance. The lookup must still give cell 1, and
    // the widths below must still count 10 and not 40.
    font.glyphs.push_back({9, u'A', 40});
    EXPECT_EQ(font.FindGlyph(u'A'), 1);
    // 1000 is the answer for a character without a glyph, and it is also what an empty font gives.
    EXPECT_EQ(font.FindGlyph(u'Z'), 1000);
    EXPECT_EQ(font.FindGlyph(u'\r'), 1000);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(0.5, u"A B"), 18.0);  // 10 + 6 + 20 at half size
    // Carriage return and line feed have no records, so they add nothing: 10 + 10 = 20.
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"A\r\nA"), 20.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidth(1.0, u"xyz"), 0.0);
    EXPECT_DOUBLE_EQ(font.GetTextWidthA(1.0, "A\x80"), 22.0);  // 0x80 is the euro sign

    BitmapFont empty;
    EXPECT_EQ(empty.FindGlyph(u'A'), 1000);
    EXPECT_DOUBLE_EQ(empty.GetTextWidth(1.0, u"AB"), 0.0);
}

TEST_F(BitmapFontTest, CellsAreNumberedRowByRow) {
    font.cellWidth = 32;
    font.cellHeight = 32;
    // Counting starts at 0, so with 16 cells to a row cell 17 is column 1 of row 1, and at 32
    // pixels a cell it covers 32 to 64 both ways.
    const Rect rect = font.CellRect(17);
    EXPECT_EQ(rect.left, 32);
    EXPECT_EQ(rect.top, 32);
    EXPECT_EQ(rect.right, 64);
    EXPECT_EQ(rect.bottom, 64);

    // The largest cells a table can hold come out exact; fields set beyond them stay outside
    // every page, without overflowing on the way.
    font.cellsPerRow = 1;
    font.cellWidth = 16384;
    font.cellHeight = 16384;
    const Rect last = font.CellRect(65535);
    EXPECT_EQ(last.left, 0);
    EXPECT_EQ(last.top, 65535 * 16384);
    // 65536 x 16384 is 1073741824, which still fits an int.
    EXPECT_EQ(last.bottom, 65536 * 16384);
    font.cellsPerRow = 65535;
    font.cellWidth = 65535;
    font.cellHeight = 65535;
    // Cell 65534 is the last column of row 0. Its left edge would be 65534 x 65535 = 4294770690,
    // too large for an int, so it is held at INT_MAX, while the top stays 0.
    const Rect beyond = font.CellRect(65534);
    EXPECT_EQ(beyond.left, INT_MAX);
    EXPECT_EQ(beyond.right, INT_MAX);
    EXPECT_EQ(beyond.top, 0);
}

TEST_F(BitmapFontTest, DrawTextCentresEachCellOnTheMiddleOfItsAdvance) {
    font.DrawText(u"AB", 100, 50, 1.0, false, false, 0xFFFFFFFFu);
    // A takes 100 to 110, so its centre is 105. B starts at 110 with an advance of 20, so its
    // centre is 120.
    ASSERT_EQ(Centres(), (std::vector<float>{105, 120}));
    const Quad a = Quads()[0];
    // The 16-wide cell reaches 8 to each side of the centre: 105 - 8 = 97. The y passed is the
    // vertical centre in the same way: 50 - 8 = 42.
    EXPECT_FLOAT_EQ(a.left, 97);
    EXPECT_FLOAT_EQ(a.top, 42);
    EXPECT_FLOAT_EQ(a.width, 16);
    EXPECT_FLOAT_EQ(a.height, 16);
    EXPECT_FLOAT_EQ(a.u0, 16 / 256.0f);  // cell 1
    EXPECT_FLOAT_EQ(a.u1, 32 / 256.0f);
    EXPECT_EQ(Draws()[0].vertices[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(Draws()[0].filter, platform::Filter::Point);

    Draws().clear();
    font.DrawText(u"AB", 100, 50, 1.0, true, true, 0x80FFFFFFu);
    // The text is 30 wide, so centring starts it at 100 - 15 = 85, and the centres are 85 + 5 and
    // 95 + 10.
    EXPECT_EQ(Centres(), (std::vector<float>{90, 105}));
    EXPECT_EQ(Draws()[0].vertices[0].color, 0x80FFFFFFu);
    EXPECT_EQ(Draws()[0].filter, platform::Filter::Bilinear);

    Draws().clear();
    font.DrawText(u"AB", 100, 50, 2.0, false, false, 0xFFFFFFFFu);
    // Scale 2 doubles the advances to 20 and 40 as well as the cells: 100 + 10 = 110 and 120 + 20
    // = 140.
    EXPECT_EQ(Centres(), (std::vector<float>{110, 140}));
    EXPECT_FLOAT_EQ(Quads()[0].width, 32);
    EXPECT_FLOAT_EQ(Quads()[0].left, 94);

    Draws().clear();
    // The literal is split because a hex escape takes in every hex digit that follows, and A is
    // one. The euro sign advances by 12, so the centres are 106 and 112 + 5.
    font.DrawTextA("\x80" "A", 100, 50, 1.0, false, false, 0xFFFFFFFFu);
    EXPECT_EQ(Centres(), (std::vector<float>{106, 117}));
}

TEST_F(BitmapFontTest, CharactersWithoutGlyphsDrawNothingAndTakeNoRoom) {
    font.DrawText(u"\r\n", 100, 50, 1.0, false, true, 0xFFFFFFFFu);
    EXPECT_TRUE(Draws().empty());
    font.DrawText(u"A\rB\n", 100, 50, 1.0, false, false, 0xFFFFFFFFu);
    // The same centres as for plain "AB", so the control characters left no gap.
    EXPECT_EQ(Centres(), (std::vector<float>{105, 120}));
}

TEST_F(BitmapFontTest, ACellOutsideThePageDrawsNothingButKeepsItsAdvance) {
    font.page.width = 40;  // the picture covers cells 0 to 1 of the first row only
    font.page.height = 16;
    font.DrawText(u"AB", 100, 50, 1.0, false, false, 0xFFFFFFFFu);
    // B's cell 2 spans 32 to 48 and reaches past the width of 40, so it is left out whole and not
    // cut at the edge.
    EXPECT_EQ(Centres(), (std::vector<float>{105}));
    Draws().clear();
    font.glyphs = {{16, u'A', 10}, {1, u'B', 20}};  // cell 16 is on the second row
    font.DrawText(u"AB", 100, 50, 1.0, false, false, 0xFFFFFFFFu);
    // A draws nothing but still moves the pen by 10, which leaves B centred at 110 + 10.
    EXPECT_EQ(Centres(), (std::vector<float>{120}));
}

TEST_F(BitmapFontTest, LayoutPlacesEachGlyphAtTheEndOfItsAdvance) {
    std::vector<GlyphQuad> quads;
    font.LayoutText(u"AB", 100, 70, 2.0, false, quads);
    // The calls share one vector: LayoutText appends and does not clear, which is why six quads
    // are expected after three calls of two.
    font.LayoutText(u"AB", 100, 70, 2.0, true, quads);  // x := 100 - 60 / 2
    font.LayoutText(u"A?B", 100, 70, 1.0, false, quads);
    ASSERT_EQ(quads.size(), 6u);
    // By call: 100 + 20 and 120 + 40; then the same from 100 - 30 = 70; then 110 and 130, where
    // the question mark has no glyph and adds neither a quad nor an advance.
    const double xs[6] = {120, 160, 90, 130, 110, 130};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(quads[i].x, xs[i]) << i;
        EXPECT_DOUBLE_EQ(quads[i].y, 70) << i;
    }
    EXPECT_EQ(quads[1].source.left, 32);  // cell 2
    EXPECT_EQ(quads[1].source.right, 48);
    EXPECT_EQ(quads[1].source.bottom, 16);

    // The centring truncates the width, then its half: 15 x 1.5 = 22.5 -> 22 -> 11.
    quads.clear();
    font.glyphs = {{1, u'A', 15}};
    font.LayoutText(u"A", 100, 0, 1.5, true, quads);
    // Only the centring offset is truncated. The start is 100 - 11 = 89, and the advance is added
    // in full.
    EXPECT_DOUBLE_EQ(quads[0].x, 89 + 22.5);
}

// A glyph drawn by a rolling text: its digit, how far its top edge is lowered and its bottom edge
// raised, and the x of its centre.
struct Drawn {
    int digit;
    float lowered, raised;
    float centre;
    bool operator==(const Drawn& o) const {
        // The values come back through float vertex and screen arithmetic, so they are compared
        // with a small tolerance.
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        return digit == o.digit && near(lowered, o.lowered) && near(raised, o.raised) && near(centre, o.centre);
    }
};

// Lets a failed comparison print the glyphs as readable numbers.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "(" << d.digit << " " << d.lowered << " " << d.raised << " " << d.centre << ")";
}

// Rolling texts advance by g_FrameTime; each call is one frame of one time unit.
class RollingTextTest : public BitmapFontTest {
protected:
    void SetUp() override {
        BitmapFontTest::SetUp();
        g_FrameTime = 1.0;
        // With a frame time of 1, each call adds 0.1 to the progress.
        state.speed = 0.1;
        // The digits in cells 16 to 25, all 10 wide.
        font.glyphs.clear();
        // Cells 16 to 25 are the first ten columns of the second row, so a digit equals its column
        // on the page.
        for (char16_t d = 0; d < 10; ++d)
            font.glyphs.push_back({static_cast<uint16_t>(16 + d), static_cast<char16_t>(u'0' + d), 10});
    }

    // One call at (100, 300), not scaled, and the glyphs it drew.
    std::vector<Drawn> Roll(const char16_t* text, bool centred = false) {
        Draws().clear();
        font.DrawRollingText(text, 100, 300, state, 1.0, false, centred, 0xFFFFFFFFu);
        std::vector<Drawn> drawn;
        for (const platform::NullDraw& draw : Draws()) {
            const platform::SpriteVertex* v = draw.vertices;
            // The left edge in pixels divided by the cell width is the column, and so the digit.
            // Adding 0.5 rounds before the cast, as u may lie slightly under the exact value. Only
            // u is read, because a rolling glyph's vertical edges move.
            const int digit = static_cast<int>(v[0].u * 256.0f + 0.5f) / 16;
            // Undisplaced, a 16-high cell centred on y = 300 has its top at scene 8.5, bottom -7.5.
            drawn.push_back({digit, 8.5f - v[0].y, v[3].y + 7.5f, ScreenX(v[0]) + 8});
        }
        return drawn;
    }

    RollingText state;
};

TEST_F(RollingTextTest, AChangedDigitRollsInOverTenTimeUnits) {
    state.texts = {u"41"};
    // Call 1: the 4 plainly, then the copy of "42" makes the state roll: the 2 at zero height
    // below the 1, which is still whole.
    EXPECT_EQ(Roll(u"42"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 16, 0, 115}, {1, 0, 0, 115}}));
    ASSERT_EQ(state.texts, (std::vector<std::u16string>{u"41", u"42"}));
    EXPECT_DOUBLE_EQ(state.progress, 0.1);
    // Call 4 at progress 0.3.
    Roll(u"42");
    // Calls 2 and 3 draw at 0.1 and 0.2, because a call draws with the progress it finds and adds
    // to it afterwards.
    Roll(u"42");
    // Old and new share the cell: the 2 shows its share of 4.8 and the 1 keeps the remaining 11.2
    // of 16.
    EXPECT_EQ(Roll(u"42"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 16 * 0.7f, 0, 115}, {1, 0, 16 * 0.3f, 115}}));
    for (int call = 5; call <= 10; ++call) Roll(u"42");
    // Ten additions of 0.1 in double give 0.9999999999999999, just short of 1, so the roll needs
    // an eleventh call, which is then held at exactly 1.
    EXPECT_LT(state.progress, 1.0);
    Roll(u"42");
    EXPECT_DOUBLE_EQ(state.progress, 1.0);
    // The call after the roll has ended shows the 2 whole and the 1 gone, then drops "41".
    EXPECT_EQ(Roll(u"42"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 0, 0, 115}, {1, 0, 16, 115}}));
    EXPECT_EQ(state.texts, (std::vector<std::u16string>{u"42"}));
    EXPECT_DOUBLE_EQ(state.progress, 0.0);
}

TEST_F(RollingTextTest, AFreshStateDrawsPlainlyAndRollsInvisibly) {
    EXPECT_EQ(Roll(u"42"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 0, 0, 115}}));
    // An empty state receives the text twice in the first call, so a roll begins between equal
    // texts. Equal characters are drawn once and undisplaced, so nothing is seen of it.
    EXPECT_EQ(state.texts, (std::vector<std::u16string>{u"42", u"42"}));
    for (int call = 2; call <= 11; ++call)
        EXPECT_EQ(Roll(u"42"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 0, 0, 115}})) << call;
    // Call 12 finds the progress at 1 and drops the older copy, as after a visible roll.
    Roll(u"42");
    EXPECT_EQ(state.texts.size(), 1u);
}

TEST_F(RollingTextTest, TheFirstCallOfAChangeShowsTheNewFirstCharacterPlainly) {
    state.texts = {u"5"};
    EXPECT_EQ(Roll(u"4"), (std::vector<Drawn>{{4, 0, 0, 105}}));
    // The new character is drawn first, then the old one, with 0.1 of the height passed from one
    // to the other.
    EXPECT_EQ(Roll(u"4"), (std::vector<Drawn>{{4, 16 * 0.9f, 0, 105}, {5, 0, 16 * 0.1f, 105}}));
}

TEST_F(RollingTextTest, TextsOfOtherLengthsRollByPosition) {
    // "9" to "10", centred by the width of the text passed: 20, so x = 90.
    state.texts = {u"9"};
    // At position 1 the old text has no character, so the 0 rolls in alone.
    EXPECT_EQ(Roll(u"10", true), (std::vector<Drawn>{{1, 0, 0, 95}, {0, 16, 0, 105}}));
    EXPECT_EQ(Roll(u"10", true), (std::vector<Drawn>{{1, 16 * 0.9f, 0, 95}, {9, 0, 16 * 0.1f, 95}, {0, 16 * 0.9f, 0, 105}}));

    // "10" to "9": the loop runs over the one character passed, so the old 0 is gone at once.
    state = RollingText{0.1, 0.0, {u"10"}};
    // Not centred this time, so the digit starts at 100 and its centre is 105.
    EXPECT_EQ(Roll(u"9"), (std::vector<Drawn>{{9, 0, 0, 105}}));
    EXPECT_EQ(Roll(u"9"), (std::vector<Drawn>{{9, 16 * 0.9f, 0, 105}, {1, 0, 16 * 0.1f, 105}}));
}

TEST_F(RollingTextTest, WhileRollingTheNewestTextIsShownAndPausedTimeStandsStill) {
    state.texts = {u"41", u"42"};
    state.progress = 0.5;
    g_FrameTime = 0.0;
    // The state already holds two texts, so the 77 passed in is not taken up and the roll from 41
    // to 42 goes on. At 0.5 each changing digit shows half its 16.
    EXPECT_EQ(Roll(u"77"), (std::vector<Drawn>{{4, 0, 0, 105}, {2, 8, 0, 115}, {1, 0, 8, 115}}));
    EXPECT_DOUBLE_EQ(state.progress, 0.5);
    g_FrameTime = 1.0;
    Draws().clear();
    font.DrawRollingTextA("77", 100, 300, state, 1.0, false, false, 0xFFFFFFFFu);
    // Still the 4, the 2 and the 1: the 77 waits for the running roll here too.
    EXPECT_EQ(Draws().size(), 3u);
    EXPECT_DOUBLE_EQ(state.progress, 0.6);
}

// Glyph tables read from the archives or the disk, in a scratch working folder.
class FontLoadTest : public BitmapFontTest {
protected:
    void SetUp() override {
        BitmapFontTest::SetUp();
        working = std::make_unique<WorkingFolder>(folder.Path());
        // Starts without an archive held open from an earlier test, so the next lookup sees this
        // folder.
        CloseArchives();
    }
    void TearDown() override {
        // The archives are closed while the scratch folder is still the working folder, before
        // that is given up.
        CloseArchives();
        working.reset();
        BitmapFontTest::TearDown();
    }

    // Encodes a valid table, then overwrites its first two bytes with the low 16 bits of the
    // magic, low byte first. With the default magic the table stays valid; with another it differs
    // in nothing else.
    static std::string Table(std::vector<Glyph> glyphs, int cellWidth = 24, uint32_t magic = kGlyphTableMagic) {
        GlyphTable table;
        table.cellWidth = cellWidth;
        table.cellHeight = 26;
        table.cellsPerRow = 10;
        table.glyphs = std::move(glyphs);
        std::vector<uint8_t> bytes = EncodeGlyphTable(table);
        bytes[0] = static_cast<uint8_t>(magic);
        bytes[1] = static_cast<uint8_t>(magic >> 8);
        return std::string(bytes.begin(), bytes.end());
    }

    // Compares with the values from the base SetUp. Table() writes other cell sizes and another
    // row length, so even a partly applied load shows.
    void ExpectUnchanged(const char* what) {
        EXPECT_EQ(font.cellWidth, 16) << what;
        EXPECT_EQ(font.cellsPerRow, 16) << what;
        EXPECT_EQ(font.glyphs.size(), 4u) << what;
    }

    // Declared before the working folder made from its path, so it is destroyed after it.
    TempFolder folder;
    std::unique_ptr<WorkingFolder> working;
};

TEST_F(FontLoadTest, ReadsTheTableFromTheDiskWhateverCaseItIsAskedIn) {
    folder.Write("Data/Game/Interface/Message.ufpt", Table({{5, u'K', 14}, {6, u'e', 12}}));
    // The file was written with capitals and forward slashes and is asked for in lower case with
    // backslashes. Both differences must be bridged.
    font.LoadFontData("data\\game\\interface\\message.ufpt");
    EXPECT_EQ(font.cellWidth, 24);
    EXPECT_EQ(font.cellHeight, 26);
    EXPECT_EQ(font.cellsPerRow, 10);
    ASSERT_EQ(font.glyphs.size(), 2u);
    EXPECT_EQ(font.FindGlyph(u'e'), 6);
}

TEST_F(FontLoadTest, AShortTableGivesItsWholeRecordsFromTheDiskAndFromTheArchive) {
    std::string table = Table({{5, u'a', 14}, {6, u'b', 12}, {7, u'c', 12}, {8, u'd', 12}, {9, u'e', 12}});
    // Cuts the table three bytes into its fourth record. The records for a, b and c are whole and
    // are kept; the partial one is dropped.
    table.resize(kGlyphTableHeaderSize + 3 * kGlyphRecordSize + 3);
    folder.Write("short.ufpt", table);
    font.LoadFontData("short.ufpt");
    EXPECT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.FindGlyph(u'c'), 7);
    EXPECT_EQ(font.FindGlyph(u'd'), 1000);

    std::filesystem::create_directories(folder / "Data");
    ASSERT_TRUE(WriteArchive("Data\\data.arf", {{"data\\fonts\\short.ufpt", {table.begin(), table.end()}, 0x5A}},
                             0x11223344));
    font.glyphs.clear();
    // No such file was written to the disk, and the glyphs were cleared, so three glyphs can only
    // come from the archive.
    font.LoadFontData("data\\fonts\\short.ufpt");
    EXPECT_EQ(font.glyphs.size(), 3u);
}

TEST_F(FontLoadTest, TheArchiveComesFirstAndItsBadTableIsNotReplacedByTheDisk) {
    folder.Write("data/a.ufpt", Table({{1, u'x', 2}}));
    folder.Write("data/b.ufpt", Table({{1, u'x', 2}}));
    // The archive's tables have cell width 30 and the disk's have 24, so the width tells which
    // source was read.
    const std::string good = Table({{3, u'y', 4}}, 30), bad = Table({{3, u'y', 4}}, 30, 0x463F);
    ASSERT_TRUE(WriteArchive("Data\\data.arf",
                             {{"DATA\\A.UFPT", {good.begin(), good.end()}, 0}, {"data\\b.ufpt", {bad.begin(), bad.end()}, 0}},
                             0));
    // The disk holds a good table under this path, but the archive's entry decides, and as it is
    // refused the font stays as it was.
    font.LoadFontData("data\\b.ufpt");
    ExpectUnchanged("bad table in the archive");
    // The entry is stored in capitals and is found by a lower-case path.
    font.LoadFontData("data\\a.ufpt");
    EXPECT_EQ(font.cellWidth, 30);
    EXPECT_EQ(font.FindGlyph(u'y'), 3);
}

TEST_F(FontLoadTest, UnreadableTablesLeaveTheFontAsItWas) {
    folder.Write("magic.ufpt", Table({{1, u'x', 2}}, 24, 0x3E46));
    folder.Write("header.ufpt", Table({}).substr(0, 15));
    std::string noCells = Table({{1, u'x', 2}});
    noCells[10] = 0;
    folder.Write("nocells.ufpt", noCells);
    // One font goes through all the paths, and the check after each names the first that changed
    // it.
    for (const char* path : {"magic.ufpt", "header.ufpt", "nocells.ufpt", "missing.ufpt"}) {
        font.LoadFontData(path);
        ExpectUnchanged(path);
    }
}

TEST_F(FontLoadTest, LoadTakesThePageThenTheTable) {
    std::vector<uint32_t> white(64 * 32, 0xFFFFFFFFu);
    // Writing an empty file gives the path in the scratch folder, and the picture then replaces
    // its content.
    ASSERT_TRUE(platform::WritePng(folder.Write("page.png", ""), white, 64, 32));
    folder.Write("page.ufpt", Table({{1, u'x', 2}}));
    BitmapFont loaded;
    // With an empty table path only the page is loaded, and that counts as success.
    EXPECT_EQ(loaded.Load("page.png", ""), S_OK);
    EXPECT_EQ(loaded.page.width, 64);
    EXPECT_TRUE(loaded.glyphs.empty());
    EXPECT_EQ(loaded.Load("page.png", "page.ufpt"), S_OK);
    EXPECT_EQ(loaded.glyphs.size(), 1u);
    EXPECT_EQ(loaded.cellWidth, 24);
    // This page belongs to the local font, which TearDown does not know of.
    ReleaseTexture(loaded.page);
}

}  // namespace
