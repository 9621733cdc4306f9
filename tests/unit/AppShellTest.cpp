/*
 * Runs the application's start-up, message loop, window procedure, frame tick and shut-down on a
 * null video system, and judges them by what they leave behind: device and window counters,
 * message boxes, the log and Config.ini. The fixture gives each test its own folder tree, clock
 * and shell opener. A test first writes its game files, since start-up reads them, then calls
 * InitApp, or WinMain for a whole run. The shell keeps its state in globals that outlive a test,
 * so what a test changes has to be put back by the fixture or by the test itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "NullDeviceTest.h"
#include "PictureFiles.h"
#include "app/App.h"
#include "app/AppState.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "engine/GraphicsDevice.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/Timer.h"
#include "game/Requests.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Graphics.h"
#include "platform/Shell.h"
#include "platform/SyntheticEvents.h"
#include "ui/Menu.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as it is, which the exact comparisons of Config.ini depend on. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the caller goes on to start the game.
    std::ofstream(path, std::ios::binary) << text;
}

// The shell on the null video system, a fixed clock and a temporary working and settings folder.
class AppShellTest : public NullDeviceTest {
protected:
    void SetUp() override {
        NullDeviceTest::SetUp();
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/qm-shell-XXXXXX";
        root = mkdtemp(pattern);
        previousFolder = fs::current_path();
        fs::create_directories(root / "game");
        // The game opens its files by relative paths such as "play.url", so its folder must be the
        // working folder before anything is loaded.
        fs::current_path(root / "game");
        g_SettingsFolder = (root / "settings").string() + "/";
        fs::create_directories(root / "settings");
        // The menu holds the game data; its own settings folder is put aside for the test's.
        setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
        menu = std::make_unique<Menu>();
        g_Menu = menu.get();
        g_SettingsFolder = (root / "settings").string() + "/";

        platform::SetShellOpener([this](const std::string& url) { opened.push_back(url); });
        // A sleep moves the clock on by the time asked for and returns at once: the start-up
        // pauses take no real time, yet code that compares times sees them pass.
        platform::SetClock([this] { return now; }, [this](uint32_t ms) { slept += ms; now += ms; });
        g_AppActive = 0;
        g_DebugCheats = 0;
        g_GameMode = 0;
        g_GamePaused = g_SlowGameTime = g_SlowInterfaceTime = 0;
        g_Timer = Timer{};
    }
    void TearDown() override {
        // The pointer is cleared along with its owner, so that g_Menu never dangles while the rest
        // is taken down.
        menu.reset();
        g_Menu = nullptr;
        g_Input.FreeDirectInput();  // the devices go before the window they belong to
        NullDeviceTest::TearDown();
        // The opener and the clock hold this fixture's address and must be taken out before it is
        // destroyed.
        platform::SetShellOpener({});
        platform::SetClock({}, {});
        platform::SetWindowProc(nullptr);
        g_SettingsFolder.clear();
        g_DebugCheats = 0;
        g_GamePaused = g_SlowGameTime = g_SlowInterfaceTime = 0;
        // The working folder lies inside root. It is left before root is deleted, or the next
        // SetUp could not ask for its current folder.
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }

    // Writes the least that start-up is given here: the shortcut whose absence ends it, the
    // settings, and a code page of 1252. The config text goes to disk byte for byte.
    void WriteGameFiles(const std::string& config) {
        WriteText(root / "game/play.url", "[InternetShortcut]\r\nURL=https://example.org/glintrock\r\n");
        WriteText(root / "settings/Config.ini", config);
        WriteText(root / "game/Data/Config/MenuSurfaces.ini", "[Localization]\r\nCodePage=1252\r\n");
    }

    fs::path root, previousFolder;
    std::unique_ptr<Menu> menu;
    std::vector<std::string> opened;
    // In milliseconds; it moves only when the code under test sleeps or a test adds to it.
    uint32_t now = 0x20000;
    uint32_t slept = 0;
};

// ShowFPS=1 is what gives the frame test its one line of text, and FullScreen=0 is what makes a
// plain colour depth request wait.
constexpr const char* kWindowedConfig =
    "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=1\r\nShowFPS=1\r\nDebugCheats=0\r\n";

// Nothing is written to the game folder, so WinMain has to give up before it makes a window or
// even the log.
TEST_F(AppShellTest, WithoutTheShortcutFileNothingStarts) {
    EXPECT_EQ(WinMain(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "");
    EXPECT_EQ(boxes[0].second, "Some files are corrupt. The game may not run. Please reinstall the game");
    EXPECT_EQ(control->windowsCreated, 0);
    EXPECT_FALSE(fs::exists(root / "settings/Quarrymoss.log"));
}

// A key missing from Config.ini reads as 3. Depth and LoadingLog are both left out: the depth of 3
// is replaced by 32, while g_LoadingLog keeps its 3.
TEST_F(AppShellTest, StartUpWritesTheLogAndHoldsTheLoadingScreenThreeSeconds) {
    WriteGameFiles("[CONFIG]\r\nFullScreen=0\r\nVsync=1\r\nShowFPS=0\r\n");  // no Depth: 3
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(slept, 1000u + 3000u);  // the logo screens' pauses, then the loading screen
    EXPECT_EQ(g_Depth, 32);
    EXPECT_EQ(g_CodePage, 1252);
    EXPECT_EQ(g_LoadingLog, 3);
    EXPECT_EQ(g_AppActive, 1);  // shown, so active
    EXPECT_EQ(control->windowTitle, "Glintrock");
    EXPECT_EQ(control->windowShows, 1);

    // The log is closed before it is read, as its "Finished" line is expected too.
    delete g_Log;
    g_Log = nullptr;
    std::string log = ReadText(root / "settings/Quarrymoss.log");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // log begins with the text.
    EXPECT_EQ(log.rfind("Started: ", 0), 0u);
    EXPECT_NE(log.find("\n\n====================================================\nGlintrock\n"
                       "====================================================\n\n"),
              std::string::npos);
    EXPECT_NE(log.find("InitApp -> Depth = 3 taken as 32\n"), std::string::npos);
    EXPECT_NE(log.find("Music & Sounds Loading   OK\n\n"), std::string::npos);
    EXPECT_NE(log.find("InitD3D -> CreateSystemFont   OK\n\n"), std::string::npos);
    EXPECT_NE(log.find("\nFinished: "), std::string::npos);
}

TEST_F(AppShellTest, TheWindowShowsTheIconPictureOfTheGameFolder) {
    WriteGameFiles(kWindowedConfig);
    std::vector<uint8_t> icon;
    // The sides differ, so a width and height that changed places would show.
    ASSERT_TRUE(EncodePicture({24, 16, std::vector<uint32_t>(24 * 16, 0xFF40C060u)}, "icon.tga", icon));
    WriteText(root / "game/Data/Menu/ICON.TGA", std::string(icon.begin(), icon.end()));
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(control->iconWidth, 24);
    EXPECT_EQ(control->iconHeight, 16);
}

TEST_F(AppShellTest, WithoutItsIconPictureTheWindowKeepsTheDesktopsIcon) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    EXPECT_EQ(control->iconWidth, 0);
    // Boxes about other things are allowed here; only one that mentions the icon fails the test.
    for (const auto& box : boxes) EXPECT_EQ(box.second.find("icon"), std::string::npos) << box.second;
}

TEST_F(AppShellTest, FailedStartUpClosesTheLogAndReportsFailure) {
    WriteGameFiles(kWindowedConfig);
    control->failCreateDevice = true;
    EXPECT_EQ(WinMain(), 1);
    std::string log = ReadText(root / "settings/Quarrymoss.log");
    // One unbroken piece of text, so it also fixes the order: the device error, its message box,
    // the failed start-up, then the closing line.
    EXPECT_NE(log.find("InitD3D -> ERROR_NOD3DDEVICE\nMessageBox: ERROR_NOD3DDEVICE\nInitApp   FAILED\nFinished: "),
              std::string::npos)
        << log;
    EXPECT_EQ(g_hWnd, nullptr);
    EXPECT_TRUE(opened.empty());
}

// Events in batches: the loop's polls take the current batch; a batch is released once the given
// number of frames has been presented, or by the loop's wait while it sleeps (kOnWait: only then).
// Each event sends the main window's procedure the messages it stands for.
using ScriptedEvent = void (*)(platform::Window* window);

class ScriptedEvents : public platform::EventSource {
public:
    // afterPresents is compared with the total of control.presents, not with the frames since the
    // last batch. Only the front batch is looked at, so the numbers should rise.
    struct Batch {
        int afterPresents;
        std::vector<ScriptedEvent> events;
    };
    ScriptedEvents(platform::NullVideoControl& control, std::vector<Batch> batches)
        : control_(control), batches_(batches.begin(), batches.end()) {}

    // Hands out one event a call. The next batch is considered only when the current one is used
    // up, and false means there is nothing to do for now.
    bool DispatchNext(platform::Window* window) override {
        if (pending_.empty() && !batches_.empty() && control_.presents >= batches_.front().afterPresents) Release();
        if (pending_.empty()) return false;
        ScriptedEvent event = pending_.front();
        // Taken off the queue before it runs, so an event that leads to another poll is not handed
        // out twice.
        pending_.pop_front();
        event(window);
        return true;
    }
    // Releases the front batch whatever its number: a sleeping loop presents nothing, so a count
    // could never be reached. With the script used up it returns false instead of blocking.
    bool WaitAndDispatch(platform::Window* window) override {
        presentsAtWait.push_back(control_.presents);
        if (batches_.empty()) return false;
        Release();
        return DispatchNext(window);
    }
    std::vector<int> presentsAtWait;

private:
    // Needs a batch to be left; both callers check that first.
    void Release() {
        for (ScriptedEvent e : batches_.front().events) pending_.push_back(e);
        batches_.pop_front();
    }
    platform::NullVideoControl& control_;
    std::deque<Batch> batches_;
    std::deque<ScriptedEvent> pending_;
};

// Over a thousand million frames, a count no test reaches by polling.
constexpr int kOnWait = 1 << 30;

void Minimise(platform::Window*) { platform::SendActivate(false, true); }
// The window counts as active only if it exists and has the focus, but the cleared minimised flag
// alone is enough to wake the game.
void Restore(platform::Window* window) { platform::SendActivate(window && window->HasInputFocus(), false); }
void Close(platform::Window*) { WndProc(platform::Message::Close, 0); }

TEST_F(AppShellTest, MinimisedWindowRunsNoFramesAndCloseRunsOneMore) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    control->presents = 0;  // the frames of the loop only
    ScriptedEvents events(*control, {
                                        {3, {Minimise}},
                                        {kOnWait, {Restore}},
                                        {5, {Close}},
                                    });
    RunMessageLoop(events);
    EXPECT_EQ(events.presentsAtWait, std::vector<int>{3});  // slept while minimised, no frame
    EXPECT_EQ(control->presents, 6);                         // 3, then 2 after the restore, then 1 after the close
    EXPECT_EQ(g_AppActive, 0);
}

TEST_F(AppShellTest, StartUpAcquiresTheInputDevicesAndMinimisingReleasesThem) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    ASSERT_TRUE(g_pKeyboard && g_pMouse);
    platform::KeyboardState keys;
    // A successful read is the test's sign that the device is acquired.
    EXPECT_TRUE(g_pKeyboard->Read(keys));

    WndProc(platform::Message::Activate, platform::ActivateParam(false, true));
    EXPECT_FALSE(g_pKeyboard->Read(keys));
    WndProc(platform::Message::Activate, platform::ActivateParam(true, false));
    EXPECT_TRUE(g_pKeyboard->Read(keys));
}

TEST_F(AppShellTest, ActivationFollowsTheMinimisedFlag) {
    struct Case {
        bool active, minimised;
        int appActive;
    };
    // Only the second flag decides: a visible window without the focus keeps running (false, false
    // gives 1), and a minimised one stops even when called active (true, true gives 0).
    for (Case c : {Case{false, false, 1}, Case{false, true, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        WndProc(platform::Message::Activate, platform::ActivateParam(c.active, c.minimised));
        EXPECT_EQ(g_AppActive, c.appActive) << c.active << c.minimised;
    }
}

TEST_F(AppShellTest, DebugKeysToggleTimeOnlyWithDebugCheats) {
    // The Windows virtual-key codes of Pause, Home and Insert.
    const uint32_t pause = 0x13, home = 0x24, insert = 0x2D;
    for (uint32_t vk : {pause, home, insert}) WndProc(platform::Message::KeyDown, vk);
    EXPECT_EQ(g_GamePaused + g_SlowGameTime + g_SlowInterfaceTime, 0);
    g_DebugCheats = 1;
    for (uint32_t vk : {pause, home, insert}) WndProc(platform::Message::KeyDown, vk);
    EXPECT_EQ(g_GamePaused, 1);
    EXPECT_EQ(g_SlowGameTime, 1);
    EXPECT_EQ(g_SlowInterfaceTime, 1);
    WndProc(platform::Message::KeyDown, pause);
    EXPECT_EQ(g_GamePaused, 0);
}

TEST_F(AppShellTest, FrameDrawsTheFrameRateAndPresentsOnce) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    control->presents = 0;  // the frame tick's only
    FrameMove();
    EXPECT_EQ(control->presents, 1);
    ASSERT_EQ(control->texts.size(), 1u);
    EXPECT_EQ(control->texts[0].x, 5);
    EXPECT_EQ(control->texts[0].y, 5);
    EXPECT_EQ(control->texts[0].argb, 0xFFFF0000u);

    control->deviceState = platform::DeviceState::Lost;
    uint32_t timerBefore = g_Timer.now;
    // Time has to pass here, or an unchanged g_Timer.now would not prove that the timer was left
    // alone.
    now += 20;
    FrameMove();
    EXPECT_EQ(control->presents, 1);  // skipped: no timer update, no present
    EXPECT_EQ(g_Timer.now, timerBefore);
}

TEST_F(AppShellTest, ColourDepthSwitchRecreatesTheDeviceAndKeepsTheSettings) {
    WriteGameFiles("[CONFIG]\r\nFullScreen=1\r\nDepth=32\r\nVsync=0\r\n; player's note\r\nShowFPS=0\r\n");
    ASSERT_EQ(InitApp(), S_OK);
    int devices = control->devicesCreated;

    g_DepthToggle = 1;
    // The request is kept, not dropped: g_DepthToggle stays 1 through frames in play and is served
    // by the first frame after g_GameMode returns to 0.
    g_GameMode = 1;  // in play the request waits
    FrameMove();
    EXPECT_EQ(control->devicesCreated, devices);
    EXPECT_EQ(g_DepthToggle, 1);

    g_GameMode = 0;
    FrameMove();
    EXPECT_EQ(g_DepthToggle, 0);
    EXPECT_EQ(g_Depth, 16);
    EXPECT_EQ(control->devicesCreated, devices + 1);
    EXPECT_EQ(control->presentParams.backBufferFormat, platform::PixelFormat::R5G6B5);
    // Only the value of Depth changes; the player's comment, the order of the keys and the line
    // ends survive the rewrite.
    EXPECT_EQ(ReadText(root / "settings/Config.ini"),
              "[CONFIG]\r\nFullScreen=1\r\nDepth=16\r\nVsync=0\r\n; player's note\r\nShowFPS=0\r\n");

    // 16 and anything else switch to 32.
    g_DepthToggle = 1;
    FrameMove();
    EXPECT_EQ(g_Depth, 32);
}

TEST_F(AppShellTest, FailedColourDepthSwitchKeepsTheSettingsAndEndsWhenNoDeviceCanBeMade) {
    // Full screen, because in a window this request would be left waiting and the failing device
    // never tried.
    const std::string config = "[CONFIG]\r\nFullScreen=1\r\nDepth=32\r\nVsync=1\r\nShowFPS=0\r\n";
    WriteGameFiles(config);
    ASSERT_EQ(InitApp(), S_OK);
    control->presents = 0;  // the frame tick's only
    // The posted quit is shared by the whole process: cleared here so that only this frame can set
    // it, and again at the end so that no later test finds it.
    platform::ClearQuit();
    control->failCreateDevice = true;
    g_DepthToggle = 1;
    FrameMove();
    EXPECT_EQ(ReadText(root / "settings/Config.ini"), config);
    EXPECT_EQ(g_Depth, 32);
    EXPECT_TRUE(platform::QuitPosted());
    EXPECT_EQ(control->presents, 0);
    platform::ClearQuit();
}

TEST_F(AppShellTest, ColourDepthRequestInAWindowIsNotActedOn) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    int devices = control->devicesCreated;
    g_DepthToggle = 1;
    FrameMove();
    EXPECT_EQ(control->devicesCreated, devices);
    EXPECT_EQ(g_DepthToggle, 1);
    // SetUp does not reset this request, so left at 1 it would carry over into the next test.
    g_DepthToggle = 0;
}

// The options page's vsync box flips the depth and the vsync; the switch flips the depth back.
TEST_F(AppShellTest, VsyncRequestInAWindowIsActedOnAtOnceAndKept) {
    WriteGameFiles(kWindowedConfig);
    ASSERT_EQ(InitApp(), S_OK);
    int devices = control->devicesCreated;
    // Start-up read a depth of 32 and vsync 1. The page's flip to 16 is turned back to 32 by the
    // switch, so the file ends up differing only in Vsync.
    g_Depth = 16;
    g_VSync = 0;
    g_DepthToggle = 1;
    FrameMove();
    EXPECT_EQ(g_DepthToggle, 0);
    EXPECT_EQ(control->devicesCreated, devices + 1);
    EXPECT_EQ(g_Depth, 32);
    EXPECT_FALSE(control->presentParams.waitForRetrace);
    EXPECT_EQ(ReadText(root / "settings/Config.ini"),
              "[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=0\r\nShowFPS=1\r\nDebugCheats=0\r\n");
    EXPECT_FALSE(menu->buttons.empty()) << "the menu is built again";
}

TEST_F(AppShellTest, NormalShutDownOpensTheShortcutAndExitsZero) {
    WriteGameFiles(kWindowedConfig);
    // The player closes the window once the game runs: its input devices keep the window
    // system's queue from then on.
    bool closed = false;
    // WinMain returns only when the game ends, so the close request has to come from inside it.
    // Each reading of the clock checks for the keyboard, and the flag lets the request be posted
    // just once.
    platform::SetClock([&] {
        if (g_pKeyboard && !closed) {
            closed = true;
            platform::PostCloseRequest();
        }
        return now;
    }, [this](uint32_t ms) { slept += ms; now += ms; });
    EXPECT_EQ(WinMain(), 0);
    EXPECT_TRUE(closed);
    // Exactly one address, the URL of play.url; a failed start-up opens none.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/glintrock"});
    std::string log = ReadText(root / "settings/Quarrymoss.log");
    EXPECT_NE(log.find("pD3D -> Release\n\nFinished: "), std::string::npos);
}

}  // namespace
