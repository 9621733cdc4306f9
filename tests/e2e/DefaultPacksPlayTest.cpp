// Every default level can be finished under the game's own rules: a game is started from the
// menu on each default pack and played through the real frame tick, on the null device in the
// generated game folder with its shipped values and a fixed seed, by the test player
// (LevelSolver) pressing the keys of the shipped bindings. Each level must be finished with the
// lives the game gives (a life lost restarts the level); after the pack's last level the game goes
// on to the next pack, or after the last pack back to the menu.
#include <gtest/gtest.h>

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
#include "platform/Random.h"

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
        // whole game repeat.
        platform::SetClockSeed(kSeed);
        NullGameTest::SetUp();
    }
    void TearDown() override {
        NullGameTest::TearDown();
        platform::SetClockSeed(std::nullopt);
    }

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
        // On to the first level of the next pack.
        EXPECT_EQ(g_GameMode, 1);
        EXPECT_EQ(data.PackIndex, c.pack + 1);
        EXPECT_EQ(data.GetLevelIndex(), 0u);
    } else {
        // The last pack ends the game: back to the menu, which reloads.
        EXPECT_EQ(g_GameMode, 0);
        EXPECT_EQ(g_MenuReload, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultPacks, DefaultPackPlayTest,
                         ::testing::Values(PackCase{0, 0, "Easy1"}, PackCase{0, 1, "Easy2"}, PackCase{1, 0, "Normal1"},
                                           PackCase{1, 1, "Normal2"}),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.name; });

}  // namespace
