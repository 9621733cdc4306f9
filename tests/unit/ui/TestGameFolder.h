// A scratch game folder for the tests of the menu and of the in-game interface: the working folder
// while a test runs, with a settings home of its own; it takes the shipped layout and texts from
// content/ (the texts as the game reads them), small fonts whose every glyph is 10 pixels wide and
// 20 high, and one-colour pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../TempFolder.h"
#include "PictureFiles.h"
#include "engine/GlyphTable.h"

class TestGameFolder {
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
            if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
                c = (c & 0x1F) << 6 | (utf8[++i] & 0x3F);
            } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
                c = (c & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F);
                i += 2;
            }
            if (c == '\n') unit('\r');
            if (c != '\r') unit(c);
        }
        return out;
    }

    // A white picture below the game folder.
    void WritePicture(const std::string& name, int w, int h) {
        Picture picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xFFFFFFFFu)};
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodePicture(picture, "x.dds", bytes));
        temp.Write("game/" + name, std::string(bytes.begin(), bytes.end()));
    }
    // A glyph table for the characters from the space up to `end` (not included) and the two page
    // arrows of the button captions.
    void WriteFont(const std::string& table, char16_t end) {
        GlyphTable glyphs{10, 20, 16, {}};
        for (char16_t c = 0x20; c < end; ++c) glyphs.glyphs.push_back({static_cast<uint16_t>(c - 0x20), c, 10});
        for (char16_t arrow : {u'\u25C0', u'\u25B6'})
            glyphs.glyphs.push_back({static_cast<uint16_t>(glyphs.glyphs.size()), arrow, 10});
        std::vector<uint8_t> bytes = EncodeGlyphTable(glyphs);
        temp.Write("game/" + table, std::string(bytes.begin(), bytes.end()));
    }

    // The settings home "home" and the working folder "game", which gets the named files of the
    // shipped configuration and texts, the button font (glyphs up to `fontEnd`) with its five
    // pages, and the pointer.
    void EnterGameFolder(const std::vector<std::string>& configFiles, const std::vector<std::string>& textFiles,
                         char16_t fontEnd) {
        home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", (temp / "home").c_str());
        std::filesystem::create_directories(temp / "game");
        folder = std::make_unique<WorkingFolder>(temp / "game");
        for (const std::string& ini : configFiles)
            temp.Write("game/Data/Config/" + ini, ReadFile(SourceFile("content/files/Data/Config/" + ini)));
        for (const std::string& text : textFiles)
            temp.Write("game/data/config/" + text, Utf16(ReadFile(SourceFile("content/text/Data/Config/" + text))));
        WriteFont("data/menu/fonts/button_font.ufpt", fontEnd);
        for (const char* page : {"button_font.dds", "button_font_dis.dds", "button_font_hover.dds",
                                 "button_font_pressed.dds", "button_font_glow.dds"})
            WritePicture(std::string("data/menu/fonts/") + page, 160, 480);
        WritePicture("data/menu/cursor.dds", 32, 32);
    }
    // Back in the working folder and the settings home of before.
    void LeaveGameFolder() {
        folder.reset();
        home.reset();
    }

    TempFolder temp;
    std::unique_ptr<ScopedEnv> home;
    std::unique_ptr<WorkingFolder> folder;
};
