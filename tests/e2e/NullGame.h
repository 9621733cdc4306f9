// The whole game in the test's process on the null device: in the generated game folder, with a
// settings folder of its own, a clock that moves only a frame at a time, scripted keys, the menu
// built and every texture load logged; a game is started from the menu's level-choice page and
// run frame by frame through the real frame tick.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/App.h"
#include "app/AppState.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResourceArchive.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/Requests.h"
#include "game/level/Level.h"
#include "game/world/GameWorld.h"
#include "platform/Clock.h"
#include "platform/InputScript.h"
#include "platform/MessageBox.h"
#include "platform/NullVideo.h"
#include "ui/Menu.h"
#include "ui/ingame/GameInterface.h"

class NullGameTest : public ::testing::Test {
protected:
    static constexpr uint32_t kFrameMs = 12;  // about one time unit a frame

    void SetUp() override {
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(gameFolder);
        CloseArchives();
        home = e2e::MakeTempFolder("null-game");
        if (const char* old = std::getenv("XDG_DATA_HOME")) previousHome = old;
        setenv("XDG_DATA_HOME", home.c_str(), 1);

        platform::SetVideoSystem(platform::MakeNullVideoSystem(control));
        platform::SetMessageSink([this](const std::string&, const std::string& text) { messages.push_back(text); });
        platform::SetClock([this] { return now; }, [this](uint32_t ms) { now += ms; });
        g_FullScreen = 0;
        ASSERT_TRUE(g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1));
        ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
        platform::SetInputScript(input);
        ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);

        g_GameMode = 0;
        g_MenuReload = g_DepthToggle = 0;
        g_LevelLoad = 1;
        g_FirstMenuBuild = 1;
        g_InsertScore = 1;
        g_Timer = Timer{};
        menu = std::make_unique<Menu>();
        g_Menu = menu.get();
        // Every texture load is logged, so that a test can tell what each level load loaded.
        g_Log = new Log(home + "/frame.log");
        g_LoadingLog = 1;
    }
    void TearDown() override {
        g_GameInterface.Release();
        g_GameWorld.Release();
        g_LevelObject.ReleaseTextures();
        menu.reset();
        g_Menu = nullptr;
        delete g_Log;
        g_Log = nullptr;
        g_LoadingLog = 0;
        Input::FreeDirectInput();
        platform::SetInputScript(nullptr);
        g_GraphicsDevice.Cleanup();
        pD3D.reset();
        DestroyMainWindow();
        g_WindowClassName.clear();
        platform::SetClock({}, {});
        platform::SetMessageSink({});
        platform::SetVideoSystem(platform::MakeNullVideoSystem());
        CloseArchives();
        g_GameMode = 0;
        g_LevelLoad = 1;
        g_GamePaused = g_LevelFinished = g_QuitToMenu = g_MenuReload = g_NextPack = 0;
        g_LevelComplete = g_GameOver = g_RestartRequest = g_RestartLevel = 0;
        g_Score = 0;
        g_WorldIndex = g_LevelIndex = 0;
        if (previousHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", previousHome.c_str(), 1);
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(home);
    }

    // The menu is built and a game of the difficulty (0 easy, 1 normal) is started on the first
    // level of `pack` as the level-choice page starts one; true once its level has loaded.
    bool StartGame(int difficulty, uint32_t pack) {
        if (!menu->InitMenu()) return false;
        menu->DoAction(difficulty == 0 ? action::EasyGame : action::NormalGame);
        if (!menu->gameData.SelectLevel(pack, 0)) return false;
        menu->DoAction(action::StartGame);
        return RunUntil([] { return g_GameMode == 1; }, 100) && RunUntil([] { return g_LevelLoad == 0; }, 2);
    }

    // One frame tick, the clock on by one frame.
    void Frame() {
        now += kFrameMs;
        FrameMove();
    }
    // Frames until the condition holds after one; false when it has not after `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    void Press(int key) { input->keyboard.keys[key] = 0x80; }
    void Release(int key) { input->keyboard.keys[key] = 0; }

    std::shared_ptr<platform::NullVideoControl> control = std::make_shared<platform::NullVideoControl>();
    std::shared_ptr<platform::InputScript> input = std::make_shared<platform::InputScript>();
    std::unique_ptr<Menu> menu;
    std::vector<std::string> messages;
    std::string home, previousHome;
    std::filesystem::path previousFolder;
    // The game folder the game runs in: the generated one, unless a test's fixture gives its own.
    std::string gameFolder = QM_GAME_DIR;
    uint32_t now = 0x10000;
};
