// Every default level can be finished under the game's own rules: a game is started from the
// menu on each default pack and played through the real frame tick, on the null device in the
// generated game folder with its shipped values and a fixed seed, by the test player
// (LevelSolver) pressing the keys of the shipped bindings. Each level must be finished with the
// lives the game gives (a life lost restarts the level); after the pack's last level the game goes
// on to the next pack, or after the last pack back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelSolver.h"
#include "NullGame.h"
#include "data/GameData.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "ui/Menu.h"

namespace {

constexpr uint32_t kSeed = 1;
// Frames a level may take before the run counts as stuck (about fifteen minutes of play).
constexpr int kLevelFrameLimit = 85 * 900;

struct LevelRun {
    uint32_t pack = 0;
    uint32_t level = 0;
    int frames = 0;
    int livesLost = 0;
};

class DefaultPacksPlayTest : public NullGameTest {
protected:
    void SetUp() override {
        // The game seeds its random numbers from the clock at each level: a fixed seed makes the
        // whole game repeat. It plays silent: a track that ends on the wall clock draws a random
        // number for the next one, which would shift the monsters' numbers from run to run.
        platform::SetClockSeed(kSeed);
        platform::ShutdownAudio();
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) audioDriver = driver;
        setenv("SDL_AUDIODRIVER", "none", 1);
        NullGameTest::SetUp();
    }
    void TearDown() override {
        NullGameTest::TearDown();
        platform::ShutdownAudio();
        if (audioDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
        platform::SetClockSeed(std::nullopt);
    }
    std::string audioDriver;

    // A new game of the difficulty from the first level of the pack, as the menu hands it over,
    // played until the game has gone on to another pack or back to the menu; the levels in the
    // order they were played.
    std::vector<LevelRun> PlayPack(int difficulty, uint32_t pack, std::string& failure) {
        const GameData& data = menu->gameData;
        std::vector<LevelRun> runs;
        if (!StartGame(difficulty, pack)) {
            failure = "the game did not start";
            return runs;
        }
        LevelSolver player;
        int lives = -1;
        while (g_GameMode == 1 && data.PackIndex == pack) {
            if (runs.empty() || runs.back().level != data.GetLevelIndex()) {
                runs.push_back({data.PackIndex, data.GetLevelIndex(), 0, 0});
                player.Reset();
            }
            LevelRun& run = runs.back();
            if (++run.frames > kLevelFrameLimit) {
                failure = "stuck: " + player.Status() + "\n" + player.History();
                break;
            }
            if (lives >= 0 && g_Lives < lives) {
                ++run.livesLost;
                std::cout << "level " << run.level + 1 << ", a life lost: " << player.Status() << "\n"
                          << player.History();
                player.Reset();
            }
            if (g_GameOver) {
                failure = "game over: " + player.Status() + "\n" + player.History();
                break;
            }
            lives = g_Lives;
            player.Step(input->keyboard);
            Frame();
        }
        return runs;
    }

    static std::string Describe(const std::vector<LevelRun>& runs) {
        std::ostringstream out;
        for (const LevelRun& run : runs)
            out << "level " << run.level + 1 << ": " << run.frames << " frames, " << run.livesLost << " lives lost\n";
        return out.str();
    }

};

struct PackCase {
    int difficulty;
    uint32_t pack;
    const char* name;
};

void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class DefaultPackPlayTest : public DefaultPacksPlayTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(DefaultPackPlayTest, EveryLevelIsFinishedAndTheGameGoesOn) {
    const PackCase& c = GetParam();
    std::string failure;
    const std::vector<LevelRun> runs = PlayPack(c.difficulty, c.pack, failure);
    std::cout << Describe(runs);
    EXPECT_EQ(failure, "") << Describe(runs);
    const GameData& data = menu->gameData;
    const size_t levels = data.CurrentPacks[c.pack].size();
    ASSERT_EQ(runs.size(), levels) << Describe(runs);
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].level, i);
    if (c.pack + 1 < data.CurrentPacks.size()) {
        // On to the first level of the next pack, which the next frame loads in its own world:
        // its pictures, its monsters and its music.
        EXPECT_EQ(g_GameMode, 1);
        EXPECT_EQ(data.PackIndex, c.pack + 1);
        EXPECT_EQ(data.GetLevelIndex(), 0u);
        const int world = data.CurrentPacks[c.pack].front().world;
        const int next = data.CurrentPacks[c.pack + 1].front().world;
        ASSERT_NE(next, world) << "the packs follow one another through the worlds";
        const size_t logSeen = e2e::ReadText(home + "/frame.log").size();
        Frame();
        ASSERT_EQ(g_LevelLoad, 0);
        EXPECT_EQ(g_WorldIndex, next);
        EXPECT_EQ(g_LastMusicTrack, next);
        const std::string loaded = e2e::ReadText(home + "/frame.log").substr(logSeen);
        const std::string folder = "Data\\Game\\Worlds\\" + std::to_string(next + 1) + "\\";
        for (const char* picture : {"Gems\\Gem1.dds", "Blocks\\Exit_Stand.dds", "Blocks\\Block.tga"})
            EXPECT_NE(loaded.find(folder + picture + " Loaded"), std::string::npos) << picture << "\n" << loaded;
        EXPECT_EQ(loaded.find("Worlds\\" + std::to_string(world + 1) + "\\"), std::string::npos) << loaded;
        // Every monster sheet loaded is the new world's: its chasing monster and its stoneman.
        const char* const chasers[] = {"Mummy", "Cyclop", "Troll"};
        const std::string walker = next == 0 ? "Stoneman\\" : "Stoneman2\\";
        const std::string monsters = "Data\\Game\\Monsters\\";
        if (!g_GameWorld.monsters.empty()) {
            EXPECT_NE(loaded.find(monsters), std::string::npos) << loaded;
        }
        for (size_t at = loaded.find(monsters); at != std::string::npos; at = loaded.find(monsters, at + 1)) {
            const size_t name = at + monsters.size();
            const std::string sheet = loaded.substr(name, loaded.find(' ', name) - name);
            EXPECT_TRUE(sheet.rfind(chasers[next] + std::string("\\"), 0) == 0 || sheet.rfind(walker, 0) == 0) << sheet;
        }
    } else {
        // The last pack ends the game: back to the menu, which reloads.
        EXPECT_EQ(g_GameMode, 0);
        EXPECT_EQ(g_MenuReload, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultPacks, DefaultPackPlayTest,
                         ::testing::Values(PackCase{0, 0, "Easy1"}, PackCase{0, 1, "Easy2"}, PackCase{0, 2, "Easy3"},
                                           PackCase{1, 0, "Normal1"}, PackCase{1, 1, "Normal2"},
                                           PackCase{1, 2, "Normal3"}),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.name; });

}  // namespace
