// The real game killed right after a finished level: its player data already hold the level
// reached, and the next start reads them back whole.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "GameFolder.h"
#include "GameSession.h"
#include "XDisplay.h"

namespace {

// The first player's reached level in the first normal pack, from "data.ssp" as it lies on disk;
// -1 when the file does not hold it whole.
int ReachedLevel(const std::string& saved) {
    size_t at = 20;
    for (int row = 0; row < 20; ++row) {
        if (at >= saved.size()) return -1;
        at += 1 + 2 * static_cast<unsigned char>(saved[at]) + 4;
    }
    at += 1 + 400;  // the player count, the name and the easy progress
    if (at + 2 > saved.size()) return -1;
    return static_cast<unsigned char>(saved[at]) | static_cast<unsigned char>(saved[at + 1]) << 8;
}

TEST(ProgressKeptDrivenTest, AGameKilledAfterAFinishedLevelStartsWithThatLevelReached) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    if (!e2e::HaveXdotool()) GTEST_SKIP() << "no xdotool";
    const e2e::GameFolderCopy game("progress", {{"packs/run/progress.qmp", e2e::TwoShortLevels()}});
    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(
        "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=1\r\nShowFPS=0\r\nDebugCheats=0\r\n"
        "RunStr=packs\\run\\progress.qmp\r\n");
    session.Start(game.path);
    ASSERT_TRUE(session.Started());
    ASSERT_FALSE(e2e::FocusGameWindow().empty()) << session.Errors();
    // The level is loaded once the in-game interface's title font is.
    ASSERT_TRUE(session.WaitForLog("Title_Font.dds Loaded")) << session.Errors();
    ASSERT_TRUE(session.WaitGameTime(3000)) << session.Errors();
    const std::string dataFile = session.SettingsFile("data.ssp");
    ASSERT_EQ(ReachedLevel(e2e::ReadText(dataFile)), 0);

    // Over the gem into the exit; then keys until the level-complete panel has gone and the next
    // level is recorded.
    e2e::Xdotool("keydown Right");
    ASSERT_TRUE(session.WaitGameTime(2300)) << session.Errors();
    e2e::Xdotool("keyup Right");
    for (int waited = 0; ReachedLevel(e2e::ReadText(dataFile)) != 1; waited += 500) {
        ASSERT_LT(waited, 60000) << "the finished level was not saved\n" << session.Errors();
        e2e::Xdotool("key space");
        e2e::Wait(500);
    }
    kill(session.run.pid, SIGKILL);
    EXPECT_EQ(e2e::WaitForExit(session.run, 60), 128 + SIGKILL);

    // The next start reads the file as whole and keeps it.
    session.Start(game.path, "progress-after-kill.png", 30);
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForShot()) << session.Errors();
    EXPECT_EQ(session.Close(), 0) << session.Errors();
    EXPECT_EQ(session.Log().find("data.ssp is"), std::string::npos) << session.Log();
    EXPECT_EQ(ReachedLevel(e2e::ReadText(dataFile)), 1);
}

}  // namespace
