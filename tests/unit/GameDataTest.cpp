#include "data/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace {

TEST(GameDataSettings, CreatesTheSettingsFolderAndNeverOverwritesTheFirstRunCopies) {
    TempFolder temp;
    temp.Write("game/Data/Config/Config.ini", "[CONFIG]\r\nDepth=32\r\n");
    temp.Write("game/Data/Config/Controls.ini", "[CONTROLS]\r\n");
    ScopedEnv dataHome("XDG_DATA_HOME", (temp / "home/share").c_str());
    WorkingFolder inside(temp / "game");
    std::string previous = g_SettingsFolder;
    const std::string settings = temp / "home/share/Brindlewick/Quarrymoss/";

    GameData first;
    EXPECT_EQ(g_SettingsFolder, settings);
    EXPECT_TRUE(std::filesystem::is_directory(settings));
    EXPECT_EQ(ReadBytes(settings + "Config.ini"), "[CONFIG]\r\nDepth=32\r\n");
    EXPECT_EQ(ReadBytes(settings + "Controls.ini"), "[CONTROLS]\r\n");

    temp.Write("home/share/Brindlewick/Quarrymoss/Config.ini", "[CONFIG]\r\nDepth=16\r\n");
    std::filesystem::remove(settings + "Controls.ini");
    std::filesystem::remove(temp / "game/Data/Config/Controls.ini");
    GameData second;  // a missing source is no failure
    EXPECT_EQ(ReadBytes(settings + "Config.ini"), "[CONFIG]\r\nDepth=16\r\n");
    EXPECT_FALSE(std::filesystem::exists(settings + "Controls.ini"));

    g_SettingsFolder = previous;
}

}  // namespace
