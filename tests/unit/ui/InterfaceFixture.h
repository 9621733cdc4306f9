// The in-game interface over a small level on the null device: a game folder with the shipped
// button layout, texts and tutorial place, small fonts and one-colour pictures for the buttons and
// the cursor (the panels' own pictures are left out: they stay empty, which the interface
// survives), and frames that run the world and the interface as the frame tick does.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../TempFolder.h"
#include "../game/ScenarioHarness.h"
#include "PictureFiles.h"
#include "data/GameData.h"
#include "engine/GlyphTable.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "game/GameWorld.h"
#include "ui/ingame/GameInterface.h"

class InterfaceTest : public Scenario {
protected:
    static std::string SourceFile(const std::string& name) {
        return (std::filesystem::path(QM_FIXTURES) / "../.." / name).lexically_normal().string();
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // A UTF-8 text as the game reads its texts: UTF-16LE with a byte-order mark and CR LF.
    static std::string Utf16(const std::string& utf8) {
        std::string out = "\xFF\xFE";
        for (char c : utf8) {
            if (c == '\n') out += std::string("\r\0", 2);
            if (c != '\r') out += std::string(1, c) + std::string(1, '\0');
        }
        return out;
    }
    void WritePicture(const std::string& name, int w, int h) {
        Picture picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFFFFFFFFu)};
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodePicture(picture, "x.dds", bytes));
        temp.Write("game/" + name, std::string(bytes.begin(), bytes.end()));
    }
    void WriteFont(const std::string& table) {
        GlyphTable glyphs{10, 20, 16, {}};
        for (char16_t c = 0x20; c < 0x80; ++c) glyphs.glyphs.push_back({static_cast<uint16_t>(c - 0x20), c, 10});
        std::vector<uint8_t> bytes = EncodeGlyphTable(glyphs);
        temp.Write("game/" + table, std::string(bytes.begin(), bytes.end()));
    }

    void SetUp() override {
        Scenario::SetUp();
        home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", (temp / "home").c_str());
        std::filesystem::create_directories(temp / "game");
        folder = std::make_unique<WorkingFolder>(temp / "game");
        for (const char* ini : {"MenuButtons.ini", "Controls.ini", "Tutorial.ini"})
            temp.Write(std::string("game/Data/Config/") + ini,
                       ReadFile(SourceFile(std::string("content/files/Data/Config/") + ini)));
        for (const char* text : {"unistring.ini", "gamestring.ini"})
            temp.Write(std::string("game/data/config/") + text,
                       Utf16(ReadFile(SourceFile(std::string("content/text/Data/Config/") + text))));
        WriteFont("data/menu/fonts/button_font.ufpt");
        for (const char* page : {"button_font.dds", "button_font_dis.dds", "button_font_hover.dds",
                                 "button_font_pressed.dds", "button_font_glow.dds"})
            WritePicture(std::string("data/menu/fonts/") + page, 160, 480);
        WritePicture("data/menu/cursor.dds", 32, 32);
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
        folder.reset();
        home.reset();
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

    GameInterface& ui = g_GameInterface;
    TempFolder temp;
    std::unique_ptr<ScopedEnv> home;
    std::unique_ptr<WorkingFolder> folder;
    std::string savedSettings = g_SettingsFolder;
};
