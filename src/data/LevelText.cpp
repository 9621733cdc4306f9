/*
 * Turns pack text into level records and back, both ways through the same two legends, so a
 * character added there works in either direction. CompileLevelText hands the text to a Compiler,
 * which splits it into lines once and then walks them with one line index passed from Run down to
 * ReadLevel and ReadWorld. The first error ends the walk, and its message comes back with an
 * emptied pack. LevelPackToText checks only that each world and cell can be written, so text it
 * produces from a pack without a hero start is still refused by the compiler.
 */
#include "data/LevelText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// Lies outside the uint16_t range of real codes, which is why lookups return int; test for it
// before narrowing a result.
constexpr int kUnknown = -1;
constexpr size_t kRowChars = 2 * kLevelColumns + 1;

// Teleport pairs 0 to 14: the entrance is the upper-case letter, its exit the same letter in
// lower case ('H' and 'h' stay the ladders').
constexpr char kTeleportLetters[] = "ABCDEFGIJKLMNOP";
// Entrances take codes 12 to 26 and exits 27 to 41, both in the order of the letters. 'I' is pair
// 7 because 'H' is skipped, so it is code 19 and 'i' is code 34.
constexpr uint16_t kFirstEntrance = 12;
constexpr uint16_t kFirstTeleportExit = 27;
constexpr int kTeleportPairs = 15;
// These three must agree with the positions of 'S', 'X' and 'Y' in the terrain string of
// LevelLegend.
constexpr uint16_t kHeroStart = 11;
constexpr uint16_t kExit = 9;
constexpr uint16_t kKeyExit = 10;

// A two-way table for one layer. Characters index a flat array; codes use a map because they are
// sparse, running up to 10007 in the level layer.
struct Legend {
    std::array<int, 256> codeOf;
    std::map<uint16_t, char> symbolOf;

    Legend() { codeOf.fill(kUnknown); }
    // A repeated character or code silently replaces the earlier entry in its direction, so each
    // must be used once per legend for text to survive a round trip.
    void Add(char symbol, uint16_t code) {
        codeOf[static_cast<unsigned char>(symbol)] = code;
        symbolOf[code] = symbol;
    }
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be a negative
    // index.
    int Code(char symbol) const { return codeOf[static_cast<unsigned char>(symbol)]; }
};

// Built on the first call and shared from then on; the references handed out stay valid until the
// program ends.
const Legend& LevelLegend() {
    static const Legend legend = [] {
        Legend l;
        const char* terrain = ".#=@~:Hh-XYS";  // codes 0 to 11
        // The position in the string is the code, so inserting a character in the middle renumbers
        // all that follow.
        for (uint16_t code = 0; terrain[code]; ++code) l.Add(terrain[code], code);
        for (int k = 0; k < kTeleportPairs; ++k) {
            l.Add(kTeleportLetters[k], static_cast<uint16_t>(kFirstEntrance + k));
            l.Add(static_cast<char>(kTeleportLetters[k] - 'A' + 'a'), static_cast<uint16_t>(kFirstTeleportExit + k));
        }
        l.Add('(', 101);  // a hole being dug or open
        l.Add(')', 102);  // a hole refilling
        l.Add('<', 142);  // walking monsters: kind 2 facing left and right, kind 3 the same
        l.Add('>', 143);
        l.Add('{', 144);
        l.Add('}', 145);
        for (int v = 0; v < 10; ++v) {
            // Digits give 146 to 155 and 'q' to 'z' give 156 to 165. The teleport exits stop at
            // 'p', which leaves these ten letters free.
            l.Add(static_cast<char>('0' + v), static_cast<uint16_t>(146 + v));  // chasing monster start
            l.Add(static_cast<char>('q' + v), static_cast<uint16_t>(156 + v));  // its respawn point
        }
        l.Add('%', 268);  // key
        l.Add('^', 269);  // trap
        l.Add('*', 271);  // bomb
        l.Add('&', 272);  // decoy
        l.Add('$', 483);  // bonus point
        l.Add('!', 10007);  // hidden ladder appearing
        return l;
    }();
    return legend;
}

// Separate from the level legend because characters are reused: '1' is 373 here but 147 in the
// level layer.
const Legend& ObjectLegend() {
    static const Legend legend = [] {
        Legend l;
        l.Add('.', 0);
        for (int kind = 1; kind <= 6; ++kind) l.Add(static_cast<char>('0' + kind), static_cast<uint16_t>(372 + kind));
        return l;
    }();
    return legend;
}

}  // namespace

int LevelCellCode(char symbol) { return LevelLegend().Code(symbol); }
int ObjectCellCode(char symbol) { return ObjectLegend().Code(symbol); }

namespace {

// Quotes a visible ASCII character and gives any other byte in hex, so a stray tab reads 0x09 and
// a space 0x20 in the message.
std::string Shown(char symbol) {
    unsigned char c = static_cast<unsigned char>(symbol);
    if (c >= 0x21 && c < 0x7F) return std::string("'") + symbol + "'";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

struct Position {
    size_t line = 0;
    size_t column = 0;
};

// Serves one text: the constructor splits it, Run fills the pack, and Error has a message once Run
// has returned false.
class Compiler {
public:
    Compiler(const std::string& text, const std::string& fileName) : m_FileName(fileName) { SplitLines(text); }

    // Empty and ';' lines are skipped only here, between levels. Within the 30 rows such a line
    // goes through the row checks like any other.
    bool Run(LevelPack& pack) {
        pack.clear();
        size_t index = 0;
        while (index < m_Lines.size()) {
            const std::string& line = m_Lines[index];
            if (line.empty() || line[0] == ';') {
                ++index;
                continue;
            }
            LevelRecord level;
            // Taken before ReadLevel, which moves the index past the whole level.
            const size_t worldLine = index + 1;
            if (!ReadLevel(index, level)) return false;
            // The game loads a world's pictures, monsters and music only when a pack begins, so
            // every level of a pack is of the world of its first.
            if (!pack.empty() && level.world != pack.front().world)
                return Fail({worldLine, WorldColumn(m_Lines[worldLine - 1])},
                            "world " + std::to_string(level.world) + " differs from world " +
                                std::to_string(pack.front().world) + " of the pack's first level (line " +
                                std::to_string(m_FirstWorldLine) + "); a pack keeps one world");
            if (pack.empty()) m_FirstWorldLine = worldLine;
            pack.push_back(level);
        }
        if (pack.empty()) return Fail({1, 1}, "the pack holds no level");
        return true;
    }

    const std::string& Error() const { return m_Error; }

private:
    // A final line end adds no extra empty line, and a last line without one still counts. Only
    // one CR directly before the LF is dropped.
    void SplitLines(const std::string& text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            m_Lines.push_back(line);
            start = end + 1;
        }
    }

    // Returns false so that a caller can record the message and give up in one statement.
    bool Fail(Position at, const std::string& what) {
        m_Error = m_FileName + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + what;
        return false;
    }

    // Where the number of a "world" line starts (1-based).
    static size_t WorldColumn(const std::string& line) {
        // Further spaces are allowed: in "world   2" the digit is at index 8, so the result is 9.
        size_t digits = std::string("world ").size();
        while (digits < line.size() && line[digits] == ' ') ++digits;
        return digits + 1;
    }

    // "world <digits>"; the world's number must be 0, 1 or 2.
    bool ReadWorld(size_t index, uint16_t& world) {
        const std::string& line = m_Lines[index];
        size_t lineNumber = index + 1;
        const std::string keyword = "world ";
        size_t digits = WorldColumn(line) - 1;
        // A line shorter than the keyword gives a start beyond its end; the size test then rejects
        // it before the digit search.
        bool wellFormed = line.compare(0, keyword.size(), keyword) == 0 && digits < line.size() &&
                          line.find_first_not_of("0123456789", digits) == std::string::npos;
        if (!wellFormed) return Fail({lineNumber, 1}, "a level starts with a line \"world <0..2>\"");
        std::string number = line.substr(digits);
        // The length test refuses "12" and also "01", and spares converting a long number that
        // could overflow.
        if (number.size() > 1 || number[0] > '2')
            return Fail({lineNumber, digits + 1}, "world " + number + " is outside 0..2");
        world = static_cast<uint16_t>(number[0] - '0');
        return true;
    }

    // Expects the index on the "world" line and leaves it just after the last row. On failure the
    // index and the level are left half advanced, and Run gives up.
    bool ReadLevel(size_t& index, LevelRecord& level) {
        size_t worldLine = index + 1;
        if (!ReadWorld(index, level.world)) return false;
        ++index;

        std::optional<Position> heroStart;
        bool hasExit = false;
        std::array<std::optional<Position>, kTeleportPairs> entrances;
        std::array<bool, kTeleportPairs> teleportExits{};
        for (int r = 0; r < kLevelRows; ++r, ++index) {
            // Here the index equals the line count, which as a 1-based number names the last line
            // of the text.
            if (index >= m_Lines.size())
                return Fail({index, 1}, "the level ends after " + std::to_string(r) + " rows; it needs 30");
            const std::string& row = m_Lines[index];
            size_t lineNumber = index + 1;
            // Must come before any cell is read, as the loop below indexes up to character 80. The
            // column reported is the first missing or surplus one: 80 for a row of 79, 82 for a
            // row of 85.
            if (row.size() != kRowChars)
                return Fail({lineNumber, std::min(row.size(), kRowChars) + 1},
                            "a row is 40 cells of the level layer, a space and 40 cells of the object layer (81 "
                            "characters), this one has " +
                                std::to_string(row.size()));
            if (row[kLevelColumns] != ' ')
                return Fail({lineNumber, kLevelColumns + 1}, "a space belongs between the level and the object layer");
            for (int c = 0; c < kLevelColumns; ++c) {
                Position at{lineNumber, static_cast<size_t>(c) + 1};
                int code = LevelLegend().Code(row[c]);
                if (code == kUnknown) return Fail(at, "unknown character " + Shown(row[c]) + " in the level layer");
                int object = ObjectLegend().Code(row[kLevelColumns + 1 + c]);
                if (object == kUnknown)
                    return Fail({lineNumber, kLevelColumns + 2 + static_cast<size_t>(c)},
                                "unknown character " + Shown(row[kLevelColumns + 1 + c]) + " in the object layer");
                level.level[r * kLevelColumns + c] = static_cast<uint16_t>(code);
                level.objects[r * kLevelColumns + c] = static_cast<uint16_t>(object);

                if (code == kHeroStart) {
                    if (heroStart)
                        return Fail(at, "a second hero start 'S' (the first is at line " +
                                            std::to_string(heroStart->line) + ", column " +
                                            std::to_string(heroStart->column) + ")");
                    heroStart = at;
                }
                if (code == kExit || code == kKeyExit) hasExit = true;
                // Keeps the first entrance of a letter for the error message; further ones are
                // accepted.
                if (code >= kFirstEntrance && code < kFirstEntrance + kTeleportPairs && !entrances[code - kFirstEntrance])
                    entrances[code - kFirstEntrance] = at;
                if (code >= kFirstTeleportExit && code < kFirstTeleportExit + kTeleportPairs)
                    teleportExits[code - kFirstTeleportExit] = true;
            }
        }

        // These checks wait for the whole grid, since a teleport exit may stand in an earlier or
        // later row than its entrance.
        if (!heroStart) return Fail({worldLine, 1}, "the level has no hero start 'S'");
        if (!hasExit) return Fail({worldLine, 1}, "the level has no exit ('X' or 'Y')");
        // Only entrances need a partner; an exit without an entrance passes.
        for (int k = 0; k < kTeleportPairs; ++k) {
            if (entrances[k] && !teleportExits[k])
                return Fail(*entrances[k], std::string("teleport entrance '") + kTeleportLetters[k] + "' has no exit '" +
                                               static_cast<char>(kTeleportLetters[k] - 'A' + 'a') + "'");
        }
        return true;
    }

    std::string m_FileName;
    // Without line ends; line n of the text is at index n - 1.
    std::vector<std::string> m_Lines;
    std::string m_Error;
    size_t m_FirstWorldLine = 0;
};

}  // namespace

// The error string is written only on failure, so a caller should go by the result and not by
// whether the string is empty.
bool CompileLevelText(const std::string& text, const std::string& fileName, LevelPack& pack, std::string& error) {
    Compiler compiler(text, fileName);
    if (compiler.Run(pack)) return true;
    error = compiler.Error();
    pack.clear();
    return false;
}

// On failure the text keeps the levels finished before the bad one, so it is usable only when the
// result is true.
bool LevelPackToText(const LevelPack& pack, std::string& text, std::string& error) {
    text.clear();
    if (pack.empty()) {
        error = "the pack holds no level";
        return false;
    }
    for (size_t i = 0; i < pack.size(); ++i) {
        const LevelRecord& level = pack[i];
        std::string name = "level " + std::to_string(i + 1);
        if (level.world > 2) {
            error = name + ": world " + std::to_string(level.world) + " is outside 0..2";
            return false;
        }
        // The separator goes before each level but the first, where the compiler skips it as a
        // line between levels.
        if (i > 0) text += '\n';
        text += "world " + std::to_string(level.world) + "\n";
        for (int r = 0; r < kLevelRows; ++r) {
            // Filling with spaces already puts the separator at index 40, which the cell loop
            // leaves alone.
            std::string row(kRowChars, ' ');
            for (int c = 0; c < kLevelColumns; ++c) {
                uint16_t code = level.level[r * kLevelColumns + c];
                uint16_t object = level.objects[r * kLevelColumns + c];
                auto symbol = LevelLegend().symbolOf.find(code);
                auto objectSymbol = ObjectLegend().symbolOf.find(object);
                // Column and row count from 0 here, as cells do, while the level number counts
                // from 1 and the compiler's positions are 1-based.
                std::string cell = " column " + std::to_string(c) + ", row " + std::to_string(r);
                if (symbol == LevelLegend().symbolOf.end()) {
                    error = name + "," + cell + ": level code " + std::to_string(code) + " has no character";
                    return false;
                }
                if (objectSymbol == ObjectLegend().symbolOf.end()) {
                    error = name + "," + cell + ": object code " + std::to_string(object) + " has no character";
                    return false;
                }
                row[c] = symbol->second;
                row[kLevelColumns + 1 + c] = objectSymbol->second;
            }
            text += row + "\n";
        }
    }
    return true;
}
