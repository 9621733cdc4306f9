// The real game started headless: without its data, and with the default data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "GameFolder.h"
#include "GameSession.h"

namespace {

namespace fs = std::filesystem;

TEST(GameStartTest, WithoutItsDataTheGameRefusesToStart) {
    std::string empty = e2e::MakeTempFolder("empty");
    e2e::GameSession session;
    session.Start(empty);
    ASSERT_TRUE(session.Started());
    EXPECT_EQ(e2e::WaitForExit(session.run, 60), 1);
    EXPECT_NE(session.Errors().find("Some files are corrupt. The game may not run. Please reinstall the game"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(session.SettingsFile("Quarrymoss.log")));
    fs::remove_all(empty);
}

TEST(GameStartTest, DefaultDataOpensTheWindowDrawsFramesAndClosesCleanly) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    // The first run copies the default settings; this player wants the frame rate shown.
    e2e::GameSession session;
    session.WriteConfig("[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=1\r\nDebugCheats=0\r\n");

    // Without logos (their fades take a varying number of frames), the 120th frame is one of the
    // frame tick's.
    std::string game = e2e::CopyGameFolder("nologos", {{"Data/Config/logo.ini", "[COMMON]\r\n"}});
    session.Start(game, "start-with-frame-rate.png", 120);
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForShot()) << session.Errors();

    std::string windows = e2e::CommandOutput("xwininfo -root -tree 2>/dev/null");
    EXPECT_TRUE(std::regex_search(windows, std::regex("\"Glintrock\".*800x600"))) << windows;

    std::vector<uint32_t> pixels;
    ASSERT_TRUE(session.ReadShot(pixels));
    const int width = 800;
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

    EXPECT_EQ(session.Close(), 0);

    std::string log = session.Log();
    EXPECT_TRUE(std::regex_search(log, std::regex("^Started: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}\n\n")));
    EXPECT_NE(log.find("====================================================\nGlintrock\n"
                       "====================================================\n\n"),
              std::string::npos);
    EXPECT_NE(log.find("InitD3D -> Direct3DCreate8   OK\nInitD3D -> Windowed = TRUE\n"), std::string::npos);
    EXPECT_NE(log.find("InitD3D -> CreateSystemFont   OK\n\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(log, std::regex("\nFinished: \\d\\d:\\d\\d:\\d\\d, \\d\\d/\\d\\d/\\d{4}\n$")));
    // The first run copied the default controls beside the player's own settings.
    EXPECT_TRUE(fs::exists(session.SettingsFile("Controls.ini")));
    fs::remove_all(game);
}

}  // namespace
