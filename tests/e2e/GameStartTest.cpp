// The real game started headless: without its data, and with the default data set.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "GameFolder.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override { settingsHome = e2e::MakeTempFolder("settings"); }
    void TearDown() override { fs::remove_all(settingsHome); }

    std::string SettingsFolder() const { return settingsHome + "/Brindlewick/Quarrymoss/"; }

    std::string settingsHome;
};

TEST_F(GameStartTest, WithoutItsDataTheGameRefusesToStart) {
    std::string empty = e2e::MakeTempFolder("empty");
    e2e::GameRun run = e2e::StartGame(empty, settingsHome, {});
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(e2e::WaitForExit(run, 60), 1);
    EXPECT_NE(e2e::ReadText(run.stderrFile)
                  .find("Some files are corrupt. The game may not run. Please reinstall the game"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(SettingsFolder() + "Quarrymoss.log"));
    fs::remove_all(empty);
}

TEST_F(GameStartTest, DefaultDataOpensTheWindowDrawsFramesAndClosesCleanly) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
    // The first run copies the default settings; this player wants the frame rate shown.
    fs::create_directories(SettingsFolder());
    std::ofstream(SettingsFolder() + "Config.ini", std::ios::binary)
        << "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=1\r\nDebugCheats=0\r\n";

    // Without logos (their fades take a varying number of frames), the 120th frame is one of the
    // frame tick's.
    std::string game = e2e::CopyGameFolder("nologos", {{"Data/Config/logo.ini", "[COMMON]\r\n"}});
    std::string shot = std::string(QM_TEST_OUTPUT) + "/start-with-frame-rate.png";
    fs::remove(shot);
    e2e::GameRun run = e2e::StartGame(game, settingsHome,
                                      {"QUARRYMOSS_SCREENSHOT=" + shot, "QUARRYMOSS_SCREENSHOT_FRAME=120"});
    ASSERT_GT(run.pid, 0);
    ASSERT_TRUE(e2e::WaitForFile(shot, 120)) << e2e::ReadText(run.stderrFile);

    std::string windows = e2e::CommandOutput("xwininfo -root -tree 2>/dev/null");
    EXPECT_TRUE(std::regex_search(windows, std::regex("\"Glintrock\".*800x600"))) << windows;

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(e2e::ReadPng(shot, pixels, width, height));
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 600);
    int red = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            bool isRed = ((p >> 16) & 0xFF) > 128 && ((p >> 8) & 0xFF) < 64 && (p & 0xFF) < 64;
            if (!isRed) continue;
            if (x >= 5 && y >= 5 && y < 18)
                ++red;
            else
                ++outside;
        }
    EXPECT_GT(red, 10) << "the frame rate is drawn in red at (5, 5)";
    EXPECT_EQ(outside, 0);

    kill(run.pid, SIGTERM);  // a close request
    EXPECT_EQ(e2e::WaitForExit(run, 60), 0);

    std::string log = e2e::ReadText(SettingsFolder() + "Quarrymoss.log");
    EXPECT_TRUE(std::regex_search(log, std::regex("^Started: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}\n\n")));
    EXPECT_NE(log.find("====================================================\nGlintrock\n"
                       "====================================================\n\n"),
              std::string::npos);
    EXPECT_NE(log.find("InitD3D -> Direct3DCreate8   OK\nInitD3D -> Windowed = TRUE\n"), std::string::npos);
    EXPECT_NE(log.find("InitD3D -> CreateSystemFont   OK\n\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(log, std::regex("\nFinished: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}\n$")));
    // The first run copied the default controls beside the player's own settings.
    EXPECT_TRUE(fs::exists(SettingsFolder() + "Controls.ini"));
    fs::remove_all(game);
}

}  // namespace
