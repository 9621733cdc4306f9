// Every default level can be finished under the game's own rules: a new game of each difficulty
// is played through the frame tick (with a clock that moves 12 ms a frame), on the null device in the generated game folder with its
// shipped values, from the first level of the first pack to the end of the last pack, by the test
// player (LevelSolver) pressing the keys of the shipped bindings. Each level must be finished
// with the lives the game gives (a life lost restarts the level); after the last level of the
// last pack the game goes back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/RendererTestBase.h"
#include "../unit/TempFolder.h"
#include "LevelSolver.h"
#include "app/App.h"
#include "app/GameFrame.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/AppWindow.h"
#include "engine/Input.h"
#include "engine/ResourceArchive.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/GameWorld.h"
#include "platform/Clock.h"
#include "platform/InputScript.h"
#include "platform/Random.h"
#include "ui/Menu.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 1;
// A frame of about one time unit (85 to the second).
constexpr uint32_t kFrameMs = 12;
// Frames a level may take before the run counts as stuck (about five minutes of play).
constexpr int kLevelFrameLimit = 85 * 900;

struct LevelRun {
    uint32_t pack = 0;
    uint32_t level = 0;
    int frames = 0;
    int livesLost = 0;
};

class DefaultPacksPlayTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", (temp / "home").c_str());
        g_SettingsFolder = temp / "settings/";
        temp.Write("settings/Controls.ini", ReadBytes(std::string(QM_GAME_DIR) + "/Data/Config/Controls.ini"));
        folder = std::make_unique<WorkingFolder>(QM_GAME_DIR);
        CloseArchives();
        input = std::make_shared<platform::InputScript>();
        platform::SetInputScript(input);
        ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
        // The game seeds its random numbers from the clock at each level: a fixed seed makes the
        // whole game repeat.
        platform::SetClockSeed(kSeed);
        platform::SetClock([this] { return clock; }, [](uint32_t) {});
        g_Timer = Timer{};
        menu = std::make_unique<Menu>();
        g_Menu = menu.get();
    }
    void TearDown() override {
        ReleaseGame();
        g_Menu = nullptr;
        menu.reset();
        Input::FreeDirectInput();
        platform::SetInputScript(nullptr);
        platform::SetClock({}, {});
        platform::SetClockSeed(std::nullopt);
        CloseArchives();
        folder.reset();
        home.reset();
        g_SettingsFolder = savedSettings;
        g_GameMode = 0;
        g_LevelLoad = 1;
        RendererTest::TearDown();
    }

    // A new game of the difficulty from its first pack, as the menu hands it over, played until
    // the game goes back to the menu; the levels in the order they were played.
    std::vector<LevelRun> PlayNewGame(int difficulty, std::string& failure) {
        GameData& data = menu->gameData;
        data.SelectDifficulty(difficulty);
        EXPECT_TRUE(data.SelectLevel(0, 0));
        g_Score = 0;
        g_LevelLoad = 1;
        g_GameMode = 1;
        std::vector<LevelRun> runs;
        LevelSolver player;
        int lives = -1;
        while (g_GameMode == 1) {
            if (runs.empty() || runs.back().pack != data.PackIndex || runs.back().level != data.GetLevelIndex()) {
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
                std::cout << "pack " << run.pack + 1 << " level " << run.level + 1 << ", a life lost: " << player.Status()
                          << "\n" << player.History();
                player.Reset();
            }
            if (g_GameOver) {
                failure = "game over: " + player.Status() + "\n" + player.History();
                break;
            }
            lives = g_Lives;
            player.Step(input->keyboard);
            clock += kFrameMs;
            FrameMove();
        }
        return runs;
    }

    // The pack files of a difficulty, in the game's order.
    static size_t PackCount(const char* folder) {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(QM_GAME_DIR) / "packs" / folder))
            count += entry.path().extension() == ".qmp";
        return count;
    }

    static std::string Describe(const std::vector<LevelRun>& runs) {
        std::ostringstream out;
        for (const LevelRun& run : runs)
            out << "pack " << run.pack + 1 << " level " << run.level + 1 << ": " << run.frames << " frames, "
                << run.livesLost << " lives lost\n";
        return out.str();
    }

    void PlayEveryPack(int difficulty, const char* folder, size_t levels) {
        std::string failure;
        const std::vector<LevelRun> runs = PlayNewGame(difficulty, failure);
        std::cout << Describe(runs);
        EXPECT_EQ(failure, "") << Describe(runs);
        ASSERT_EQ(runs.size(), levels) << Describe(runs);
        EXPECT_EQ(runs.back().pack + 1, PackCount(folder));
        // Back in the menu, which reloads.
        EXPECT_EQ(g_GameMode, 0);
        EXPECT_EQ(g_MenuReload, 1);
    }

    TempFolder temp;
    std::unique_ptr<ScopedEnv> home;
    std::unique_ptr<WorkingFolder> folder;
    std::shared_ptr<platform::InputScript> input;
    std::unique_ptr<Menu> menu;
    uint32_t clock = 1;
    std::string savedSettings = g_SettingsFolder;
};

TEST_F(DefaultPacksPlayTest, EveryEasyLevelIsFinishedInOneNewGame) { PlayEveryPack(0, "kids", 11); }

TEST_F(DefaultPacksPlayTest, EveryNormalLevelIsFinishedInOneNewGame) { PlayEveryPack(1, "standard", 10); }

}  // namespace
