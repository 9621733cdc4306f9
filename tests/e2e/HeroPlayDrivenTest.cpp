// The real game on a small level of our own, driven by keys sent to its window (xdotool): the
// hero walks right and digs a hole to his left, which the screenshot shows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "XDisplay.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace {

// The level: the hero starts on the cell (5, 7) of a brick floor two deep (rows 8 and 9).
constexpr const char* kLevel = "levels/hero-dig.txt";
constexpr int kFloorRow = 8;
constexpr int kStartColumn = 5;

// The mean colour of the middle of a cell, each channel 0..255.
std::array<double, 3> CellColour(const std::vector<uint32_t>& pixels, int column, int row) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = row * 40 + 8; y < row * 40 + 32; ++y) {
        for (int x = column * 40 + 8; x < column * 40 + 32; ++x, ++n) {
            const uint32_t p = pixels[static_cast<size_t>(y * 800 + x)];
            for (int i = 0; i < 3; ++i) sum[i] += p >> (16 - 8 * i) & 0xFF;
        }
    }
    for (double& channel : sum) channel /= n;
    return sum;
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(HeroPlayTest, ScriptedKeysMoveTheHeroAndDigAHoleThatTheScreenShows) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    if (!e2e::HaveXdotool()) GTEST_SKIP() << "no xdotool";
    std::string text = e2e::ReadText(std::string(QM_FIXTURES) + "/" + kLevel);
    LevelPack pack;
    std::string error;
    ASSERT_TRUE(CompileLevelText(text, kLevel, pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    const e2e::GameFolderCopy game("herodig", {{"packs/run/level.qmp", std::string(bytes.begin(), bytes.end())}});

    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(
        "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=1\r\nShowFPS=0\r\nDebugCheats=0\r\n"
        "RunStr=packs\\run\\level.qmp\r\n");
    // The screenshot is taken when the test says, after the keys below.
    const std::string trigger = session.home + "/shoot-now";
    session.Start(game.path, "hero-dig.png", 0, {"QUARRYMOSS_SCREENSHOT_TRIGGER=" + trigger});
    ASSERT_TRUE(session.Started());
    ASSERT_FALSE(e2e::FocusGameWindow().empty()) << session.Errors();
    // The level loads (its last picture is the in-game interface's title font) and the hero appears;
    // then he walks right for a while and digs left. The dig key stays down, so that he digs again
    // whenever the brick is back. Each wait is on the game's clock: a loaded machine's slow frames
    // make it longer, never the walk shorter.
    ASSERT_TRUE(session.WaitForLog("Title_Font.dds Loaded")) << session.Errors();
    ASSERT_TRUE(session.WaitGameTime(4000)) << session.Errors();
    e2e::Xdotool("keydown Right");
    ASSERT_TRUE(session.WaitGameTime(1000)) << session.Errors();
    e2e::Xdotool("keyup Right");
    ASSERT_TRUE(session.WaitGameTime(300)) << session.Errors();
    e2e::Xdotool("keydown z");
    ASSERT_TRUE(session.WaitGameTime(3000)) << session.Errors();
    std::ofstream(trigger) << "now";
    ASSERT_TRUE(session.WaitForShot()) << session.Errors();
    e2e::Xdotool("keyup z");
    EXPECT_EQ(session.Close(), 0) << session.Errors();

    std::vector<uint32_t> pixels;
    ASSERT_TRUE(session.ReadShot(pixels));
    // The view shows the whole level (it is no wider than the screen), so the floor's cells are
    // where the level puts them. A hole is a floor cell unlike the bricks beside it; it lies left of
    // where the hero stood when he dug, right of his start.
    const std::array<double, 3> brick = CellColour(pixels, 18, kFloorRow);
    int holes = 0;
    int holeColumn = -1;
    for (int c = 1; c < 19; ++c) {
        EXPECT_LT(Distance(CellColour(pixels, c, kFloorRow + 1), CellColour(pixels, 18, kFloorRow + 1)), 30) << c;
        if (Distance(CellColour(pixels, c, kFloorRow), brick) > 60) {
            ++holes;
            holeColumn = c;
        }
    }
    EXPECT_EQ(holes, 1);
    EXPECT_GT(holeColumn, kStartColumn - 1);
}

}  // namespace
