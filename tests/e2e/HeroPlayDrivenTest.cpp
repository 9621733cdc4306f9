// The real game on a small level of our own, driven by keys sent to its window (xdotool): the
// hero walks right and digs a hole to his left, which the screenshot shows.
#include <gtest/gtest.h>

#include <signal.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"

namespace {

// The level: the hero starts on the cell (5, 7) of a brick floor two deep (rows 8 and 9).
constexpr const char* kLevel = "levels/hero-dig.txt";
constexpr int kFloorRow = 8;
constexpr int kStartColumn = 5;

bool HaveXdotool() { return std::system("command -v xdotool Xvfb >/dev/null 2>&1") == 0; }

// A display server of the test's own: the keys sent must reach this game's window, not one of
// the other tests' that share their display. The test's DISPLAY names it while it runs.
class OwnDisplay {
public:
    explicit OwnDisplay(const std::string& folder) {
        const std::string numberFile = folder + "/display";
        std::string pid;
        if (FILE* pipe = popen(("Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >" + numberFile +
                                " 2>/dev/null & echo $!").c_str(), "r")) {
            char buffer[32] = {};
            if (std::fgets(buffer, sizeof buffer, pipe)) pid = buffer;
            pclose(pipe);
        }
        pid_ = std::atoi(pid.c_str());
        for (int waited = 0; waited < 20000 && number_.empty(); waited += 100) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::ifstream(numberFile) >> number_;
        }
        if (const char* display = std::getenv("DISPLAY")) previous_ = display;
        if (!number_.empty()) setenv("DISPLAY", (":" + number_).c_str(), 1);
    }
    ~OwnDisplay() {
        if (!previous_.empty()) setenv("DISPLAY", previous_.c_str(), 1);
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    bool Ready() const { return !number_.empty(); }

private:
    int pid_ = 0;
    std::string number_;
    std::string previous_;
};

// Runs xdotool with the arguments; its first output line.
std::string Xdotool(const std::string& arguments) {
    std::string line;
    if (FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe)) line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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
    if (!HaveXdotool()) GTEST_SKIP() << "no xdotool";
    std::string text = e2e::ReadText(std::string(QM_FIXTURES) + "/" + kLevel);
    LevelPack pack;
    std::string error;
    ASSERT_TRUE(CompileLevelText(text, kLevel, pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    std::string game = e2e::CopyGameFolder("herodig", {{"packs/run/level.qmp", std::string(bytes.begin(), bytes.end())}});

    e2e::GameSession session;
    OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(
        "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=1\r\nShowFPS=0\r\nDebugCheats=0\r\n"
        "RunStr=packs\\run\\level.qmp\r\n");
    // The screenshot is taken when the test says, after the keys below.
    const std::string trigger = session.home + "/shoot-now";
    session.Start(game, "hero-dig.png", 0, {"QUARRYMOSS_SCREENSHOT_TRIGGER=" + trigger});
    ASSERT_TRUE(session.Started());
    const std::string window = Xdotool("search --sync --onlyvisible --name Glintrock");
    ASSERT_FALSE(window.empty()) << session.Errors();
    // Without a window manager the keys go to the window under the pointer.
    Xdotool("mousemove --window " + window + " 400 300");
    Xdotool("windowfocus --sync " + window);
    // The level loads (its last picture is the in-game interface's title font) and the hero appears;
    // then he walks right for a while and digs left. The dig key stays down, so that he digs again
    // whenever the brick is back.
    for (int waited = 0; session.Log().find("Title_Font.dds Loaded") == std::string::npos; waited += 200) {
        ASSERT_LT(waited, 180000) << session.Errors();
        Wait(200);
    }
    Wait(4000);
    Xdotool("keydown Right");
    Wait(1000);
    Xdotool("keyup Right");
    Wait(300);
    Xdotool("keydown z");
    Wait(3000);
    std::ofstream(trigger) << "now";
    ASSERT_TRUE(session.WaitForShot()) << session.Errors();
    Xdotool("keyup z");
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
