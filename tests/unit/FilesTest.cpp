/*
 * Checks the platform's file functions on real files in temporary folders. Game paths come with
 * backslashes and in any case, and ResolvePath turns them into the names on disk; the tests of
 * reading, creating, copying and listing expect the same matching from those functions. The
 * expectations depend on a file system that tells case apart, since some tests keep A.qmp and
 * a.qmp side by side. Failures are checked for what they leave behind as well as for the returned
 * value.
 */
#include "platform/Files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"

using platform::ResolvePath;

TEST(ResolvePath, MatchesEveryComponentWithoutRegardToCase) {
    TempFolder temp;
    temp.Write("Data/Config/Config.ini", "x");
    EXPECT_EQ(ResolvePath(temp.Path() + "\\data\\CONFIG\\config.INI"), temp / "Data/Config/Config.ini");
    // A slash at the end is kept, and an empty path stays empty rather than becoming the current
    // folder.
    EXPECT_EQ(ResolvePath(temp.Path() + "/DATA/Config/"), temp / "Data/Config/");
    EXPECT_EQ(ResolvePath(""), "");
}

TEST(ResolvePath, PrefersTheExactNameOverACaseVariant) {
    TempFolder temp;
    temp.Write("packs/A.qmp", "upper");
    temp.Write("packs/a.qmp", "lower");
    // Each component is matched by itself: the folder needs the search without case, while the
    // file name is exact.
    EXPECT_EQ(ResolvePath(temp / "PACKS/a.qmp"), temp / "packs/a.qmp");
    EXPECT_EQ(ResolvePath(temp / "packs/A.qmp"), temp / "packs/A.qmp");
    // Neither is exact: the first by name.
    EXPECT_EQ(ResolvePath(temp / "packs/A.QMP"), temp / "packs/A.qmp");
    // A.qmp wins although a.qmp differs in fewer letters, because 'A' sorts before 'a' in byte
    // order.
    EXPECT_EQ(ResolvePath(temp / "packs/a.Qmp"), temp / "packs/A.qmp");
}

TEST(ResolvePath, KeepsMissingComponentsAsGiven) {
    TempFolder temp;
    temp.Write("Data/x", "");
    // Data exists and takes its name from disk. From the first missing component on, the spelling
    // stays as given and only the separators change.
    EXPECT_EQ(ResolvePath(temp.Path() + "\\data\\New\\File.INI"), temp / "Data/New/File.INI");
    EXPECT_EQ(ResolvePath(temp.Path() + "\\DATA\\new.ini"), temp / "Data/new.ini");
}

TEST(ResolvePath, ResolvesRelativePathsInTheWorkingFolder) {
    TempFolder temp;
    temp.Write("Data/Config/Config.ini", "x");
    WorkingFolder inside(temp.Path());
    // The leading dot component is dropped, and the result stays relative.
    EXPECT_EQ(ResolvePath(".\\DATA\\config\\CONFIG.INI"), "Data/Config/Config.ini");
    EXPECT_EQ(ResolvePath("./data/config"), "Data/Config");
    EXPECT_EQ(ResolvePath("data\\Missing.ini"), "Data/Missing.ini");
}

TEST(Files, ReadsOnlyRegularFiles) {
    TempFolder temp;
    // The length is given because a string made from the bare literal would end at the zero byte.
    temp.Write("Folder/File.bin", std::string("a\0b", 3));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(platform::IsReadableFile(temp / "folder/file.BIN"));
    ASSERT_TRUE(platform::ReadFile(temp / "FOLDER/File.bin", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
    std::FILE* file = platform::OpenFileToRead(temp / "folder/FILE.bin");
    ASSERT_NE(file, nullptr);
    char read[4] = {};
    // Asks for 4 bytes and gets 3, so the file ends where it should.
    EXPECT_EQ(std::fread(read, 1, sizeof read, file), 3u);
    EXPECT_EQ(std::string(read, 3), std::string("a\0b", 3));
    std::fclose(file);
    EXPECT_FALSE(platform::IsReadableFile(temp / "Folder"));
    EXPECT_FALSE(platform::IsReadableFile(temp / "Folder/Missing"));
    // A folder, a missing file, a device without end and a FIFO without a writer: all refused at
    // once, nothing read.
    ASSERT_EQ(mkfifo((temp / "Folder/fifo").c_str(), 0600), 0);
    // Reading /dev/zero to its end would never finish, and opening the FIFO for reading would wait
    // for a writer, so the kind of file must be found out without either.
    for (const std::string& other :
         {temp / "Folder", temp / "Folder/Missing", std::string("/dev/zero"), temp / "Folder/fifo"}) {
        // Filled beforehand to show that a failed read empties the buffer instead of leaving old
        // contents.
        bytes = {1};
        EXPECT_FALSE(platform::ReadFile(other, bytes)) << other;
        EXPECT_TRUE(bytes.empty()) << other;
        EXPECT_EQ(platform::OpenFileToRead(other), nullptr) << other;
    }
}

TEST(Files, CreatesOneFolderLevel) {
    TempFolder temp;
    EXPECT_TRUE(platform::CreateFolder(temp / "New"));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "New"));
    // Without the match regardless of case, a second folder would appear beside the first, and
    // later lookups could find either.
    EXPECT_FALSE(platform::CreateFolder(temp / "new"));  // exists, named in another case
    EXPECT_FALSE(platform::CreateFolder(temp / "Missing/Deeper"));
}

TEST(Files, CopiesOnlyWhenTheTargetIsAbsent) {
    TempFolder temp;
    std::string source = temp.Write("Source.ini", "new");
    EXPECT_TRUE(platform::CopyFileIfAbsent(source, temp / "Target.ini"));
    EXPECT_EQ(ReadBytes(temp / "Target.ini"), "new");

    // The source now differs from the target, so a copy made by mistake would show in the
    // contents.
    temp.Write("Source.ini", "newer");
    EXPECT_FALSE(platform::CopyFileIfAbsent(source, temp / "Target.ini"));
    EXPECT_FALSE(platform::CopyFileIfAbsent(source, temp / "TARGET.INI"));
    EXPECT_EQ(ReadBytes(temp / "Target.ini"), "new");
    EXPECT_FALSE(std::filesystem::exists(temp / "TARGET.INI"));

    // A missing source must not leave an empty target, which would block every later copy.
    EXPECT_FALSE(platform::CopyFileIfAbsent(temp / "Missing.ini", temp / "Other.ini"));
    EXPECT_FALSE(std::filesystem::exists(temp / "Other.ini"));
}

TEST(Files, ReplacesAFileWholeThroughATemporaryFileOfItsOwn) {
    TempFolder temp;
    std::string file = temp.Write("data.ssp", "old");
    // A freshly made file would take its mode from the process defaults, so this shows whether the
    // mode is carried over.
    chmod(file.c_str(), 0600);
    // Another program's temporary file, as a fixed name would have shared it.
    std::string foreign = temp.Write("data.ssp.tmp", "theirs");
    ASSERT_TRUE(platform::ReplaceFile(file, {'n', 'e', 'w'}));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(ReadBytes(foreign), "theirs");
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Only data.ssp and the foreign file remain: the temporary file is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 2);

    // Two savers at once: every save leaves one of the two files whole.
    const std::vector<uint8_t> small(100, 'a'), large(5000, 'b');
    auto save = [&](const std::vector<uint8_t>& bytes, bool& allSaved) {
        // ReplaceFile stands before the && so that one failure does not skip the remaining saves.
        for (int i = 0; i < 200; ++i) allSaved = platform::ReplaceFile(file, bytes) && allSaved;
    };
    // One flag for each thread, so the two never write to the same variable.
    bool firstSaved = true, secondSaved = true;
    std::thread first(save, std::cref(small), std::ref(firstSaved));
    std::thread second(save, std::cref(large), std::ref(secondSaved));
    first.join();
    second.join();
    EXPECT_TRUE(firstSaved && secondSaved);
    std::string left = ReadBytes(file);
    EXPECT_TRUE(left == std::string(small.begin(), small.end()) || left == std::string(large.begin(), large.end()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 2);
}

TEST(Files, ListsMatchingFilesSortedByName) {
    TempFolder temp;
    for (const char* name : {"b.qmp", "A.qmp", "a.qmp", "X.QMP", "c.qmpx", "notes.txt", "ab.qmp"})
        temp.Write(std::string("packs/kids/") + name, "");
    // A folder whose name matches the pattern must not be listed.
    std::filesystem::create_directories(temp / "packs/kids/folder.qmp");
    WorkingFolder inside(temp.Path());
    // The pattern has to cover the whole name, which leaves out c.qmpx. Names come without their
    // folder in byte order: capitals first, and a.qmp before ab.qmp because '.' sorts before 'b'.
    EXPECT_EQ(platform::ListFiles("PACKS\\Kids\\*.qmp"),
              (std::vector<std::string>{"A.qmp", "X.QMP", "a.qmp", "ab.qmp", "b.qmp"}));
    // A question mark stands for exactly one character, so ab.qmp drops out.
    EXPECT_EQ(platform::ListFiles("packs\\kids\\?.QMP"), (std::vector<std::string>{"A.qmp", "X.QMP", "a.qmp", "b.qmp"}));
    EXPECT_EQ(platform::ListFiles("packs\\kids\\*b*"), (std::vector<std::string>{"ab.qmp", "b.qmp"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(platform::ListFiles("packs\\standard\\*.qmp").empty());
}

TEST(Files, AppDataFolderFollowsTheDataHome) {
    ScopedEnv home("HOME", "/home/player/");
    {
        // The slash at the end is dropped, here and in HOME, so callers can append one without
        // doubling it.
        ScopedEnv dataHome("XDG_DATA_HOME", "/srv/data/");
        EXPECT_EQ(platform::AppDataFolder(), "/srv/data");
    }
    {
        // A relative data home is ignored, and the result is the same as when the variable is not
        // set.
        ScopedEnv relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(platform::AppDataFolder(), "/home/player/.local/share");
    }
    ScopedEnv unset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(platform::AppDataFolder(), "/home/player/.local/share");
}
