/*
 * Checks how GameData loads settings, level packs, progress and music tracks, and how it answers
 * about the current level. The constructor does the loading, so a test writes its files first and
 * constructs GameData afterwards. The fixture makes the temporary game folder the working folder
 * and points the data home at another, which lets relative paths such as packs\kids find the
 * test's files. Objects made later in a test see what earlier ones left in the settings folder.
 * Selection, stepping and progress all work on the current pack list together with PackIndex and
 * LevelIndex.
 */
#include "data/GameData.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "GameDataFixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(GameDataTest, CreatesTheSettingsFolderAndNeverOverwritesTheFirstRunCopies) {
    WriteGameFile("Data/Config/Config.ini", "[CONFIG]\r\nDepth=32\r\n");
    WriteGameFile("Data/Config/Controls.ini", "[CONTROLS]\r\n");
    {
        GameData first;
        // SettingsFile("") ends in a slash, so the folder's name must too: file names are appended
        // to it directly.
        EXPECT_EQ(g_SettingsFolder, SettingsFile(""));
        EXPECT_TRUE(fs::is_directory(g_SettingsFolder));
        EXPECT_EQ(ReadBytes(SettingsFile("Config.ini")), "[CONFIG]\r\nDepth=32\r\n");
        EXPECT_EQ(ReadBytes(SettingsFile("Controls.ini")), "[CONTROLS]\r\n");
    }
    // The player's own settings, in any case, are never replaced; a missing source is no failure.
    fs::remove(SettingsFile("Config.ini"));
    // On disk this is a different name from Config.ini, so an exact check for the target would
    // copy the defaults in beside the player's file.
    WriteSettingsFile("config.ini", "[CONFIG]\r\nDepth=16\r\n");
    fs::remove(SettingsFile("Controls.ini"));
    fs::remove(m_Temp / "game/Data/Config/Controls.ini");
    GameData second;
    EXPECT_FALSE(fs::exists(SettingsFile("Config.ini")));
    EXPECT_EQ(ReadBytes(SettingsFile("config.ini")), "[CONFIG]\r\nDepth=16\r\n");
    EXPECT_FALSE(fs::exists(SettingsFile("Controls.ini")));
}

TEST_F(GameDataTest, ListsPacksInByteOrderOfTheirNamesWithEveryPackBesideItsPath) {
    // Written out of order, and each pack's only level is marked with its index here, so a pack
    // that got separated from its path can be told.
    const std::vector<std::string> names = {"b.qmp", "A.qmp", "a.qmp", "abc.qmp", "ab.qmp", "_.qmp", "Z.qmp", "c.QMP"};
    for (size_t i = 0; i < names.size(); ++i)
        WriteGameFile("packs/kids/" + names[i], Pack({Level(0, static_cast<uint16_t>(i))}));
    WriteGameFile("packs/kids/notes.txt", "");
    fs::create_directories(m_Temp / "game/packs/kids/folder.qmp");
    WriteGameFile("packs/standard/n.qmp", Pack({Level(1), Level(2)}));

    GameData data;
    const std::vector<std::string> order = {"A.qmp", "Z.qmp", "_.qmp", "a.qmp", "ab.qmp", "abc.qmp", "b.qmp", "c.QMP"};
    ASSERT_EQ(data.EasyPackPaths.size(), order.size());
    ASSERT_EQ(data.EasyPacks.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(data.EasyPackPaths[i], "packs\\kids\\" + order[i]);
        // The index at which the name was written equals the mark in its level: A.qmp is listed
        // first but carries mark 1.
        size_t written = std::find(names.begin(), names.end(), order[i]) - names.begin();
        ASSERT_EQ(data.EasyPacks[i].size(), 1u);
        EXPECT_EQ(data.EasyPacks[i][0].level[0], written) << order[i];
    }
    EXPECT_EQ(data.NormalPackPaths, std::vector<std::string>{"packs\\standard\\n.qmp"});
    // A game starts on normal, at the first level of the first pack.
    EXPECT_FALSE(data.RunMode);
    EXPECT_FALSE(data.StartsInGame());
    // 1 is normal and 0 is easy.
    EXPECT_EQ(data.Difficulty, 1);
    EXPECT_EQ(data.CurrentPackPaths, data.NormalPackPaths);
    ASSERT_EQ(data.CurrentPacks.size(), 1u);
    EXPECT_EQ(data.CurrentPacks[0].size(), 2u);
    EXPECT_EQ(data.GetWorld(), 1);
    EXPECT_TRUE(data.IsFirstPack());
}

TEST_F(GameDataTest, ARunStrPackComesFirstAndStartsTheGame) {
    // The spelling differs from the file written next. The list keeps the path as configured, and
    // only opening it ignores case.
    WriteSettingsFile("config.ini", "[CONFIG]\r\nRunStr=Tests\\Run.QMP\r\n");
    WriteGameFile("tests/run.qmp", Pack({Level(2), Level(0)}));
    WriteGameFile("packs/standard/b.qmp", Pack({Level(1)}));
    WriteGameFile("packs/standard/a.qmp", Pack({Level(1)}));

    GameData data;
    EXPECT_TRUE(data.RunMode);
    EXPECT_TRUE(data.StartsInGame());
    EXPECT_EQ(data.NormalPackPaths,
              (std::vector<std::string>{"Tests\\Run.QMP", "packs\\standard\\a.qmp", "packs\\standard\\b.qmp"}));
    EXPECT_EQ(data.Difficulty, 1);
    EXPECT_EQ(data.PackIndex, 0u);
    EXPECT_EQ(data.LevelIndex, 0u);
    EXPECT_EQ(data.GetWorld(), 2);
    // In run mode no pack counts as the first, not even the one at index 0.
    for (uint32_t pack = 0; pack < 3; ++pack) {
        ASSERT_TRUE(data.SelectLevel(pack, 0));
        EXPECT_FALSE(data.IsFirstPack()) << pack;
    }
}

TEST_F(GameDataTest, ARunStrPackWithoutLevelsStartsInTheMenuWithNothingToPlay) {
    WriteGameFile("packs/standard/a.qmp", Pack({Level(1)}));
    fs::create_directories(m_Temp / "game/folder.qmp");
    ASSERT_EQ(mkfifo((m_Temp / "game/fifo.qmp").c_str(), 0600), 0);
    // Neither the device without end nor the FIFO without a writer may hold up the start.
    for (const char* runStr : {"C:\\Games\\missing.qmp", "/dev/zero", "fifo.qmp", "folder.qmp"}) {
        SCOPED_TRACE(runStr);
        // Replaces the setting of the previous round before the next GameData reads it.
        WriteSettingsFile("config.ini", std::string("[CONFIG]\r\nRunStr=") + runStr + "\r\n");
        GameData data;
        EXPECT_TRUE(data.RunMode);
        EXPECT_FALSE(data.StartsInGame());
        // The pack that cannot be read keeps its place at index 0 with no levels, so the good pack
        // behind it does not become current by itself.
        EXPECT_EQ(data.NormalPackPaths[0], runStr);
        EXPECT_TRUE(data.CurrentPacks[0].empty());
        EXPECT_EQ(data.GetWorld(), 0);
        EXPECT_EQ(data.GetLevelMap(), LevelGrid{});
        EXPECT_EQ(data.GetObjectMap(), LevelGrid{});
        EXPECT_FALSE(data.IsLastLevel());
    }
}

TEST_F(GameDataTest, AListKeepsAtMostAHundredPacks) {
    // Makes 101 files, 000 to 100, one more than a list takes. They are empty, yet each still
    // counts as a pack.
    for (int i = 0; i < 101; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.qmp", i);
        WriteGameFile(std::string("packs/kids/") + name, "");
        WriteGameFile(std::string("packs/standard/") + name, "");
    }
    WriteSettingsFile("config.ini", "[CONFIG]\r\nRunStr=run.qmp\r\n");

    GameData data;
    ASSERT_EQ(data.EasyPackPaths.size(), 100u);
    EXPECT_EQ(data.EasyPackPaths.back(), "packs\\kids\\099.qmp");
    EXPECT_EQ(data.EasyPacks.size(), 100u);
    ASSERT_EQ(data.NormalPackPaths.size(), 100u);
    EXPECT_EQ(data.NormalPackPaths[0], "run.qmp");
    // The run pack uses up one of the hundred places, so the last file is 098 here and 099 in the
    // easy list.
    EXPECT_EQ(data.NormalPackPaths.back(), "packs\\standard\\098.qmp");
    EXPECT_EQ(data.NormalPacks.size(), 100u);
}

TEST_F(GameDataTest, APackHoldsTheLevelsItsFileHoldsWhole) {
    std::string five = Pack({Level(0), Level(1), Level(2), Level(7), Level(1)});
    // A header of 12 bytes, three levels of 4820 bytes and half of a fourth: the half level is
    // dropped and the three whole ones are kept. The digits in the names fix the order, so 1-short
    // is pack 0.
    WriteGameFile("packs/standard/1-short.qmp", five.substr(0, 12 + 3 * 4820 + 2410));
    std::string otherMagic = five;
    otherMagic[1] = 'X';
    WriteGameFile("packs/standard/2-magic.qmp", otherMagic);
    std::string none = five;
    // Byte 8 holds the low part of the level count, 5 in this file. With 0 the pack is empty
    // although the level data follows.
    none[8] = 0;
    WriteGameFile("packs/standard/3-none.qmp", none);
    // One byte short of a full header.
    WriteGameFile("packs/standard/4-header.qmp", five.substr(0, 11));
    WriteGameFile("packs/standard/5-whole.qmp", five);

    GameData data;
    ASSERT_EQ(data.NormalPacks.size(), 5u);
    EXPECT_EQ(data.NormalPacks[0].size(), 3u);
    EXPECT_TRUE(data.NormalPacks[1].empty());
    EXPECT_TRUE(data.NormalPacks[2].empty());
    EXPECT_TRUE(data.NormalPacks[3].empty());
    ASSERT_EQ(data.NormalPacks[4].size(), 5u);
    // A level of an unknown world is played in world 0.
    EXPECT_EQ(data.NormalPacks[4][3].world, 0);
    EXPECT_EQ(data.NormalPacks[4][2].world, 2);
    // An empty pack cannot be selected.
    EXPECT_FALSE(data.SelectLevel(1, 0));
    // The last level of the last pack, showing that the refusal above is about the empty pack and
    // not about the index.
    EXPECT_TRUE(data.SelectLevel(4, 4));
}

TEST_F(GameDataTest, AnswersAboutTheCurrentPackAndLevel) {
    struct Case {
        const char* name;
        std::vector<size_t> packs;  // levels per pack
        uint32_t pack, level;
        bool firstLevel, lastLevel, firstPack, lastPack;
        int world;
    };
    // An index past the end counts as the last: level 5 of 2, or pack 3 of 1. An empty pack has no
    // last level, however, and an empty list has no last pack. The world is 0 wherever no level is
    // found.
    const Case cases[] = {
        {"one level", {1}, 0, 0, true, true, true, true, 2},
        {"start of two", {3, 2}, 0, 0, true, false, true, false, 2},
        {"middle", {3, 2}, 0, 1, false, false, true, false, 2},
        {"end of the last", {3, 2}, 1, 1, false, true, false, true, 2},
        {"empty pack", {0}, 0, 0, true, false, true, true, 0},
        {"no packs", {}, 0, 0, true, false, true, false, 0},
        {"pack beyond the list", {2}, 3, 0, true, false, false, true, 0},
        {"level beyond the pack", {2}, 0, 5, false, true, true, true, 0},
    };
    GameData data;
    for (const Case& c : cases) {
        // The fields are set directly because SelectLevel would refuse several of these positions.
        data.CurrentPacks.clear();
        for (size_t levels : c.packs) data.CurrentPacks.push_back(LevelPack(levels, Level(2)));
        data.PackIndex = c.pack;
        data.LevelIndex = c.level;
        EXPECT_EQ(data.IsFirstLevel(), c.firstLevel) << c.name;
        EXPECT_EQ(data.IsLastLevel(), c.lastLevel) << c.name;
        EXPECT_EQ(data.IsFirstPack(), c.firstPack) << c.name;
        EXPECT_EQ(data.IsLastPack(), c.lastPack) << c.name;
        EXPECT_EQ(data.GetWorld(), c.world) << c.name;
        // The index comes back as stored, even where no such level exists.
        EXPECT_EQ(data.GetLevelIndex(), c.level) << c.name;
    }
}

TEST_F(GameDataTest, SelectsAndStepsOnlyWithinTheCurrentPacks) {
    WriteGameFile("packs/kids/k.qmp", Pack({Level(0), Level(0)}));
    WriteGameFile("packs/standard/a.qmp", Pack({Level(1), Level(1), Level(1)}));
    WriteGameFile("packs/standard/b.qmp", "");
    GameData data;

    // The pack has levels 0 to 2. A refused selection leaves both indices as they were.
    EXPECT_FALSE(data.SelectLevel(0, 3));
    EXPECT_FALSE(data.SelectLevel(1, 0));  // empty
    EXPECT_FALSE(data.SelectLevel(2, 0));
    EXPECT_EQ(data.PackIndex, 0u);
    EXPECT_EQ(data.LevelIndex, 0u);

    data.StepLevel(true, true);  // back at the first level
    EXPECT_EQ(data.LevelIndex, 0u);
    // The first argument says whether to move at all and the second whether to move back, so
    // nothing happens here although there is room ahead.
    data.StepLevel(false, false);
    EXPECT_EQ(data.LevelIndex, 0u);
    // Three steps on from level 0 lead to 1, then 2, and stay at 2.
    data.StepLevel(true, false);
    data.StepLevel(true, false);
    data.StepLevel(true, false);  // on at the last level
    EXPECT_EQ(data.LevelIndex, 2u);
    data.StepLevel(true, true);
    EXPECT_EQ(data.LevelIndex, 1u);

    // Any difficulty but 1 is easy; the indices wait for the next selection.
    ASSERT_TRUE(data.SelectLevel(0, 2));
    data.SelectDifficulty(2);
    EXPECT_EQ(data.Difficulty, 0);
    EXPECT_EQ(data.CurrentPackPaths, std::vector<std::string>{"packs\\kids\\k.qmp"});
    // The easy pack has only levels 0 and 1, so index 2 now points at nothing until a new
    // selection is made.
    EXPECT_EQ(data.LevelIndex, 2u);
    EXPECT_EQ(data.GetWorld(), 0);  // no such level on easy
    EXPECT_EQ(data.GetLevelMap(), LevelGrid{});
    // With no level at the current position, nothing is recorded and the step below does not move.
    data.UpdateProgress();
    EXPECT_EQ(data.Players[0].reachedEasy[0], 0);
    data.StepLevel(true, false);
    EXPECT_EQ(data.LevelIndex, 2u);
    data.SelectDifficulty(1);
    EXPECT_EQ(data.Difficulty, 1);
    EXPECT_EQ(data.CurrentPacks.size(), 2u);
}

TEST_F(GameDataTest, ProgressNeverGoesDownAndRecordsThePackPlayedLast) {
    WriteGameFile("packs/kids/a.qmp", Pack(LevelPack(10, Level(0))));
    WriteGameFile("packs/kids/b.qmp", Pack(LevelPack(10, Level(0))));
    WriteGameFile("packs/standard/a.qmp", Pack(LevelPack(10, Level(1))));
    WriteGameFile("packs/standard/b.qmp", Pack(LevelPack(10, Level(1))));
    GameData data;
    PlayerRecord& player = data.Players[0];
    // Set beforehand above the level played next, so a plain assignment in UpdateProgress would
    // lower it from 7 to 2.
    player.reachedNormal[1] = 7;

    ASSERT_TRUE(data.SelectLevel(1, 2));
    data.UpdateProgress();
    EXPECT_EQ(player.reachedNormal[1], 7);
    // The last pack is recorded even when the level reached does not change.
    EXPECT_EQ(player.lastNormalPack, 1);
    ASSERT_TRUE(data.SelectLevel(1, 9));
    data.UpdateProgress();
    EXPECT_EQ(player.reachedNormal[1], 9);

    data.SelectDifficulty(0);
    ASSERT_TRUE(data.SelectLevel(0, 4));
    data.UpdateProgress();
    // Easy and normal progress are kept apart, each by pack index, so this leaves both normal
    // values alone.
    EXPECT_EQ(player.reachedEasy[0], 4);
    EXPECT_EQ(player.lastEasyPack, 0);
    EXPECT_EQ(player.lastNormalPack, 1);
    EXPECT_EQ(player.reachedNormal[0], 0);
    {
        GameData saved;  // while the first still runs: saved when recorded, not only at exit
        EXPECT_EQ(saved.Players[0].reachedEasy[0], 4);
        EXPECT_EQ(saved.Players[0].reachedNormal[1], 9);
    }

    data.CurrentPlayer = 5;  // names nobody
    // The selection itself is valid, so it is the unknown player that keeps progress from being
    // recorded.
    ASSERT_TRUE(data.SelectLevel(1, 8));
    data.UpdateProgress();
    EXPECT_EQ(player.reachedEasy[1], 0);
}

TEST_F(GameDataTest, TheGridsComeColumnByColumn) {
    LevelRecord level = Level(1);
    // The record stores rows of 40 cells, while the grids asked for below store columns of 30. Row
    // 12, column 7 is cell 487 here and cell 222 there.
    level.level[0 * 40 + 39] = 6;   // column 39, row 0
    level.level[29 * 40 + 0] = 8;   // column 0, row 29
    level.level[12 * 40 + 7] = 11;  // column 7, row 12
    level.objects[29 * 40 + 39] = 378;
    WriteGameFile("packs/standard/a.qmp", Pack({level}));

    GameData data;
    LevelGrid grid = data.GetLevelMap();
    EXPECT_EQ(grid[39 * 30 + 0], 6);
    EXPECT_EQ(grid[0 * 30 + 29], 8);
    EXPECT_EQ(grid[7 * 30 + 12], 11);
    // The grid has 40 times 30 cells. Counting the zeros shows that the marks were moved and not
    // also left at their old places.
    EXPECT_EQ(std::count(grid.begin(), grid.end(), 0), 1200 - 3);
    LevelGrid objects = data.GetObjectMap();
    EXPECT_EQ(objects[39 * 30 + 29], 378);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), 0), 1200 - 1);
}

TEST_F(GameDataTest, ListsTheWorldTracksAndEveryOtherTrackByName) {
    {
        // The three world tracks are listed even when no music file exists.
        GameData data;
        EXPECT_EQ(data.MusicTracks, (std::vector<std::string>{"data\\music\\music1.ogg", "data\\music\\music2.ogg",
                                                              "data\\music\\music3.ogg"}));
    }
    for (const char* name : {"Music2.ogg", "music4.ogg", "MUSIC1.OGG", "music3.ogg", "notes.txt"})
        WriteGameFile(std::string("Data/Music/") + name, "");
    GameData data;
    // The world tracks keep their fixed names and order at the front, and the others follow.
    // Music2.ogg and music3.ogg are not listed a second time, while MUSIC1.OGG in capitals is.
    EXPECT_EQ(data.MusicTracks,
              (std::vector<std::string>{"data\\music\\music1.ogg", "data\\music\\music2.ogg", "data\\music\\music3.ogg",
                                        "data\\music\\MUSIC1.OGG", "data\\music\\music4.ogg"}));
}

TEST_F(GameDataTest, TheMusicVolumeStartsAsTheSettingsSayUnclamped) {
    {
        GameData data;
        EXPECT_EQ(g_MusicVolume, 50);
    }
    // Removed so that nothing saved by the first GameData can decide the volume in place of the
    // setting.
    fs::remove(SettingsFile("data.ssp"));
    WriteSettingsFile("config.ini", "[CONFIG]\r\nDefaultVolume=250\r\n");
    GameData data;
    EXPECT_EQ(g_MusicVolume, 250);
}

TEST_F(GameDataTest, AFileExistsWhenItCanBeRead) {
    std::string file = WriteGameFile("Data/Help/Page.dds", "x");
    // Without write permission the file must still count as existing, so the check may ask for
    // reading only.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(GameData::FileExists("data\\help\\page.DDS"));
    EXPECT_FALSE(GameData::FileExists("data\\help\\missing.dds"));
    // A folder can be found by its name but is not a file that can be read.
    EXPECT_FALSE(GameData::FileExists("data\\help"));
}

}  // namespace
