// The frame tick's game branch on the null device, in the generated game folder with a fixed clock
// and scripted keys: a game started from the menu on small packs of our own plays through to the
// next pack, the end of the last pack and game over, and each ending reaches the high-score page
// with the score entered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "NullGame.h"
#include "data/LevelText.h"
#include "game/hero/Hero.h"
#include "game/resources/ResourceSets.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeyRight = 205, kKeySpace = 57;  // DirectInput codes; Right is the shipped binding

// A level on a floor of bricks: the hero starts in column 2 with a gem in column 4; holding Right,
// he takes it and walks into the exit, which the default puts three cells further.
std::string LevelText(int world, int exitColumn = 7) {
    std::string level = "world " + std::to_string(world) + "\n";
    for (int row = 0; row < 30; ++row) {
        std::string cells(40, '.'), objects(40, '.');
        if (row == 9) {
            cells[2] = 'S';
            cells[exitColumn] = 'X';
            objects[4] = '1';
        }
        if (row == 10) cells.replace(0, 40, std::string(40, '#'));
        level += cells + " " + objects + "\n";
    }
    return level;
}

LevelPack Pack(const std::vector<std::string>& levels) {
    std::string text;
    for (const std::string& level : levels) text += level + "\n";
    LevelPack pack;
    std::string error;
    EXPECT_TRUE(CompileLevelText(text, "frame.txt", pack, error)) << error;
    return pack;
}

class GameFrameTest : public NullGameTest {
protected:
    // The easy packs become ours (the shipped pack pictures stay, one for each), and a game is
    // started on the first level of `pack` from the menu.
    void StartGame(std::vector<LevelPack> packs, uint32_t pack = 0) {
        GameData& data = menu->gameData;
        data.EasyPacks = std::move(packs);
        data.EasyPackPaths.resize(data.EasyPacks.size(), data.EasyPackPaths.front());
        ASSERT_TRUE(NullGameTest::StartGame(0, pack));
    }

    // What the log has gained since the last call.
    std::string NewLogLines() {
        std::string log = e2e::ReadText(home + "/frame.log");
        std::string lines = log.substr(std::min(logSeen, log.size()));
        logSeen = log.size();
        return lines;
    }

    PlayerRecord& Player() { return menu->gameData.Players.at(static_cast<size_t>(menu->gameData.CurrentPlayer)); }

    size_t logSeen = 0;
};

TEST_F(GameFrameTest, PacksFollowOneAnotherWithLivesAndScoreAndTheLastPackEndsInTheHighScores) {
    StartGame({Pack({LevelText(0), LevelText(0)}), Pack({LevelText(1)})});
    EXPECT_EQ(g_WorldIndex, 0);
    EXPECT_EQ(g_Lives, 5);
    Press(kKeyRight);  // held throughout: it walks and it closes each level-complete panel

    // The first level finished: the second of the same pack, its progress recorded.
    ASSERT_TRUE(RunUntil([] { return g_LevelIndex == 1; }));
    const int firstScore = g_Score;
    EXPECT_GT(firstScore, 0);
    EXPECT_EQ(Player().reachedEasy[0], 1);
    g_Lives = 3;  // two lives lost on the way: the next pack must not give them back

    // The pack's last level finished: the next frame loads the next pack's first level.
    ASSERT_TRUE(RunUntil([] { return g_NextPack == 1; }));
    const int packScore = g_Score;
    EXPECT_GT(packScore, firstScore);
    EXPECT_EQ(g_LevelLoad, 1);
    EXPECT_EQ(g_GameMode, 1);
    EXPECT_EQ(menu->gameData.PackIndex, 1u);
    EXPECT_EQ(Player().lastEasyPack, 1);
    NewLogLines();
    Frame();
    EXPECT_EQ(g_LevelLoad, 0);
    EXPECT_EQ(g_NextPack, 0);
    EXPECT_EQ(g_LevelIndex, 0);
    EXPECT_EQ(g_WorldIndex, 1);
    EXPECT_EQ(g_Lives, 3);
    EXPECT_EQ(g_Score, packScore);
    EXPECT_EQ(g_GemsLeft, 1);
    // The new world's objects and the interface are loaded again; the hero and the other common
    // pictures stay.
    const std::string loaded = NewLogLines();
    for (const char* picture : {"Data\\Game\\Worlds\\2\\Gems\\Gem1.dds", "Data\\Game\\Worlds\\2\\Blocks\\Exit_Closed_Open.dds",
                                "Data\\Game\\Interface\\StatusPanel2.dds"})
        EXPECT_NE(loaded.find(std::string(picture) + " Loaded"), std::string::npos) << picture << "\n" << loaded;
    EXPECT_EQ(loaded.find("Data\\Game\\Worlds\\1\\"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("Data\\Game\\Hero\\"), std::string::npos) << loaded;

    // The last level of the last pack: back to the menu, rebuilt on the high-score page, where the
    // score is entered; no new game begins.
    ASSERT_TRUE(RunUntil([] { return g_GameMode == 0; }));
    const int finalScore = g_Score;
    EXPECT_GT(finalScore, packScore);
    EXPECT_EQ(menu->gameData.PackIndex, 1u);
    EXPECT_EQ(g_MenuReload, 1);
    Release(kKeyRight);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(g_GameMode, 0);
    EXPECT_FALSE(menu->buttons.empty()) << "the menu is built again";
    EXPECT_EQ(menu->Page, page::Highscores);
    EXPECT_EQ(menu->EntryRow, 0);
    EXPECT_EQ(menu->gameData.EasyScores[0].score, finalScore);
    EXPECT_EQ(std::u16string(menu->gameData.EasyScores[0].name), std::u16string(Player().name));
    EXPECT_EQ(g_Score, 0);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A game folder whose second world has a gem description of its own: the first gem has 5 frames
// there instead of the 11 of the first world.
class NextPackGemsTest : public GameFrameTest {
protected:
    NextPackGemsTest() { gameFolder = copy.path; }

    static std::string Gems() {
        std::string text = e2e::ReadText(std::string(QM_GAME_DIR) + "/Data/Config/Gems.ini");
        const std::string from = "Gem1_2_NumFrames=11";
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, from.size(), "Gem1_2_NumFrames=5");
        return text;
    }
    e2e::GameFolderCopy copy{"next-pack-gems", {{"Data/Config/Gems.ini", Gems()}}};
};

// At a pack change the new world's gems are loaded before the level's objects are made again, so
// that its gems copy the new world's descriptions.
TEST_F(NextPackGemsTest, TheNextPacksGemsTakeTheDescriptionsOfItsWorld) {
    StartGame({Pack({LevelText(0)}), Pack({LevelText(1)})});
    ASSERT_EQ(g_GameWorld.gems.size(), 1u);
    EXPECT_EQ(g_GameWorld.gems[0]->anims[0].NumFrames, 11);
    Press(kKeyRight);
    ASSERT_TRUE(RunUntil([] { return g_NextPack == 1; }));
    Frame();
    ASSERT_EQ(g_WorldIndex, 1);
    ASSERT_EQ(g_GameWorld.gems.size(), 1u);
    EXPECT_EQ(g_GemSet.anims[0].NumFrames, 5);
    EXPECT_EQ(g_GameWorld.gems[0]->anims[0].NumFrames, 5);
}

TEST_F(GameFrameTest, GameOverLeadsToTheHighScorePageWithTheScoreInsertedAtItsPlace) {
    const int scores[kHighScoreRows] = {500, 400, 300, 200, 150, 90, 80, 70, 60, 50};
    for (int row = 0; row < kHighScoreRows; ++row) menu->gameData.EasyScores[row].score = scores[row];
    StartGame({Pack({LevelText(0, 37)})});  // the exit out of his way

    // The gem taken, then every life lost through the Esc panel's restart.
    Press(kKeyRight);
    ASSERT_TRUE(RunUntil([] { return g_GemsLeft == 0; }));
    Release(kKeyRight);
    EXPECT_EQ(g_Score, 100);
    int deaths = 0;
    ASSERT_TRUE(RunUntil([&] {
        const Hero& hero = *g_GameWorld.hero;
        if (!hero.dead && !hero.appearing && g_RestartRequest == 0 && g_GameInterface.fade == 100.0) {
            g_RestartLevel = 1;
            ++deaths;
        }
        return g_GameOver == 1;
    }));
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(g_Lives, 0);

    // The game-over panel takes a key once settled, then fades out, dimmed, to the menu.
    ASSERT_TRUE(RunUntil([] { return g_GameInterface.gameOverPanel->settled == 1; }));
    EXPECT_EQ(g_GameMode, 1);
    Press(kKeySpace);
    Frame();
    Release(kKeySpace);
    ASSERT_TRUE(RunUntil([] { return g_GameMode == 0; }, 200));
    EXPECT_EQ(g_MenuReload, 1);
    Frame();
    EXPECT_EQ(menu->Page, page::Highscores);
    EXPECT_FALSE(menu->EntryFinished) << "the name is being typed";
    EXPECT_EQ(menu->EntryRow, 5);
    const HighScoreTable& table = menu->gameData.EasyScores;
    const int expected[kHighScoreRows] = {500, 400, 300, 200, 150, 100, 90, 80, 70, 60};
    for (int row = 0; row < kHighScoreRows; ++row) EXPECT_EQ(table[row].score, expected[row]) << row;
    EXPECT_EQ(std::u16string(table[5].name), std::u16string(Player().name));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
