// A game folder and a settings folder of their own for the tests of the game data, with the
// process-wide values that GameData sets put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "data/GameData.h"
#include "data/LevelPack.h"
#include "engine/Sound.h"

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest()
        : m_DataHome("XDG_DATA_HOME", (m_Temp / "home").c_str()),
          m_Game((std::filesystem::create_directories(m_Temp / "game"), m_Temp / "game")) {}
    ~GameDataTest() override {
        g_SettingsFolder = m_Settings;
        g_MusicVolume = m_MusicVolume;
        g_SoundVolume = m_SoundVolume;
    }

    // A file of the game folder.
    std::string WriteGameFile(const std::string& name, const std::string& bytes) const {
        return m_Temp.Write("game/" + name, bytes);
    }
    // A file of the settings folder.
    std::string SettingsFile(const std::string& name) const { return m_Temp / ("home/Brindlewick/Quarrymoss/" + name); }
    std::string WriteSettingsFile(const std::string& name, const std::string& bytes) const {
        return m_Temp.Write("home/Brindlewick/Quarrymoss/" + name, bytes);
    }

    static std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // A level of the world whose first cell holds `mark`, to tell levels apart.
    static LevelRecord Level(uint16_t world, uint16_t mark = 0) {
        LevelRecord level;
        level.world = world;
        level.level[0] = mark;
        return level;
    }
    static std::string Pack(const LevelPack& pack) { return Bytes(EncodeLevelPack(pack)); }

    TempFolder m_Temp;

private:
    ScopedEnv m_DataHome;
    WorkingFolder m_Game;
    std::string m_Settings = g_SettingsFolder;
    int m_MusicVolume = g_MusicVolume;
    int m_SoundVolume = g_SoundVolume;
};
