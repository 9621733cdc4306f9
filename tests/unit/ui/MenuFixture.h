// The menu on the null device: a game folder with the shipped menu layout and texts
// (content/files and content/text), small fonts whose every glyph is 10 pixels wide and 20 high,
// one-colour pictures, and a settings folder of its own; a fixed frame time of one time unit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../RendererTestBase.h"
#include "TestGameFolder.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/Sound.h"
#include "engine/Timer.h"
#include "game/Requests.h"
#include "platform/InputScript.h"
#include "ui/Menu.h"

class MenuFixture : public RendererTest, protected TestGameFolder {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        EnterGameFolder({"MenuButtons.ini", "MenuSurfaces.ini", "Controls.ini", "Config.ini"}, {"unistring.ini"},
                        kFontEnd);
        for (const char* font : {"highscorefont", "title_font"}) {
            WriteFont(std::string("data/menu/fonts/") + font + ".ufpt", kFontEnd);
            WritePicture(std::string("data/menu/fonts/") + font + ".dds", 160, 480);
        }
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
        platform::SetInputScript(nullptr);
        LeaveGameFolder();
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
    // The keyboard, mouse and joystick read from a script from now on, to the end of the test.
    platform::InputScript& ScriptedInput() {
        if (!input) {
            input = std::make_shared<platform::InputScript>();
            platform::SetInputScript(input);
        }
        return *input;
    }
    std::string ControlsIni() const { return ControlsFile(); }

    // The fonts hold the characters below this one.
    static constexpr char16_t kFontEnd = 0x180;
    std::unique_ptr<Menu> menu;
    std::shared_ptr<platform::InputScript> input;
    std::string savedSettings = g_SettingsFolder;
    int savedMusic = g_MusicVolume;
    int savedSound = g_SoundVolume;
};
