/*
 * Builds archives with BuildArchive, writes them as Data/data.arf and Data/customdata.arf in a
 * temporary game folder, and reads entries back through LoadFromArchive. Loading happens at the
 * first lookup and its result stays in process-wide state, so CloseArchives must run before a
 * changed file can be seen. Lookups ignore the case of ASCII letters and try data.arf before
 * customdata.arf, while ArchiveHoldsName wants the exact case and does not load anything itself.
 * Damage is made by cutting or patching the bytes of a good archive, and must end as a miss or in
 * the second archive.
 */
#include "engine/ResourceArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/ArchiveWriter.h"

using Bytes = std::vector<uint8_t>;

namespace {

Bytes Numbers(size_t count, uint8_t first) {
    Bytes b(count);
    for (size_t i = 0; i < count; ++i) b[i] = static_cast<uint8_t>(first + i);
    return b;
}

// The iterator's own descriptor is counted too; it adds the same to both counts that are compared.
size_t OpenDescriptors() {
    auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

void Patch32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each test runs in a fresh game folder with no archive loaded.
class ResourceArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloseArchives();
        m_Inside = std::make_unique<WorkingFolder>(m_Temp.Path());
        std::filesystem::create_directory("Data");
    }
    void TearDown() override {
        // The archives are closed while the folder still exists, and m_Inside goes before m_Temp,
        // which is destroyed with the fixture.
        CloseArchives();
        m_Inside.reset();
    }

    static Bytes Build(const std::vector<ArchiveFile>& files, uint32_t key = 0x5EED1234) {
        Bytes archive;
        EXPECT_TRUE(BuildArchive(files, key, archive));
        return archive;
    }
    static void Write(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static void WriteData(const Bytes& bytes) { Write("Data/data.arf", bytes); }
    static void WriteCustom(const Bytes& bytes) { Write("Data/customdata.arf", bytes); }

    static Bytes Lookup(const std::string& name) {
        // The marker byte tells a miss from an empty entry, which gives an empty buffer. No test
        // stores a lone 0xEE, as it would look like kMissed.
        Bytes bytes{0xEE};
        if (!LoadFromArchive(name, bytes)) {
            EXPECT_EQ(bytes, Bytes{0xEE}) << "a miss must leave the buffer";
        }
        return bytes;
    }

    TempFolder m_Temp;
    std::unique_ptr<WorkingFolder> m_Inside;
};

const Bytes kMissed{0xEE};

}  // namespace

TEST(ArchiveNames, FoldOnlyAsciiLetters) {
    EXPECT_TRUE(EqualNoCase("DATA\\Menu\\X.DDS", "data\\menu\\x.dds"));
    EXPECT_TRUE(EqualNoCase("", ""));
    EXPECT_FALSE(EqualNoCase("ab", "abc"));
    EXPECT_FALSE(EqualNoCase("data/x", "data\\x"));
    EXPECT_FALSE(EqualNoCase("[", "{"));            // 0x5B and 0x7B are not letters
    EXPECT_FALSE(EqualNoCase("\xC4.dds", "\xE4.dds"));  // nor is anything above 0x7F
}

TEST_F(ResourceArchiveTest, ScramblesNamesAndDataAsHandComputed) {
    // Names of 1, 3, 4 and 7 characters with K = 0x11223344: only whole groups of four change.
    const Bytes expectedHead{
        0x41, 0x52, 0x00, 0x00, 4, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 35, 0, 0, 0,  // header, T = 35
        1, 0x61,                                                                 // "a"
        3, 0x61, 0x62, 0x63,                                                     // "abc"
        4, 0x20, 0x52, 0x56, 0x70,                                               // "data"
        7, 0x25, 0x51, 0x41, 0x75, 0x65, 0x66, 0x67,                             // "abcdefg"
        0, 0, 0, 0, 99, 0, 0, 0, 3, 0, 0, 0, 0x7F, 0xBE, 0xAD, 0xDE,             // 3 bytes at 99
        0, 0, 0, 0, 102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                        // empty at 102
        0, 0, 0, 0, 102, 0, 0, 0, 21, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF,           // 21 bytes at 102
        0, 0, 0, 0, 123, 0, 0, 0, 20, 0, 0, 0, 0x7F, 0, 0, 0,                    // 20 bytes at 123
        0x7E, 0x7D, 0x7C,                                                        // 01 02 03 ^ 7F
    };
    // Names are XORed with the archive key, low byte first: "data" is 64 61 74 61, and with 44 33
    // 22 11 gives 20 52 56 70. Data is XORed with just the low byte of its own key, and for 20
    // bytes at most, so lengths 20 and 21 stand on both sides of that limit. The names take 2 + 4
    // + 5 + 8 bytes after the 16 of the header, which puts the table at 35 and the data at 35 + 4
    // * 16 = 99.
    Bytes twentyOne = Numbers(21, 0), twenty(20, 0x10);
    Bytes archive = Build({{"a", {1, 2, 3}, 0xDEADBE7F},
                           {"abc", {}, 0},
                           {"data", twentyOne, 0xFFFFFF7F},
                           {"abcdefg", twenty, 0x0000007F}},
                          0x11223344);
    ASSERT_EQ(archive.size(), 143u);
    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 102), expectedHead);
    for (size_t i = 0; i < 21; ++i) EXPECT_EQ(archive[102 + i], i < 20 ? (i ^ 0x7F) : 20) << i;
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(archive[123 + i], 0x10 ^ 0x7F) << i;

    WriteData(archive);
    EXPECT_EQ(Lookup("a"), (Bytes{1, 2, 3}));
    EXPECT_EQ(Lookup("abc"), Bytes{});
    EXPECT_EQ(Lookup("DATA"), twentyOne);
    EXPECT_EQ(Lookup("abcdefg"), twenty);
    EXPECT_EQ(g_ArchiveHeader.magic, kArchiveMagic);
    EXPECT_EQ(g_ArchiveNames, (std::vector<std::string>{"a", "abc", "data", "abcdefg"}));
}

TEST_F(ResourceArchiveTest, FindsAnyCaseButTheExactTestNeedsTheSameCase) {
    WriteData(Build({{"DATA\\MENU\\X.DDS", {7}, 0x21}}));
    // Has to stay ahead of the first Lookup, which loads the archive and would make this true.
    EXPECT_FALSE(ArchiveHoldsName("DATA\\MENU\\X.DDS"));  // nothing loaded before the first lookup
    EXPECT_EQ(Lookup("data\\menu\\x.dds"), Bytes{7});
    EXPECT_EQ(Lookup("Data\\Menu\\X.dds"), Bytes{7});
    EXPECT_EQ(Lookup("data/menu/x.dds"), kMissed);
    EXPECT_TRUE(ArchiveHoldsName("DATA\\MENU\\X.DDS"));
    EXPECT_FALSE(ArchiveHoldsName("data\\menu\\x.dds"));
    EXPECT_FALSE(ArchiveHoldsName(""));
}

TEST_F(ResourceArchiveTest, TheFirstArchiveAndTheFirstSlotWin) {
    WriteData(Build({{"both.dds", {1}, 0x11}, {"twice.dds", {2}, 0}, {"TWICE.DDS", {3}, 0}}));
    WriteCustom(Build({{"BOTH.DDS", {9}, 0x99}, {"custom.ufpt", {4, 5}, 0x33}}));
    EXPECT_EQ(Lookup("both.dds"), Bytes{1});
    EXPECT_EQ(Lookup("twice.dds"), Bytes{2});
    EXPECT_EQ(Lookup("Custom.ufpt"), (Bytes{4, 5}));
    EXPECT_EQ(Lookup("neither.dds"), kMissed);
    EXPECT_TRUE(ArchiveHoldsName("custom.ufpt"));
    // This spelling is in the second archive alone, so the exact test must search both, although a
    // lookup of the name ends in the first.
    EXPECT_TRUE(ArchiveHoldsName("BOTH.DDS"));
}

TEST_F(ResourceArchiveTest, AMissingArchiveIsTriedAgainAndALoadedOneIsReadOnce) {
    EXPECT_EQ(Lookup("late.dds"), kMissed);
    WriteData(Build({{"late.dds", {5}, 0}}));
    EXPECT_EQ(Lookup("late.dds"), Bytes{5});

    // A new file put in its place: the directory and the open file stay those of the first load.
    Write("Data/next.arf", Build({{"other.dds", {6}, 0}}));
    // The rename gives the path a new file, while a descriptor opened earlier still reads the old
    // one.
    std::filesystem::rename("Data/next.arf", "Data/data.arf");
    EXPECT_EQ(Lookup("late.dds"), Bytes{5});
    EXPECT_EQ(Lookup("other.dds"), kMissed);
}

TEST_F(ResourceArchiveTest, EntriesBeyondTheTablesAreIgnored) {
    std::vector<ArchiveFile> many, some;
    // Each list is one entry longer than its table, 1001 for 1000 slots and 101 for 100, so the
    // last name that fits and the first that does not are both tried.
    for (int i = 0; i <= 1000; ++i) many.push_back({"f" + std::to_string(i), {uint8_t(i)}, uint32_t(i)});
    for (int i = 0; i <= 100; ++i) some.push_back({"c" + std::to_string(i), {uint8_t(i)}, 0});
    WriteData(Build(many));
    WriteCustom(Build(some));
    EXPECT_EQ(Lookup("f999"), Bytes{uint8_t(999 & 0xFF)});
    EXPECT_EQ(Lookup("f1000"), kMissed);
    EXPECT_EQ(Lookup("c99"), Bytes{99});
    EXPECT_EQ(Lookup("c100"), kMissed);
    EXPECT_EQ(g_ArchiveNames.size(), kArchiveNameSlots);
    EXPECT_EQ(g_CustomArchiveNames.size(), kCustomArchiveNameSlots);
    EXPECT_FALSE(ArchiveHoldsName("f1000"));
}

TEST_F(ResourceArchiveTest, AnEntryOutsideTheFileIsAMiss) {
    const Bytes good = Build({{"a.dds", {1, 2, 3}, 0}, {"b.dds", {4}, 0}});
    WriteCustom(Build({{"a.dds", {8}, 0}}));
    // Two names of 1 + 5 bytes after the header put the table at 28, so the low byte of the offset
    // is all of it. An entry has its data offset at 4 and its size at 8.
    const size_t table = good[12];
    struct Damage {
        const char* label;
        size_t at;
        uint32_t value;
    } damages[] = {
        {"entry table past the end", 12, 0xFFFFFF00},
        {"data offset past the end", table + 4, 1000},
        {"data size past the end", table + 8, 5},
        {"data size near 4 GiB", table + 8, 0xFFFFFFF0},
    };
    // The data of "a.dds" starts at 28 + 2 * 16 = 60 in a file of 64 bytes, so size 5 goes one
    // byte too far. Size 0xFFFFFFF0 added to 60 in 32 bits would wrap to 44 and seem to fit.
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.label);
        CloseArchives();
        Bytes bad = good;
        Patch32(bad, d.at, d.value);
        WriteData(bad);
        EXPECT_EQ(Lookup("a.dds"), Bytes{8});  // from the second archive
    }
}

TEST_F(ResourceArchiveTest, ADamagedDirectoryCountsAsMissingAndKeepsNoFileOpen) {
    const Bytes good = Build({{"a.dds", {1}, 0}, {"b.dds", {2}, 0}});
    // The names begin at 16 and the first takes 6 bytes, so 24 bytes end inside the second name.
    // The first could be read, yet g_ArchiveNames must stay empty.
    Bytes badMagic = good, shortNames(good.begin(), good.begin() + 24), shortHeader(good.begin(), good.begin() + 10);
    badMagic[1] = 'X';
    WriteCustom(Build({{"c.dds", {3}, 0}}));
    for (const Bytes* damaged : {&badMagic, &shortNames, &shortHeader}) {
        CloseArchives();
        WriteData(*damaged);
        EXPECT_EQ(Lookup("a.dds"), kMissed);
        // Counted after one lookup, when the second archive is already open for good. A descriptor
        // lost at each retry would then show up as 2000 more.
        const size_t before = OpenDescriptors();
        for (int i = 0; i < 2000; ++i) Lookup("b.dds");
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_EQ(Lookup("c.dds"), Bytes{3});
        EXPECT_TRUE(g_ArchiveNames.empty());
    }
    WriteData(good);  // mended: read at the next lookup
    EXPECT_EQ(Lookup("b.dds"), Bytes{2});
}

TEST_F(ResourceArchiveTest, WritesTheArchiveToAGamePath) {
    ASSERT_TRUE(WriteArchive("data\\CustomData.arf", {{"data\\sounds\\hero_dig.ogg", Numbers(40, 3), 0xA5}}, 1));
    EXPECT_TRUE(std::filesystem::exists("Data/CustomData.arf"));  // found by the game's path in any case
    EXPECT_EQ(Lookup("data\\sounds\\hero_dig.ogg"), Numbers(40, 3));
    Bytes unchanged{1};
    // A name's length is stored in one byte, so 256 characters cannot be written; the output must
    // stay untouched on failure.
    EXPECT_FALSE(BuildArchive({{std::string(256, 'x'), {}, 0}}, 0, unchanged));
    EXPECT_EQ(unchanged, Bytes{1});
}
