// The players, the high scores and the volumes in "data.ssp".
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "GameDataFixture.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

// Reads up to the first zero unit, so the buffer must have one; what follows it is not compared.
std::u16string Name(const char16_t* buffer) { return std::u16string(buffer); }

// Clears the whole buffer before copying, so no units of an older name stay behind the new one,
// where SamePlayer would see them. The name must leave room for its closing zero: 99 units at
// most.
void SetName(char16_t* buffer, const std::u16string& name) {
    std::fill(buffer, buffer + kNameUnits, u'\0');
    std::copy(name.begin(), name.end(), buffer);
}

// Compares every byte, also those after a name's end, so both records need the same filling there.
bool SamePlayer(const PlayerRecord& a, const PlayerRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// "data.ssp" written field by field, as the format describes it.
class SaveFileBytes {
public:
    // Each writer returns the object itself, so that a file can be put together in one expression.
    SaveFileBytes& U8(uint8_t v) { m_Bytes += static_cast<char>(v); return *this; }
    // Low byte first, whatever the order of the machine: U32(0x5353) appends 53 53 00 00.
    SaveFileBytes& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    SaveFileBytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    // Makes 20 bytes: the magic at 0, eight bytes that a reader does not check at 4, the music
    // volume at 12 and the sound volume at 16.
    SaveFileBytes& Header(uint32_t music, uint32_t sound) {
        return U32(0x5353).U32(16).U8(10).U8(0).U8(1).U8(1).U32(music).U32(sound);
    }
    // A row whose stored length is `length`, its units taken from `name` over and over.
    SaveFileBytes& Row(const std::u16string& name, int score, size_t length) {
        // The length takes one byte and counts units, so a row has 1 + 2 * length + 4 bytes: 7 for
        // a name of one unit. `name` must not be empty unless `length` is 0, because its size is
        // the divisor below.
        U8(static_cast<uint8_t>(length));
        for (size_t i = 0; i < length; ++i) U16(name[i % name.size()]);
        return U32(static_cast<uint32_t>(score));
    }
    // The score of each row is its number. Twenty rows fill both tables, the easy one first.
    SaveFileBytes& Rows(int count) {
        for (int i = 0; i < count; ++i) Row(u"R", i, 1);
        return *this;
    }
    // A player named `name` whose progress words are all `progress`.
    SaveFileBytes& Player(const std::u16string& name, uint16_t progress) {
        // The name is a field of fixed size, padded with zeros. One of exactly kNameUnits units
        // fills it and leaves no closing zero, which the damaged files below make use of. With the
        // progress words a player takes 604 bytes.
        for (int i = 0; i < kNameUnits; ++i) U16(i < static_cast<int>(name.size()) ? name[i] : 0);
        for (int i = 0; i < 2 * kMaxPackProgress + 2; ++i) U16(progress);
        return *this;
    }
    // The reference lives only as long as the object, so a caller that builds a file from a
    // temporary must copy the string in the same expression.
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

class PlayerDataTest : public GameDataTest {
protected:
    // Loading a file overwrites this global, so every test starts by setting it again; a fresh
    // file is compared byte for byte.
    PlayerDataTest() { g_SoundVolume = 100; }
    // What the game data write to a log about the file they loaded.
    std::string LoggedReport(const GameData& data) const {
        // Takes what stands between the heading, which ends at the first blank line, and the
        // closing "Finished: " line. With nothing logged in between, `begin` is not below `end`
        // and the report is empty.
        const std::string path = m_Temp / "report.log";
        {
            // The block ends the log before its file is read, as the closing line has to be in it.
            // g_Log is cleared first, so it never points at a destroyed log.
            Log log(path);
            g_Log = &log;
            data.LogDamagedSave();
            g_Log = nullptr;
        }
        const std::string text = ReadBytes(path);
        const size_t begin = text.find("\n\n") + 2, end = text.rfind("\nFinished: ");
        return begin < end ? text.substr(begin, end - begin) : std::string();
    }
    // The expected bytes come from a stored file and not from the code under test.
    std::string Fresh() const { return ReadBytes(std::string(QM_FIXTURES) + "/savedata/fresh.ssp"); }
    // The temporary files a save left in the settings folder.
    int TemporaryFiles() const {
        // An empty file name gives the settings folder itself, which must exist for the iterator
        // to open it.
        int count = 0;
        for (const auto& entry : fs::directory_iterator(SettingsFile("")))
            count += entry.path().extension() == ".tmp";
        return count;
    }
};

// Creating the data writes the file at once, and destroying it saves again. The inner block lets
// the test look at the file after each of the two.
TEST_F(PlayerDataTest, AFirstStartWritesAFreshFileWithOneDefaultPlayer) {
    {
        GameData data;
        ASSERT_EQ(data.Players.size(), 1u);
        EXPECT_EQ(Name(data.Players[0].name), u"PLAY");
        EXPECT_EQ(data.CurrentPlayer, 0);
        for (const HighScoreTable* table : {&data.EasyScores, &data.NormalScores})
            for (const HighScoreEntry& entry : *table) {
                EXPECT_EQ(Name(entry.name), u"PLAY");
                EXPECT_EQ(entry.score, 0);
            }
        EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), Fresh());
    }
    EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), Fresh());  // saved unchanged at exit

    // Without the file the next start is a first start again, this time with a default volume from
    // the configuration.
    fs::remove(SettingsFile("data.ssp"));
    WriteSettingsFile("config.ini", "[CONFIG]\r\nDefaultVolume=0\r\n");
    GameData silent;
    std::string expected = Fresh();
    // The low byte of the music volume; the sound volume at 16 is left as it was.
    expected[12] = 0;
    EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), expected);
}

// The values lie at the edges of what the file can hold: the longest name, an empty one, the
// largest score, a negative one, the last pack and a volume of 0.
TEST_F(PlayerDataTest, ASaveGivesBackEverythingAtTheNextStart) {
    const std::u16string longName(99, u'\x00E9');
    // Kept outside the block, to be compared after the first GameData is gone.
    std::vector<PlayerRecord> players(3);
    {
        GameData data;
        g_MusicVolume = 0;
        g_SoundVolume = 0;
        SetName(data.EasyScores[0].name, longName);
        data.EasyScores[0].score = 0x7FFFFFFF;
        SetName(data.NormalScores[9].name, u"");
        data.NormalScores[9].score = -5;
        SetName(players[0].name, u"Ann");
        SetName(players[1].name, longName);
        players[1].reachedEasy[99] = 0xFFFF;
        players[1].lastNormalPack = 42;
        SetName(players[2].name, u"Bo");
        players[2].reachedNormal[3] = 12;
        data.Players = players;
        data.CurrentPlayer = 2;
    }
    // Neither value is in the file, so the zeros expected below can only come from loading.
    g_MusicVolume = 77;
    g_SoundVolume = 77;
    GameData data;
    EXPECT_EQ(g_MusicVolume, 0);
    EXPECT_EQ(g_SoundVolume, 0);
    EXPECT_EQ(Name(data.EasyScores[0].name), longName);
    EXPECT_EQ(data.EasyScores[0].score, 0x7FFFFFFF);
    EXPECT_EQ(Name(data.EasyScores[1].name), u"PLAY");
    EXPECT_EQ(Name(data.NormalScores[9].name), u"");
    EXPECT_EQ(data.NormalScores[9].score, -5);
    ASSERT_EQ(data.Players.size(), 3u);
    for (size_t i = 0; i < players.size(); ++i) EXPECT_TRUE(SamePlayer(data.Players[i], players[i])) << i;
    EXPECT_EQ(data.CurrentPlayer, 2);
    std::string bytes = ReadBytes(SettingsFile("data.ssp"));
    // In order: the header; the long row with 203 bytes; nine easy rows named PLAY with 1 + 8 + 4
    // = 13 each; ten normal rows, 8 bytes less for the one with no name; the player count; three
    // players; the current player. Together 2279.
    EXPECT_EQ(bytes.size(), 20 + (1 + 2 * 99 + 4) + 9 * 13 + 10 * 13 - 8 + 1 + 3 * 604 + 4);
}

TEST_F(PlayerDataTest, NoCurrentPlayerIsWrittenAsFF) {
    {
        GameData data;
        data.CurrentPlayer = -1;
    }
    std::string bytes = ReadBytes(SettingsFile("data.ssp"));
    // -1 is stored as its single byte FF and not extended to four. The explicit length keeps the
    // zeros, which would otherwise end the string.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\xFF\0\0\0", 4));
    GameData data;
    // 255 is no player's index, so loading falls back to the first.
    EXPECT_EQ(data.CurrentPlayer, 0);  // names nobody
}

// Every case goes through two starts: the first loads the given bytes and saves at its end, the
// second must find that save whole and equal to the state of the first.
TEST_F(PlayerDataTest, ADamagedFileLoadsIntoAValidStateAndIsSavedValid) {
    // A whole file is read as it stands. A damaged one gives what it holds whole and is kept as
    // "data.ssp.bad", the log says so, and the file stays until the next save; one that is no
    // player data is kept the same way and replaced by a fresh file at once.
    enum Outcome { kWhole, kDamaged, kForeign };
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
        std::function<void(const GameData&)> check;
    };
    // The return type is deduced without the reference, so the caller gets a copy of the bytes and
    // not a reference into `file`, which ends with the call.
    auto rowsThenPlayers = [](int players, int stored, uint8_t current) {
        SaveFileBytes file;
        file.Header(30, 40).Rows(20).U8(static_cast<uint8_t>(stored));
        for (int i = 0; i < players; ++i) file.Player(u"P" + std::u16string(1, char16_t(u'a' + i % 26)), 1);
        return file.U32(current).Bytes();
    };
    const std::string valid = rowsThenPlayers(2, 2, 1);
    std::string otherMagic = valid;
    // The third byte of the magic, 0 in a valid file, so all of its four bytes have to count and
    // not just the two that are set.
    otherMagic[2] = 1;
    std::string anyIdentification = valid + "trailing bytes";
    anyIdentification[4] = 99;
    anyIdentification[9] = 7;
    // Bytes of no meaning after a valid header, the same every run.
    std::string noise = SaveFileBytes().Header(30, 40).Bytes();
    // Unsigned arithmetic wraps around by definition, so the sequence is the same on every
    // machine; the cast keeps bits 16 to 23 of each number.
    for (uint32_t x = 1; noise.size() < 2000;) {
        x = x * 1103515245u + 12345u;
        noise += static_cast<char>(x >> 16);
    }

    const Case cases[] = {
        {"19 bytes", valid.substr(0, 19), kForeign, nullptr},
        {"empty", "", kForeign, nullptr},
        {"another magic", otherMagic, kForeign, nullptr},
        {"other bytes 4 to 11 and a tail", anyIdentification, kWhole,
         [](const GameData& data) {
             EXPECT_EQ(g_MusicVolume, 30);
             EXPECT_EQ(g_SoundVolume, 40);
             ASSERT_EQ(data.Players.size(), 2u);
             EXPECT_EQ(data.CurrentPlayer, 1);
         }},
        {"name length 200",
         SaveFileBytes().Header(1, 2).Row(u"abc", 5, 200).Row(u"next", 6, 4).Rows(18).U8(1).Player(u"Z", 3).U32(0).Bytes(),
         kDamaged,
         [](const GameData& data) {
             // Only 99 units fit beside the closing zero, but all 200 must be read past, or the
             // row "next" would start in the middle of this name.
             std::u16string first;
             for (int i = 0; i < 99; ++i) first += u"abc"[i % 3];
             EXPECT_EQ(Name(data.EasyScores[0].name), first);
             EXPECT_EQ(data.EasyScores[0].score, 5);
             EXPECT_EQ(Name(data.EasyScores[1].name), u"next");
             EXPECT_EQ(data.EasyScores[1].score, 6);
             ASSERT_EQ(data.Players.size(), 1u);
             EXPECT_EQ(Name(data.Players[0].name), u"Z");
             // One of the last words of a record, so it is right only if the whole record was read
             // in step.
             EXPECT_EQ(data.Players[0].lastNormalPack, 3);
         }},
        {"no players", rowsThenPlayers(0, 0, 0), kDamaged,
         [](const GameData& data) {
             ASSERT_EQ(data.Players.size(), 1u);
             EXPECT_EQ(Name(data.Players[0].name), u"PLAY");
             EXPECT_EQ(data.CurrentPlayer, 0);
         }},
        {"200 players", rowsThenPlayers(200, 200, 126), kDamaged,
         [](const GameData& data) {
             // 73 players are dropped, yet their records must still be passed over: the current
             // player's number stands after all 200. Its value, 126, is the index of the last
             // player kept.
             EXPECT_EQ(data.Players.size(), 127u);
             EXPECT_EQ(data.CurrentPlayer, 126);
         }},
        {"current player 50 of 2", rowsThenPlayers(2, 2, 50), kWhole,
         [](const GameData& data) {
             EXPECT_EQ(data.Players.size(), 2u);
             // A number beyond the players falls back to the first one without making the file a
             // damaged one.
             EXPECT_EQ(data.CurrentPlayer, 0);
         }},
        {"cut in the second player", valid.substr(0, 20 + 20 * 7 + 1 + 604 + 300), kDamaged,
         [](const GameData& data) {
             // The cut leaves the header, twenty rows of 7 bytes, the count, one whole player and
             // 300 bytes of the next. The partial player is dropped, and the current player's
             // number, which came after it, is lost.
             ASSERT_EQ(data.Players.size(), 1u);
             EXPECT_EQ(Name(data.Players[0].name), u"Pa");
             EXPECT_EQ(data.CurrentPlayer, 0);
             EXPECT_EQ(Name(data.NormalScores[9].name), u"R");
         }},
        {"cut in the tables", valid.substr(0, 20 + 12 * 7 + 3), kDamaged,
         [](const GameData& data) {
             // Twelve whole rows are the ten easy ones and two normal ones. The third normal row
             // breaks off after 3 bytes and keeps its default, as do the rows after it.
             EXPECT_EQ(Name(data.NormalScores[1].name), u"R");
             EXPECT_EQ(Name(data.NormalScores[2].name), u"PLAY");
             EXPECT_EQ(data.NormalScores[2].score, 0);
             ASSERT_EQ(data.Players.size(), 1u);
             EXPECT_EQ(Name(data.Players[0].name), u"PLAY");
         }},
        {"a name without its end", SaveFileBytes().Header(1, 2).Rows(20).U8(1).Player(std::u16string(100, u'n'), 0).U32(0).Bytes(),
         kDamaged,
         [](const GameData& data) {
             ASSERT_EQ(data.Players.size(), 1u);
             // The hundredth unit gives way to the closing zero.
             EXPECT_EQ(Name(data.Players[0].name), std::u16string(99, u'n'));
         }},
        {"bytes of no meaning after the header", noise, kDamaged,
         [](const GameData&) {
             // Only the header is known here. Whatever the noise turned into has to be a valid
             // state, which the second start below proves.
             EXPECT_EQ(g_MusicVolume, 30);
             EXPECT_EQ(g_SoundVolume, 40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the sound volume of its own file here.
        g_SoundVolume = 100;
        // A copy left by an earlier case would hide that this one made none, or fail a case that
        // should make none.
        fs::remove(SettingsFile("data.ssp.bad"));
        WriteSettingsFile("data.ssp", c.bytes);
        std::vector<PlayerRecord> players;
        int8_t current;
        {
            // All checks of the file as it was found belong inside this block, since its end saves
            // over it.
            GameData data;
            const std::string report = LoggedReport(data);
            if (c.outcome == kForeign) {
                EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), Fresh());
            } else {
                EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), c.bytes);  // not rewritten at start
                c.check(data);
            }
            if (c.outcome == kWhole) {
                EXPECT_FALSE(fs::exists(SettingsFile("data.ssp.bad")));
                EXPECT_EQ(report, "");
            } else {
                EXPECT_EQ(ReadBytes(SettingsFile("data.ssp.bad")), c.bytes);
                EXPECT_EQ(report, SettingsFile("data.ssp") + (c.outcome == kForeign ? " is no player data" : " is damaged") +
                                      ", a copy is kept as " + SettingsFile("data.ssp.bad") + "\n");
            }
            players = data.Players;
            current = data.CurrentPlayer;
        }
        // What was saved at exit is a whole file that gives the same state back.
        g_MusicVolume = 50;
        g_SoundVolume = 100;
        fs::remove(SettingsFile("data.ssp.bad"));
        // Reads what the block above saved; had that been damaged, a new "data.ssp.bad" would
        // appear.
        GameData again;
        EXPECT_FALSE(fs::exists(SettingsFile("data.ssp.bad")));
        ASSERT_EQ(again.Players.size(), players.size());
        for (size_t i = 0; i < players.size(); ++i) EXPECT_TRUE(SamePlayer(again.Players[i], players[i]));
        EXPECT_EQ(again.CurrentPlayer, current);
    }
}

TEST_F(PlayerDataTest, AFileThatCannotBeWrittenIsNeitherReadNorReplaced) {
    // Whoever runs the test may write any file, so the file is a folder.
    fs::create_directories(SettingsFile("data.ssp"));
    {
        // The block also takes in the save at exit, which must fail on the folder as well and
        // leave nothing behind.
        GameData data;
        ASSERT_EQ(data.Players.size(), 1u);
        EXPECT_EQ(Name(data.Players[0].name), u"PLAY");
    }
    EXPECT_TRUE(fs::is_directory(SettingsFile("data.ssp")));
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(PlayerDataTest, WithoutASettingsFolderTheDefaultsApply) {
    // The data folder is a file, so nothing can be made inside it.
    std::string blocked = m_Temp.Write("blocked", "");
    // Declared before `data`, so the variable is still set when `data` is destroyed and saves.
    ScopedEnv dataHome("XDG_DATA_HOME", blocked.c_str());
    GameData data;
    ASSERT_EQ(data.Players.size(), 1u);
    EXPECT_EQ(data.CurrentPlayer, 0);
    // The path is put together even though the folder cannot be made.
    EXPECT_EQ(g_SettingsFolder, blocked + "/Brindlewick/Quarrymoss/");
}

TEST_F(PlayerDataTest, ASaveThatFailsHalfWayLeavesTheOldFile) {
    GameData data;
    const std::string old = ReadBytes(SettingsFile("data.ssp"));
    ASSERT_EQ(old, Fresh());
    // Four more players add 4 * 604 = 2416 bytes, so a completed save could not be mistaken for
    // the old file.
    data.Players.resize(5);

    // A disk that fills up after 300 bytes.
    struct sigaction ignore = {}, previousAction;
    // By default this signal ends the process. Ignored, it lets the write past the limit return an
    // error, which the save has to handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction);
    rlimit previousLimit;
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit limit = previousLimit;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
    // again without special rights.
    limit.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &limit);
    data.SaveData();
    // Lifted before anything is checked, because the limit holds for every file the process writes
    // and the second save below needs more than 300 bytes.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    sigaction(SIGXFSZ, &previousAction, nullptr);

    EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")), old);
    // The part already written must not stay behind as a temporary file.
    EXPECT_EQ(TemporaryFiles(), 0);
    // The failure has not touched the data in memory: the same object now saves all five players.
    data.SaveData();
    EXPECT_EQ(ReadBytes(SettingsFile("data.ssp")).size(), old.size() + 4 * 604);
}

TEST_F(PlayerDataTest, DefaultNamesComeFromTheTexts) {
    // The mark of little-endian UTF-16; after it each ASCII character is followed by a zero byte.
    std::string texts = "\xFF\xFE";
    // The braces make a string of the two characters. With parentheses, `c` would be taken as a
    // count of zeros.
    for (char c : std::string("[PlayerName]\r\nNoname=Nobody\r\nAnonymous=Guest\r\n")) texts += std::string{c, '\0'};
    WriteGameFile("Data/Config/unistring.ini", texts);
    GameData data;
    // The reader gives each value with the line end it had in the file; a name takes none of it.
    EXPECT_EQ(Name(data.EasyScores[3].name), u"Nobody");
    // Noname fills the score tables, Anonymous names the first player.
    EXPECT_EQ(Name(data.NormalScores[0].name), u"Nobody");
    EXPECT_EQ(Name(data.Players[0].name), u"Guest");
}


TEST_F(PlayerDataTest, AHighScoreGoesAboveTheFirstLowerRowOfItsDifficultysTable) {
    GameData data;
    SetName(data.Players[0].name, u"Miner");
    // Scores run from 1000 down to 100, and each row has a letter of its own, small in one table
    // and capital in the other, so a moved or misplaced row is recognised.
    auto fill = [](HighScoreTable& table, char16_t first) {
        for (int i = 0; i < kHighScoreRows; ++i) {
            SetName(table[i].name, std::u16string(1, static_cast<char16_t>(first + i)));
            table[i].score = 1000 - 100 * i;
        }
    };
    auto same = [](const HighScoreEntry& a, const HighScoreEntry& b) {
        return a.score == b.score && Name(a.name) == Name(b.name);
    };
    // 750 goes below 1000, 900 and 800, into row 3. 700 ties with row 3, and the first lower row
    // is 4. 101 just beats the last row's 100.
    struct Case {
        int score;
        int row;  // -1: not in the table
    };
    // A tie goes below the row it ties with; a score equal to the last row's stays out.
    for (const Case& c : {Case{5000, 0}, Case{750, 3}, Case{700, 4}, Case{101, 9}, Case{100, -1}, Case{-5, -1}}) {
        for (int difficulty : {0, 1}) {
            // Chooses the table that Scores() without an argument returns and that InsertHighScore
            // changes.
            data.SelectDifficulty(difficulty);
            fill(data.Scores(0), u'a');
            fill(data.Scores(1), u'A');
            // Both are copies, because the insertion shifts the rows of the table itself.
            const HighScoreTable before = data.Scores(), other = data.Scores(1 - difficulty);
            SCOPED_TRACE(testing::Message() << "score " << c.score << ", difficulty " << difficulty);
            ASSERT_EQ(data.InsertHighScore(c.score), c.row);
            const HighScoreTable& table = data.Scores();
            for (int row = 0; row < kHighScoreRows; ++row) {
                if (row == c.row) {
                    EXPECT_EQ(table[row].score, c.score);
                    EXPECT_EQ(Name(table[row].name), u"Miner");
                } else {
                    // Rows above the new one stay, those below hold what was one row higher, and
                    // the old last row is gone. With 750 in row 3, row 4 has the old row 3. With
                    // -1 nothing moves.
                    EXPECT_TRUE(same(table[row], before[c.row >= 0 && row > c.row ? row - 1 : row])) << row;
                }
            }
            for (int row = 0; row < kHighScoreRows; ++row)
                EXPECT_TRUE(same(data.Scores(1 - difficulty)[row], other[row])) << "the other table, row " << row;
        }
    }
    // Without a current player the row has no name.
    data.CurrentPlayer = -1;
    // The table still has the last fill, with 1000 at its top, so 5000 enters at row 0.
    ASSERT_EQ(data.InsertHighScore(5000), 0);
    EXPECT_EQ(Name(data.Scores()[0].name), u"");
}

}  // namespace
