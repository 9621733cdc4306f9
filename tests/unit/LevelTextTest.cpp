// The readable form of the level packs, and the packs of the default data set written in it.
#include "data/LevelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every character of the level layer's legend, once.
const std::string kEveryLevelCharacter =
    ".#=@~:Hh-XYS" "ABCDEFGIJKLMNOP" "abcdefgijklmnop" "()<>{}" "0123456789" "qrstuvwxyz" "%^*&$!";

// The text of one level: the rows given, the rest empty.
std::string LevelLines(int world, const std::vector<std::string>& levelRows,
                       const std::vector<std::string>& objectRows = {}) {
    std::string text = "world " + std::to_string(world) + "\n";
    // Rows not given come out as 40 dots in both layers, so the text has its full 30 rows whatever
    // the caller passes.
    for (size_t r = 0; r < 30; ++r) {
        std::string level = r < levelRows.size() ? levelRows[r] : "";
        std::string objects = r < objectRows.size() ? objectRows[r] : "";
        // resize pads a short row and would cut one longer than 40, so each line is 40 + 1 + 40 =
        // 81 characters.
        level.resize(40, '.');
        objects.resize(40, '.');
        text += level + " " + objects + "\n";
    }
    return text;
}

const std::string kSmallLevel = LevelLines(0, {"S......X", "########"}, {"..12"});

TEST(LevelText, TextToPackToTextIsExact) {
    // The 74 characters of the legend need two rows, 40 and 34. They include one hero start, both
    // exits, and an exit for each teleport entrance, so the level passes the compiler's checks.
    const std::string text = LevelLines(1, {kEveryLevelCharacter.substr(0, 40), kEveryLevelCharacter.substr(40)},
                                        {"", "", "123456.6"}) +
                             "\n" + LevelLines(1, {"", "", "", "", "", "", "", "", "..S", "..#.........Y"});
    LevelPack pack;
    std::string error;
    ASSERT_TRUE(CompileLevelText(text, "every.txt", pack, error)) << error;
    ASSERT_EQ(pack.size(), 2u);

    // Going through the encoded bytes as well makes the comparison below cover the binary form,
    // not just the text.
    LevelPack reread;
    ASSERT_TRUE(ParseLevelPack(EncodeLevelPack(pack), reread));
    std::string back;
    ASSERT_TRUE(LevelPackToText(reread, back, error)) << error;
    EXPECT_EQ(back, text);

    struct Cell {
        char symbol;
        uint16_t code;
    };
    const Cell cells[] = {{'.', 0},   {'#', 1},   {'=', 2},    {'@', 3},   {'~', 4},   {':', 5},  {'H', 6},
                          {'h', 7},   {'-', 8},   {'X', 9},    {'Y', 10},  {'S', 11},  {'A', 12}, {'G', 18},
                          {'I', 19},  {'P', 26},  {'a', 27},   {'p', 41},  {'(', 101}, {')', 102}, {'<', 142},
                          {'>', 143}, {'{', 144}, {'}', 145},  {'0', 146}, {'9', 155}, {'q', 156}, {'z', 165},
                          {'%', 268}, {'^', 269}, {'*', 271},  {'&', 272}, {'$', 483}, {'!', 10007}};
    for (const Cell& cell : cells) {
        // The two legend rows follow each other without a gap, so a character's place in the
        // legend is also its cell index.
        size_t at = kEveryLevelCharacter.find(cell.symbol);
        EXPECT_EQ(pack[0].level[at], cell.code) << cell.symbol;
    }
    EXPECT_EQ(pack[0].world, 1);
    // A cell's index is row * 40 + column, both from 0. Object '1' is 373, so '6' in column 5 is
    // 378, and the dot after it is 0.
    EXPECT_EQ(pack[0].objects[2 * 40 + 0], 373);
    EXPECT_EQ(pack[0].objects[2 * 40 + 5], 378);
    EXPECT_EQ(pack[0].objects[2 * 40 + 6], 0);
    EXPECT_EQ(pack[1].level[8 * 40 + 2], 11);
}

TEST(LevelText, CommentsAndLineEndsAreNotPartOfThePack) {
    std::string plain = kSmallLevel + "\n" + kSmallLevel;
    std::string crlf;
    for (char c : kSmallLevel) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Only the part up to the first level has \r\n; the rest keeps \n, so one text mixes both line
    // ends.
    std::string dressed = "; two small levels\r\n\r\n" + crlf + "; the second\n\n\n" + kSmallLevel;
    LevelPack a, b;
    std::string error;
    ASSERT_TRUE(CompileLevelText(plain, "a.txt", a, error)) << error;
    ASSERT_TRUE(CompileLevelText(dressed, "b.txt", b, error)) << error;
    EXPECT_EQ(EncodeLevelPack(a), EncodeLevelPack(b));
    std::string text;
    ASSERT_TRUE(LevelPackToText(b, text, error));
    // The pack made from the dressed text writes out as the plain one: comments are not stored,
    // and one blank line separates the levels.
    EXPECT_EQ(text, plain);
}

TEST(LevelText, RefusesALevelThatCannotBeRight) {
    // Line and column count from 1, as in the messages. Exactly one character is taken out, but
    // its replacement may be empty or longer, which is how the rows of 80 and 82 characters are
    // made.
    auto replaced = [](size_t line, size_t column, const std::string& with) {
        std::string text = kSmallLevel;
        size_t start = 0;
        for (size_t l = 1; l < line; ++l) start = text.find('\n', start) + 1;
        return text.replace(start + column - 1, 1, with);
    };
    auto withoutLine = [](size_t line) {
        std::string text = kSmallLevel;
        size_t start = 0;
        for (size_t l = 1; l < line; ++l) start = text.find('\n', start) + 1;
        return text.erase(start, text.find('\n', start) + 1 - start);
    };
    struct Case {
        std::string text;
        // The complete message, compared word for word; empty means that the text must compile.
        std::string error;
    };
    const Case cases[] = {
        {replaced(3, 40, ""),
         "p.txt:3:81: a row is 40 cells of the level layer, a space and 40 cells of the object layer (81 "
         "characters), this one has 80"},
        {replaced(5, 81, ".."),
         "p.txt:5:82: a row is 40 cells of the level layer, a space and 40 cells of the object layer (81 "
         "characters), this one has 82"},
        {replaced(4, 41, "."), "p.txt:4:41: a space belongs between the level and the object layer"},
        {replaced(4, 7, "Z"), "p.txt:4:7: unknown character 'Z' in the level layer"},
        {replaced(2, 5, "\t"), "p.txt:2:5: unknown character 0x09 in the level layer"},
        {replaced(2, 45, "7"), "p.txt:2:45: unknown character '7' in the object layer"},
        {replaced(1, 7, "3"), "p.txt:1:7: world 3 is outside 0..2"},
        {"world  12\n", "p.txt:1:8: world 12 is outside 0..2"},
        {"World 0\n", "p.txt:1:1: a level starts with a line \"world <0..2>\""},
        {"world\n", "p.txt:1:1: a level starts with a line \"world <0..2>\""},
        {replaced(2, 1, "."), "p.txt:1:1: the level has no hero start 'S'"},
        {replaced(20, 30, "S"), "p.txt:20:30: a second hero start 'S' (the first is at line 2, column 1)"},
        {replaced(2, 8, "."), "p.txt:1:1: the level has no exit ('X' or 'Y')"},
        {replaced(2, 8, "Y"), ""},
        {replaced(9, 3, "C"), "p.txt:9:3: teleport entrance 'C' has no exit 'c'"},
        {replaced(9, 3, "c"), ""},  // an exit alone is no fault
        {withoutLine(31), "p.txt:30:1: the level ends after 29 rows; it needs 30"},
        {"; nothing but a note\n\n", "p.txt:1:1: the pack holds no level"},
        {kSmallLevel + "\nworld 1\n", "p.txt:33:1: the level ends after 0 rows; it needs 30"},
        // A pack keeps the world of its first level; the second of another world is refused where
        // its world is named.
        {"; notes\n" + kSmallLevel + "\n" + kSmallLevel + "\n" + LevelLines(2, {"S......X"}),
         "p.txt:66:7: world 2 differs from world 0 of the pack's first level (line 2); a pack keeps one world"},
    };
    for (const Case& c : cases) {
        LevelPack pack;
        std::string error;
        EXPECT_EQ(CompileLevelText(c.text, "p.txt", pack, error), c.error.empty()) << c.error;
        EXPECT_EQ(error, c.error);
        // A refused text leaves no levels behind, even when good ones come before the fault, as in
        // the last case.
        if (!c.error.empty()) {
            EXPECT_TRUE(pack.empty());
        }
    }
}

TEST(LevelText, APackCellWithoutACharacterCannotBeWritten) {
    // Neither level is given a hero start or an exit, yet the messages below name other faults:
    // writing a pack does not make the compiler's checks for them.
    LevelPack pack(2);
    std::string text, error;
    // These messages count levels from 1 but columns and rows from 0, so index 2 * 40 + 3 is
    // column 3, row 2.
    pack[1].level[2 * 40 + 3] = 270;
    EXPECT_FALSE(LevelPackToText(pack, text, error));
    EXPECT_EQ(error, "level 2, column 3, row 2: level code 270 has no character");
    // Each fault is undone before the next is set, so the next message can only come from the new
    // one.
    pack[1].level[2 * 40 + 3] = 0;
    // The last cell of the layer. Code 1 is '#' in the level layer but has no character here, as
    // each layer has its own set.
    pack[0].objects[40 * 29 + 39] = 1;
    EXPECT_FALSE(LevelPackToText(pack, text, error));
    EXPECT_EQ(error, "level 1, column 39, row 29: object code 1 has no character");
    pack[0].objects[40 * 29 + 39] = 0;
    pack[1].world = 3;
    EXPECT_FALSE(LevelPackToText(pack, text, error));
    EXPECT_EQ(error, "level 2: world 3 is outside 0..2");
    EXPECT_FALSE(LevelPackToText({}, text, error));
    EXPECT_EQ(error, "the pack holds no level");
}

// The default packs compile, and their text form holds every bit of them (what they must hold is
// DefaultLevelsTest's).
TEST(LevelText, TheDefaultPacksCompileAndTheirTextHoldsEveryBit) {
    // directory_iterator throws when a folder does not exist, so a wrong path fails the test
    // instead of passing with nothing checked.
    const fs::path levels = fs::path(QM_FIXTURES) / "../../content/levels";
    for (const char* difficulty : {"kids", "standard"}) {
        for (const auto& entry : fs::directory_iterator(levels / difficulty)) {
            if (entry.path().extension() != ".txt") continue;
            LevelPack pack, reread;
            std::string error, text;
            ASSERT_TRUE(CompileLevelText(ReadBytes(entry.path()), entry.path().filename(), pack, error)) << error;
            ASSERT_TRUE(LevelPackToText(pack, text, error)) << error;
            ASSERT_TRUE(CompileLevelText(text, "again", reread, error)) << error;
            // The packs are compared and not the texts, because comments in a level file would not
            // survive the way through a pack.
            EXPECT_EQ(EncodeLevelPack(reread), EncodeLevelPack(pack)) << entry.path();
        }
    }
}

}  // namespace
