// The real game started into the menu under Xvfb and driven by real key and mouse events: every
// page shown (its screenshot kept), a volume and a key changed, a player created, a game started
// from the menu; then a second start finds the changes kept.
// The script's waits are on the game's clock and its log, and the game has a display of its own,
// so the test runs beside the others however loaded the machine is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameSession.h"
#include "XDisplay.h"

namespace {

namespace fs = std::filesystem;

// The menu is built (its build writes this line), and once the loading screen has gone it fades in.
constexpr const char* kMenuUp = "log Menu -> keyboard layout\nwait 1500\n";
constexpr const char* kSettle = "wait 900\n";

std::string Shot(const std::string& name) { return "shot " + std::string(QM_TEST_OUTPUT) + "/menu-" + name + ".png\n"; }

// A click where the pointer stands.
std::string Click() { return "press\nwait 150\nrelease\n" + std::string(kSettle); }

// The pointer to (x, y), even numbers: into the top-left corner, where it stops, then on by the
// motion (the pointer moves twice the mouse's motion), whatever motion came before.
std::string At(int x, int y) {
    return "move -1000 -1000\nwait 100\nmove " + std::to_string(x / 2) + " " + std::to_string(y / 2) + "\nwait 200\n";
}

std::string Key(const std::string& name) { return "key " + name + "\nwait 250\n"; }

double Brightness(const std::string& png) {
    e2e::GameSession reader;
    reader.shot = png;
    std::vector<uint32_t> pixels;
    if (!reader.ReadShot(pixels)) return -1.0;
    double sum = 0;
    for (uint32_t p : pixels) sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
    return sum / pixels.size();
}

uint32_t U32At(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return v;
}

bool HoldsName(const std::string& bytes, const std::u16string& name) {
    std::string units;
    for (char16_t c : name) units += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return bytes.find(units) != std::string::npos;
}

int RunScript(e2e::GameSession& session, const std::string& name, const std::string& script) {
    session.StartScript(QM_GAME_DIR, name, script);
    EXPECT_TRUE(session.Started());
    return e2e::WaitForExit(session.run, 240);
}

// The first motion of a run may come with the X server's own (the pointer taken into the window):
// a first move lets it pass, and leaves the pointer on "Play" (400, 270).
std::string MenuUp() { return std::string(kMenuUp) + "move 1 1\nwait 500\n" + At(400, 270); }

std::string FirstStartScript() {
    std::string s = MenuUp();
    s += Shot("main");
    // The high scores, and back with Esc.
    s += Key("Down") + Key("Return") + kSettle + Shot("highscores") + Key("Escape") + kSettle;
    // Options. The sound knob (550..574, 164..204) is dragged down to a third, the music knob
    // (400..424, 224..264, at 50) up to 83.
    s += Key("Down") + Key("Down") + Key("Return") + kSettle + Shot("options");
    s += At(562, 184) + "press\nwait 150\n" + At(362, 184) + "release\nwait 200\n";
    s += At(412, 244) + "press\nwait 150\n" + At(512, 244) + "release\nwait 200\n";
    s += Shot("options-changed");
    // The key bindings through "Controls" (400, 420); Up (148, 146) is bound to W, then OK
    // (596, 536) and the options' OK (310, 480).
    s += At(400, 420) + Click() + Shot("keys");
    s += At(148, 146) + Click() + Key("W") + kSettle + Shot("keys-bound");
    s += At(596, 536) + Click();
    s += At(310, 480) + Click();
    // Help, both pictures, and the exit question.
    s += Key("Down") + Key("Up") + Key("Return") + kSettle + Shot("help") + Key("Right") + kSettle +
         Shot("help-2") + Key("Escape") + kSettle;
    s += Key("Down") + Key("Down") + Key("Down") + Key("Down") + Key("Return") + kSettle + Shot("exit") +
         Key("Escape") + kSettle;
    // Play: the difficulty page, the players page through "Change player" (400, 395), a new player
    // "zed" through "New" (280, 400).
    s += Key("Return") + kSettle + Shot("difficulty");
    s += At(400, 396) + Click() + Shot("players");
    s += At(280, 400) + Click() + "type zed\nwait 300\n" + Shot("new-player") + Key("Return") + kSettle +
         Shot("players-zed");
    // Back to the difficulty page, easy, the first pack and level, and the game.
    s += Key("Escape") + kSettle + Key("Up") + Key("Return") + kSettle + Shot("level-choice");
    // The menu fades out, the level loads (however long it takes, the game's clock stands still
    // meanwhile) and fades in.
    s += Key("Return") + "wait 4000\n" + Shot("game") + "close\n";
    return s;
}

TEST(MenuDrivenTest, EveryPageIsReachedAndAGameStartsFromTheMenuAndTheChangesAreKept) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    ASSERT_EQ(RunScript(session, "first", FirstStartScript()), 0) << session.Errors();
    std::string errors = session.Errors();
    EXPECT_EQ(errors.find("Can't load"), std::string::npos) << errors;

    for (const char* page : {"main", "highscores", "options", "keys", "help", "help-2", "exit", "difficulty",
                             "players", "new-player", "level-choice", "game"}) {
        std::string png = std::string(QM_TEST_OUTPUT) + "/menu-" + page + ".png";
        EXPECT_GT(Brightness(png), 60.0) << page << ": shown, not black";
    }

    // The key: Up is W (17), the rest as they were, the thresholds kept.
    std::string controls = e2e::ReadText(session.SettingsFile("Controls.ini"));
    EXPECT_NE(controls.find("Up=17\r\n"), std::string::npos) << controls;
    EXPECT_NE(controls.find("Down=208\r\n"), std::string::npos) << controls;
    EXPECT_NE(controls.find("JoyPlusX=100"), std::string::npos) << controls;

    // The volumes (music, then sound, after the header's first three words) and the new player,
    // who is the current one.
    std::string saved = e2e::ReadText(session.SettingsFile("data.ssp"));
    ASSERT_GT(saved.size(), 20u);
    EXPECT_EQ(U32At(saved, 12), 83u);
    EXPECT_EQ(U32At(saved, 16), 33u);
    EXPECT_TRUE(HoldsName(saved, u"zed"));
    std::string config = e2e::ReadText(session.SettingsFile("Config.ini"));

    // A second start: the options and the key bindings show what was kept, and nothing changes.
    std::string again = MenuUp() + Key("Down") + Key("Down") + Key("Return") + kSettle +
                        Shot("options-kept") + At(400, 420) + Click() + Shot("keys-kept") + "close\n";
    ASSERT_EQ(RunScript(session, "second", again), 0) << session.Errors();
    EXPECT_EQ(e2e::ReadText(session.SettingsFile("Controls.ini")), controls);
    std::string resaved = e2e::ReadText(session.SettingsFile("data.ssp"));
    EXPECT_EQ(U32At(resaved, 12), 83u);
    EXPECT_EQ(U32At(resaved, 16), 33u);
    EXPECT_TRUE(HoldsName(resaved, u"zed"));
    EXPECT_EQ(e2e::ReadText(session.SettingsFile("Config.ini")), config);
}

}  // namespace
