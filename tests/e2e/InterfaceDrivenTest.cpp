// The real game started into a pack of our own and played with real key events: the status strip,
// the Esc panel, the level map, a level finished (its panel, then the next level), then every life
// lost through the Esc panel's restart until the game-over panel leads back to the menu. Each
// panel's screenshot is kept. The script's waits are on the game's clock and its log, on a display
// of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "XDisplay.h"

namespace {

namespace fs = std::filesystem;

std::string Shot(const std::string& name) { return "shot " + std::string(QM_TEST_OUTPUT) + "/ingame-" + name + ".png\n"; }
std::string Key(const std::string& name, int wait = 400) { return "key " + name + "\nwait " + std::to_string(wait) + "\n"; }

std::string Script() {
    // The level loads in the first frames (the game's clock stands still meanwhile) and fades in.
    std::string s = "wait 4000\n" + Shot("status");
    // The Esc panel, then Continue.
    s += Key("Escape", 2000) + Shot("esc") + Key("Return", 1500);
    // The level map, closed by a key once settled.
    s += Key("M", 2000) + Shot("map") + Key("Space", 1500);
    // Over the gem into the exit; the level-complete panel, then the next level.
    s += "hold Right\nwait 2300\nletgo Right\nwait 1500\n" + Shot("complete");
    s += Key("Space", 3000) + Shot("next-level");
    // Every life lost through the Esc panel's restart, then the game-over panel and the menu.
    for (int life = 0; life < 5; ++life) s += Key("Escape", 2000) + Key("Down", 300) + Key("Return", 3500);
    // The menu is built again, and fades in once the loading screen has gone.
    s += Shot("game-over") + Key("Space", 0) + "log Menu -> keyboard layout\nwait 1500\n" + Shot("menu") + "close\n";
    return s;
}

double Brightness(const std::string& png, int top = 0, int bottom = 600) {
    e2e::GameSession reader;
    reader.shot = png;
    std::vector<uint32_t> pixels;
    if (!reader.ReadShot(pixels)) return -1.0;
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 800; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * 800 + x];
            sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
        }
    return sum / (800.0 * (bottom - top));
}

TEST(InterfaceDrivenTest, ALevelIsFinishedThenEveryLifeIsLostAndTheGameOverPanelLeadsToTheMenu) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    // The menu the game returns to shows the pack with a picture of its own.
    std::string picture = e2e::ReadText(std::string(QM_GAME_DIR) + "/packs/kids/01-first-steps.dds");
    std::string game = e2e::CopyGameFolder("driven-interface", {{"packs/run/driven.qmp", e2e::TwoShortLevels()},
                                                                {"packs/run/driven.dds", picture}});
    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(
        "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\nDebugCheats=0\r\n"
        "RunStr=packs\\run\\driven.qmp\r\n");
    session.StartScript(game, "interface", Script());
    ASSERT_TRUE(session.Started());
    EXPECT_EQ(e2e::WaitForExit(session.run, 240), 0) << session.Errors();
    std::string errors = session.Errors();
    EXPECT_EQ(errors.find("Can't load"), std::string::npos) << errors;

    auto png = [](const char* name) { return std::string(QM_TEST_OUTPUT) + "/ingame-" + name + ".png"; };
    for (const char* name : {"status", "esc", "map", "complete", "next-level", "game-over", "menu"})
        EXPECT_GT(Brightness(png(name)), 20.0) << name << ": shown, not black";
    // The status strip stands along the bottom, the panels over the middle of the play.
    EXPECT_GT(Brightness(png("status"), 540, 600), 60.0);
    for (const char* panel : {"esc", "map", "complete"})
        EXPECT_GT(std::abs(Brightness(png(panel), 150, 400) - Brightness(png("status"), 150, 400)), 5.0) << panel;
    fs::remove_all(game);
}

}  // namespace
