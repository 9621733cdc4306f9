// The whole game with real key events sent to its window (xdotool), each step waiting for what the
// screen or the log shows: a first start, the menu to a new game on the first easy pack, its first
// level played to the level-complete panel and the second level, back to the menu through the Esc
// panel and a name typed into the high scores; a second start shows the score and the progress
// kept. Then a game on a level of our own in which every life is lost reaches the name entry too.
// The screenshots are kept as "journey-*.png". Every wait is on the game's clock, on its log or on
// its screen, so a loaded machine's slow frames make the test longer, never its keys shorter.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "GameSession.h"
#include "XDisplay.h"
#include "data/GameData.h"
#include "data/LevelPack.h"
#include "data/LevelText.h"
#include "platform/Image.h"

namespace {

namespace fs = std::filesystem;

using Pixels = std::vector<uint32_t>;

// The first start: the player's files are all missing; only the texture loads are logged, which
// the steps below wait for.
constexpr const char* kConfig =
    "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=1\r\nDepth=32\r\nVsync=0\r\nShowFPS=0\r\nDebugCheats=0\r\n";
// A picture of the menu's build (no frame is shown until it ends), and the last of a level load
// (the in-game interface's).
constexpr const char* kMenuBuilt = "data\\menu\\cursor.dds Loaded";
constexpr const char* kLevelLoaded = "Data\\Menu\\Fonts\\Title_Font.dds Loaded";
// Long enough for any of it under the sanitizers.
constexpr int kLoadSeconds = 240;
constexpr int kScreenSeconds = 90;

int Channel(uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xFF); }

// The mean of the three channels over a band of rows.
double Brightness(const Pixels& pixels, int top = 0, int bottom = 600) {
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 800; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * 800 + x];
            sum += Channel(p, 16) + Channel(p, 8) + Channel(p, 0);
        }
    return sum / (3.0 * 800 * (bottom - top));
}

struct Box {
    int left, top, right, bottom;
};
constexpr Box kPlay{0, 0, 800, 530};         // above the status strip
constexpr Box kLevelNumber{66, 556, 94, 584};    // its digit in the status strip

// The mean difference of two screens in a box, per channel.
double Difference(const Pixels& a, const Pixels& b, Box box) {
    double sum = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            uint32_t p = a[static_cast<size_t>(y) * 800 + x], q = b[static_cast<size_t>(y) * 800 + x];
            for (int shift : {16, 8, 0}) sum += std::abs(Channel(p, shift) - Channel(q, shift));
        }
    return sum / (3.0 * (box.right - box.left) * (box.bottom - box.top));
}

// A panel picture of the game folder, drawn centred on (400, 268) at full size.
struct Panel {
    explicit Panel(const std::string& name) {
        EXPECT_TRUE(platform::LoadImageFile(std::string(QM_GAME_DIR) + "/Data/Game/Interface/" + name, picture)) << name;
    }
    // The share of the picture's opaque pixels (every fourth in each direction) that the screen
    // shows in nearly their colour.
    double Shown(const Pixels& screen) const {
        int opaque = 0, matching = 0;
        const int left = 400 - picture.width / 2, top = 268 - picture.height / 2;
        for (int y = 2; y < picture.height - 2; y += 4)
            for (int x = 2; x < picture.width - 2; x += 4) {
                uint32_t p = picture.argb[static_cast<size_t>(y) * picture.width + x];
                int sx = left + x, sy = top + y;
                if ((p >> 24) != 0xFF || sx < 0 || sx >= 800 || sy < 0 || sy >= 600) continue;
                uint32_t s = screen[static_cast<size_t>(sy) * 800 + sx];
                ++opaque;
                bool near = true;
                for (int shift : {16, 8, 0}) near = near && std::abs(Channel(p, shift) - Channel(s, shift)) <= 24;
                matching += near;
            }
        return opaque ? static_cast<double>(matching) / opaque : 0.0;
    }
    platform::Image picture;
};

// The player at one run of the game: keys, and the screen asked for whenever the test likes (the
// screen of the moment lies in the settings folder, not among the pictures kept).
class Player {
public:
    explicit Player(e2e::GameSession& session) : session_(session), trigger_(session.home + "/shoot") {}

    bool Start(const std::string& gameFolder) {
        fs::remove(session_.SettingsFile("Quarrymoss.log"));  // the last run's, until the game writes its own
        session_.Start(gameFolder, session_.home + "/screen.png", 0, {"QUARRYMOSS_SCREENSHOT_TRIGGER=" + trigger_});
        return session_.Started() && !e2e::FocusGameWindow().empty();
    }
    // The screen now; empty when none came.
    Pixels Screen() {
        fs::remove(session_.shot);
        std::ofstream(trigger_) << "now";
        Pixels pixels;
        if (!session_.WaitForShot(60) || !session_.ReadShot(pixels)) pixels.clear();
        return pixels;
    }
    // Screens until one satisfies the condition (that one is kept as the last); `between` runs
    // before each look. False after the time.
    bool ScreenUntil(const std::function<bool(const Pixels&)>& done, const std::function<void()>& between = {},
                     int seconds = kScreenSeconds) {
        for (auto end = Now() + seconds; Now() < end;) {
            if (between) between();
            last = Screen();
            if (!last.empty() && done(last)) return true;
        }
        return false;
    }
    // The last screen kept in the test output as "journey-<name>.png".
    void Keep(const std::string& name) const {
        fs::copy_file(session_.shot, std::string(QM_TEST_OUTPUT) + "/journey-" + name + ".png",
                      fs::copy_options::overwrite_existing);
    }
    bool WaitForLog(const std::string& text, int count) const { return session_.WaitForLog(text, count, kLoadSeconds); }
    // Waits for the menu's build (the n-th of this run), the loading screen that holds it (the
    // game's clock stands still meanwhile), and its fade-in.
    bool WaitForMenu(int build) {
        if (!WaitForLog(kMenuBuilt, build) || !session_.WaitGameTime(500)) return false;
        if (!ScreenUntil([](const Pixels& p) { return Brightness(p) > 60; })) return false;
        if (!session_.WaitGameTime(1000)) return false;
        last = Screen();
        return !last.empty();
    }

    // A key held long enough for the game's keyboard reads, which the in-game interface polls:
    // over two presents at least, and `hold` milliseconds of the game's clock; then `after` more.
    void Tap(const std::string& key, int after = 600, int hold = 250) const {
        e2e::Xdotool("keydown " + key);
        session_.WaitGameTime(hold, 2);
        e2e::Xdotool("keyup " + key);
        session_.WaitGameTime(after);
    }
    // A name typed over the one offered.
    void TypeName(const std::string& name) const {
        std::string wipe;
        for (int i = 0; i < 16; ++i) wipe += " BackSpace";
        e2e::Xdotool("key --delay 80" + wipe);
        e2e::Xdotool("type --delay 150 " + name);
        session_.WaitGameTime(500);
        Tap("Return", 1200);
    }

    Pixels last;

private:
    // Seconds on a steady clock.
    static long long Now() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
    e2e::GameSession& session_;
    std::string trigger_;
};

// The player's data as the game left them in the session's settings folder.
struct Saved {
    explicit Saved(const e2e::GameSession& session) {
        const char* old = std::getenv("XDG_DATA_HOME");
        const std::string previousHome = old ? old : "";
        const fs::path previousFolder = fs::current_path();
        setenv("XDG_DATA_HOME", session.home.c_str(), 1);
        fs::current_path(QM_GAME_DIR);
        {
            GameData data;
            const PlayerRecord& player = data.Players.at(static_cast<size_t>(data.CurrentPlayer));
            reachedEasy = player.reachedEasy[0];
            easy = data.EasyScores[0];
            normal = data.NormalScores[0];
        }
        fs::current_path(previousFolder);
        if (old)
            setenv("XDG_DATA_HOME", previousHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    int reachedEasy = 0;
    HighScoreEntry easy, normal;
};

TEST(JourneyDrivenTest, AFirstGameFromTheMenuIsPlayedLeftAndItsScoreAndProgressAreKept) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    if (!e2e::HaveXdotool()) GTEST_SKIP() << "no xdotool";
    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(kConfig);
    const Panel complete("Panel_LC.dds"), esc("Panel_Esc.dds");

    Player run(session);
    ASSERT_TRUE(run.Start(QM_GAME_DIR)) << session.Errors();
    ASSERT_TRUE(run.WaitForMenu(1)) << session.Errors();
    run.Keep("menu");
    // Play, easy: the level choice opens on the first level of the first pack; Return starts it.
    run.Tap("Up");
    run.Tap("Return", 1500);
    run.Tap("Up");
    run.Tap("Return", 1500);
    run.last = run.Screen();
    run.Keep("level-choice");
    const Pixels firstChoice = run.last;
    run.Tap("Return");

    // The first level, faded in.
    ASSERT_TRUE(run.WaitForLog(kLevelLoaded, 1)) << session.Errors();
    ASSERT_TRUE(run.ScreenUntil([](const Pixels& p) { return Brightness(p, kPlay.top, kPlay.bottom) > 30; }));
    session.WaitGameTime(1500);
    run.last = run.Screen();
    run.Keep("level-1");
    const Pixels firstLevel = run.last;
    // Right in short pushes until the level-complete panel comes: a key down would close it once
    // it has settled. After the push that takes the hero into the exit, his exit (over 100 time
    // units) and the panel's swing (50) leave time for three looks before the next push, and the
    // panel is seen in one of them.
    int looks = 0;
    auto push = [&] {
        if (looks++ % 3 == 0) run.Tap("Right", 0, 150);
    };
    ASSERT_TRUE(run.ScreenUntil([&](const Pixels& p) { return complete.Shown(p) > 0.3; }, push))
        << session.Errors();
    session.WaitGameTime(1500);
    run.last = run.Screen();
    run.Keep("level-complete");
    EXPECT_GT(complete.Shown(run.last), 0.8) << "the settled panel";

    // A key: the panel closes, the level number turns to 2 and the second level fades in, until
    // the screen holds still.
    run.Tap("space");
    ASSERT_TRUE(run.ScreenUntil([&](const Pixels& p) { return Difference(p, firstLevel, kLevelNumber) > 4; }));
    double before = -1;
    ASSERT_TRUE(run.ScreenUntil([&](const Pixels& p) {
        const double now = Brightness(p, kPlay.top, kPlay.bottom);
        const bool still = now > 30 && std::abs(now - before) < 1.0;
        before = now;
        return still;
    }));
    session.WaitGameTime(1500);  // the hero appears
    run.last = run.Screen();
    run.Keep("level-2");
    EXPECT_LT(complete.Shown(run.last), 0.2);
    EXPECT_GT(Difference(run.last, firstLevel, kPlay), 8.0) << "another level";

    // Esc, up to the main-menu button, Return: the menu comes back on the high scores with the
    // score entered, and a name is typed for it.
    run.Tap("Escape");
    ASSERT_TRUE(run.ScreenUntil([&](const Pixels& p) { return esc.Shown(p) > 0.5; }));
    session.WaitGameTime(1500);
    run.last = run.Screen();
    run.Keep("esc");
    run.Tap("Up");
    run.Tap("Return");
    ASSERT_TRUE(run.WaitForMenu(2)) << session.Errors();
    run.Keep("name-entry");
    run.TypeName("ada");
    run.last = run.Screen();
    run.Keep("highscores");
    EXPECT_EQ(session.Close(), 0) << session.Errors();
    EXPECT_FALSE(session.ReportedLoadFailures()) << session.Errors();

    {
        Saved saved(session);
        EXPECT_EQ(saved.reachedEasy, 1) << "the second level reached";
        EXPECT_EQ(std::u16string(saved.easy.name), u"ada");
        EXPECT_GT(saved.easy.score, 0);
    }

    // A second start: the high scores show the name and the score, the level choice the second
    // level open.
    ASSERT_TRUE(run.Start(QM_GAME_DIR)) << session.Errors();
    ASSERT_TRUE(run.WaitForMenu(1)) << session.Errors();
    run.Tap("Up");
    run.Tap("Down");
    run.Tap("Return", 1500);
    run.last = run.Screen();
    run.Keep("highscores-kept");
    run.Tap("Escape", 1500);
    run.Tap("Up");
    run.Tap("Return", 1500);
    run.Tap("Up");
    run.Tap("Return", 1500);
    run.last = run.Screen();
    run.Keep("progress-kept");
    EXPECT_GT(Difference(run.last, firstChoice, {300, 160, 720, 490}), 1.0) << "the preview of another level";
    EXPECT_EQ(session.Close(), 0) << session.Errors();
}

TEST(JourneyDrivenTest, EveryLifeLostOnALevelOfOurOwnLeadsToTheNameEntry) {
    if (!e2e::HaveDisplay()) GTEST_SKIP() << "no display";
    if (!e2e::HaveXdotool()) GTEST_SKIP() << "no xdotool";
    const std::string source = "levels/walker-ambush.txt";
    LevelPack pack;
    std::string error;
    ASSERT_TRUE(CompileLevelText(e2e::ReadText(std::string(QM_FIXTURES) + "/" + source), source, pack, error)) << error;
    std::vector<uint8_t> bytes = EncodeLevelPack(pack);
    // The first normal pack is ours, with the picture of the shipped first one.
    const std::string picture = e2e::ReadText(std::string(QM_GAME_DIR) + "/packs/standard/01-quarry.dds");
    const e2e::GameFolderCopy game(
        "journey-lives", {{"packs/standard/00-ambush.qmp", std::string(bytes.begin(), bytes.end())},
                          {"packs/standard/00-ambush.dds", picture}});
    e2e::GameSession session;
    e2e::OwnDisplay display(session.home);
    ASSERT_TRUE(display.Ready());
    session.WriteConfig(kConfig);

    Player run(session);
    ASSERT_TRUE(run.Start(game.path)) << session.Errors();
    ASSERT_TRUE(run.WaitForMenu(1)) << session.Errors();
    // Play, normal, the first level of the first pack.
    run.Tap("Up");
    run.Tap("Return", 1500);
    run.Tap("Down");
    run.Tap("Return", 1500);
    run.Tap("Return");
    ASSERT_TRUE(run.WaitForLog(kLevelLoaded, 1)) << session.Errors();
    // Right held: the hero takes the gem and meets the monster, five times; the key also closes
    // the game-over panel, and the menu is built again.
    e2e::Xdotool("keydown Right");
    const bool backInMenu = run.WaitForLog(kMenuBuilt, 2);
    e2e::Xdotool("keyup Right");
    ASSERT_TRUE(backInMenu) << session.Errors();
    ASSERT_TRUE(run.WaitForMenu(2)) << session.Errors();
    run.Keep("lives-name-entry");
    run.TypeName("bo");
    run.last = run.Screen();
    run.Keep("lives-highscores");
    EXPECT_EQ(session.Close(), 0) << session.Errors();
    EXPECT_FALSE(session.ReportedLoadFailures()) << session.Errors();

    Saved saved(session);
    EXPECT_EQ(std::u16string(saved.normal.name), u"bo");
    EXPECT_EQ(saved.normal.score, 5 * 100) << "the gem taken again with each life";
}

}  // namespace
