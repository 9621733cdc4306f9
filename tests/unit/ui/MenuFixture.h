// The menu on the null device: a game folder with the shipped menu layout and texts
// (content/files and content/text), small fonts whose every glyph is 10 pixels wide and 20 high,
// one-colour pictures, and a settings folder of its own; a fixed frame time of one time unit.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../RendererTestBase.h"
#include "../TempFolder.h"
#include "PictureFiles.h"
#include "data/GameData.h"
#include "engine/GlyphTable.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/GameState.h"
#include "ui/Menu.h"

class MenuFixture : public RendererTest {
protected:
    static std::string SourceFile(const std::string& name) {
        return (std::filesystem::path(QM_FIXTURES) / "../.." / name).lexically_normal().string();
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The UTF-8 source of a text file as the game reads it: UTF-16LE with a byte-order mark, CR LF.
    static std::string Utf16(const std::string& utf8) {
        std::string out = "\xFF\xFE";
        auto unit = [&](uint32_t c) { out += static_cast<char>(c & 0xFF), out += static_cast<char>(c >> 8); };
        for (size_t i = 0; i < utf8.size(); ++i) {
            uint32_t c = static_cast<uint8_t>(utf8[i]);
            if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) c = (c & 0x1F) << 6 | (utf8[++i] & 0x3F);
            if (c == '\n') unit('\r');
            if (c != '\r') unit(c);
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
        for (char16_t c = 0x20; c < 0x180; ++c)
            glyphs.glyphs.push_back({static_cast<uint16_t>(c - 0x20), c, 10});
        std::vector<uint8_t> bytes = EncodeGlyphTable(glyphs);
        temp.Write("game/" + table, std::string(bytes.begin(), bytes.end()));
    }

    void SetUp() override {
        RendererTest::SetUp();
        home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", (temp / "home").c_str());
        std::filesystem::create_directories(temp / "game");
        folder = std::make_unique<WorkingFolder>(temp / "game");
        for (const char* ini : {"MenuButtons.ini", "MenuSurfaces.ini", "Controls.ini", "Config.ini"})
            temp.Write(std::string("game/Data/Config/") + ini, ReadFile(SourceFile(std::string("content/files/Data/Config/") + ini)));
        temp.Write("game/data/config/unistring.ini", Utf16(ReadFile(SourceFile("content/text/Data/Config/unistring.ini"))));
        const char* fonts = "data/menu/fonts/";
        WriteFont(std::string(fonts) + "button_font.ufpt");
        WriteFont(std::string(fonts) + "highscorefont.ufpt");
        WriteFont(std::string(fonts) + "title_font.ufpt");
        for (const char* page : {"button_font.dds", "button_font_dis.dds", "button_font_hover.dds",
                                 "button_font_pressed.dds", "button_font_glow.dds", "highscorefont.dds", "title_font.dds"})
            WritePicture(std::string(fonts) + page, 160, 480);
        WritePicture("data/menu/cursor.dds", 32, 32);
        WritePicture("data/menu/buttons/key.dds", 256, 150);
        g_InterfaceFrameTime = 1.0;
        g_MenuReload = 0;
        g_DepthToggle = 0;
        g_GameMode = 0;
        g_FirstMenuBuild = 1;
        g_InsertScore = 1;
    }
    void TearDown() override {
        menu.reset();
        g_Menu = nullptr;
        folder.reset();
        home.reset();
        g_SettingsFolder = savedSettings;
        g_MusicVolume = savedMusic;
        g_SoundVolume = savedSound;
        RendererTest::TearDown();
    }

    // A menu built on the folder as it stands.
    Menu& Build() {
        menu = std::make_unique<Menu>();
        g_Menu = menu.get();
        menu->InitMenu();
        return *menu;
    }
    // The pointer on the button's centre.
    void PointAt(int id) { menu->Button(id).GetCenter(menu->CursorX, menu->CursorY); }
    // A mouse click on the button, as the frame turns button edges into a press and a release.
    void Click(int id) {
        PointAt(id);
        menu->OnMouseDown(false);
        menu->OnMouseUp();
    }
    void ClickAt(int x, int y) {
        menu->CursorX = x;
        menu->CursorY = y;
        menu->OnMouseDown(false);
        menu->OnMouseUp();
    }
    // A key press and release as the window procedure passes them.
    void Key(uint16_t vk) {
        menu->OnKeyDown(vk, false);
        if (vk == 13 || vk == 27) menu->OnKeyDown(vk, true);
        menu->OnKeyUp(vk);
    }
    void Type(const std::u16string& text) {
        for (char16_t c : text) menu->OnKeyDown(c, true);
    }
    std::string ControlsIni() const { return g_SettingsFolder + "Controls.ini"; }

    TempFolder temp;
    std::unique_ptr<ScopedEnv> home;
    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<Menu> menu;
    std::string savedSettings = g_SettingsFolder;
    int savedMusic = g_MusicVolume;
    int savedSound = g_SoundVolume;
};
