// The in-game interface over a small level on the null device: a game folder with the shipped
// button layout, texts and tutorial place, small fonts and one-colour pictures for the buttons and
// the cursor (the panels' own pictures are left out: they stay empty, which the interface
// survives), and frames that run the world and the interface as the frame tick does.
#pragma once

#include <string>

#include "../game/ScenarioHarness.h"
#include "TestGameFolder.h"
#include "data/GameData.h"
#include "engine/Timer.h"
#include "game/Requests.h"
#include "game/world/GameWorld.h"
#include "ui/ingame/GameInterface.h"

class InterfaceTest : public Scenario, protected TestGameFolder {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterGameFolder({"MenuButtons.ini", "Controls.ini", "Tutorial.ini"}, {"unistring.ini", "gamestring.ini"},
                        kFontEnd);
        g_SettingsFolder = temp / "settings/";
        temp.Write("settings/Controls.ini", ReadFile(SourceFile("content/files/Data/Config/Controls.ini")));
        g_InterfaceFrameTime = 1.0;
        g_GamePaused = g_LevelFinished = g_QuitToMenu = g_MenuReload = 0;
        g_LastLevel = g_IsFirstPack = g_EasyGame = 0;
        LoadLevel({"#########",
                   "#S......#",
                   "#########"});
        StartLevel();
    }
    void TearDown() override {
        g_GameInterface.Release();
        g_GamePaused = g_LevelFinished = g_QuitToMenu = g_MenuReload = 0;
        g_LastLevel = g_IsFirstPack = g_EasyGame = 0;
        g_SettingsFolder = savedSettings;
        LeaveGameFolder();
        Scenario::TearDown();
    }

    // The interface made and prepared as at a level load; Init's result.
    int StartInterface() {
        int result = g_GameInterface.Init();
        g_GameInterface.Reset();
        return result;
    }
    // Game frames of one time unit (none while paused): the world, then the interface.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            g_InterfaceFrameTime = 1.0;
            g_FrameTime = g_GamePaused ? 0.0 : 1.0;
            g_GameWorld.Update();
            g_GameInterface.Update();
            g_GameInterface.Render();
        }
    }
    // A key held for one frame and let go in the next.
    void Tap(int key) {
        Press(key);
        Frames(1);
        Release(key);
        Frames(1);
    }

    // The button font holds the ASCII characters.
    static constexpr char16_t kFontEnd = 0x80;
    GameInterface& ui = g_GameInterface;
    std::string savedSettings = g_SettingsFolder;
};
