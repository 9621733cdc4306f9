#include "app/LogoScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/Clock.h"
#include "platform/EventQueue.h"
#include "platform/Events.h"
#include "platform/Graphics.h"
#include "platform/InputScript.h"
#include "platform/SyntheticEvents.h"
#include "RendererTestBase.h"
#include "TempFolder.h"

namespace {

// The logo screens on the null device and a fixed clock in a scratch working folder. Each
// presented frame takes 10 ms; the test sees a frame when the sequence next reads the clock (or
// when Play has returned), so it keeps the alpha of every frame but one that is followed at once
// by another: the last fade-out frame, which the black frame follows.
class LogoScreensTest : public RendererTest {
protected:
    struct Frame {
        uint32_t time;  // when it was presented
        int alpha;      // of its first logo, -1 without one
    };

    void SetUp() override {
        RendererTest::SetUp();
        working = std::make_unique<WorkingFolder>(folder.Path());
        WritePicture("data/logos/a.dds", 64, 32);
        WritePicture("data/logos/b.dds", 16, 16);
        platform::SetClock([this] { return Observe(); },
                           [this](uint32_t ms) {
                               Observe();
                               now += ms;
                               slept += ms;
                           });
    }
    void TearDown() override {
        DispatchWaitingEvents(nullptr);  // nothing left for the next test
        Input::FreeDirectInput();
        platform::SetClock({}, {});
        working.reset();
        RendererTest::TearDown();
    }

    void WritePicture(const std::string& path, int width, int height) {
        std::string file = folder.Write(path, "");
        ASSERT_TRUE(platform::WritePng(file, std::vector<uint32_t>(width * height, 0xFFFFCC00u), width, height));
    }
    void WriteLogoIni(const std::string& text) { folder.Write("data/config/logo.ini", text); }

    uint32_t Observe() {
        if (control->presents != seenPresents) {
            seenPresents = control->presents;
            frames.push_back({now, Draws().empty() ? -1 : int(Draws()[0].vertices[0].color >> 24)});
            now += 10;
        }
        return now;
    }

    std::vector<int> Alphas() const {
        std::vector<int> alphas;
        for (const Frame& frame : frames) alphas.push_back(frame.alpha);
        return alphas;
    }

    // Hands every event waiting in the queue to the procedure, as the message loop would.
    static void DispatchWaitingEvents(platform::WindowProc proc) {
        platform::SetWindowProc(proc);
        while (platform::WindowSystemEvents().DispatchNext(nullptr)) {
        }
        platform::SetWindowProc(nullptr);
    }

    TempFolder folder;
    std::unique_ptr<WorkingFolder> working;
    uint32_t now = 0x10000;
    uint32_t slept = 0;
    int seenPresents = 0;
    std::vector<Frame> frames;
};

TEST_F(LogoScreensTest, WithoutLogosScreenZeroPassesAsThreeBlackFrames) {
    g_Brightness = 40;
    LogoScreens logos;
    logos.Load();
    logos.Play();
    EXPECT_EQ(g_Brightness, 100.0);
    EXPECT_EQ(slept, 1000u);
    EXPECT_EQ(control->presents, 3);
    EXPECT_EQ(control->lastClearColor, 0xFF000000u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LogoScreensTest, ALogoFadesInHoldsAndFadesOut) {
    WriteLogoIni("[COMMON]\r\ncentered=1\r\nLogoSpeedAppear=10\r\nLogoSpeedDisappear=10.0\r\n"
                 "[Logo_1]\r\npath=logos/a.dds\r\nposition_X=400\r\nposition_Y=300\r\nsleep_sec=1.5\r\n");
    LogoScreens logos;
    logos.Load();
    logos.Play();
    Observe();

    std::vector<int> alphas = Alphas();
    // Fade in: the fresh timer's first frame adds nothing, then 10 ms a frame add 8.5 each, up to
    // exactly 255.
    ASSERT_GE(alphas.size(), 33u);
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[1], 8);
    EXPECT_EQ(alphas[2], 16);
    EXPECT_EQ(alphas[30], 254);
    EXPECT_EQ(alphas[31], 255);
    // The hold, then the first fade-out frame after the long pause takes the capped 6 time units.
    EXPECT_GE(frames[32].time - frames[31].time, 1500u);
    EXPECT_EQ(alphas[32], 255 - 60);
    EXPECT_EQ(alphas[33], 186);
    EXPECT_EQ(alphas.back(), 0);  // the black frame
    EXPECT_EQ(control->presents, int(alphas.size()) + 1);  // the last fade-out frame was not seen
}

TEST_F(LogoScreensTest, SpeedsOfZeroOrLessShowAtOnceAndScreensWithoutLogosPassBlack) {
    WriteLogoIni("[COMMON]\r\nLogoSpeedAppear=-2\r\n"
                 "[Logo_1]\r\npath=logos/a.dds\r\nsleep_sec=0.2\r\n"
                 "[Logo_2]\r\npath=logos/b.dds\r\nsleep_sec=0.2\r\nscreen=2\r\n");
    LogoScreens logos;
    logos.Load();
    logos.Play();
    Observe();
    // Each screen: one frame at 255, one fade-out frame at 0 (unseen), one black frame; screen 1
    // has no logo and draws nothing in its three frames (one unseen).
    EXPECT_EQ(Alphas(), (std::vector<int>{255, 0, -1, -1, 255, 0}));
    EXPECT_EQ(control->presents, 9);
    EXPECT_EQ(slept, 500u + 3 * 500u + 2 * 200u);
}

TEST_F(LogoScreensTest, ReadingStopsAtAPictureThatCannotBeLoadedAndSkipsScreensOutOfRange) {
    WriteLogoIni("[COMMON]\r\ncentered=1\r\n"
                 "[Logo_1]\r\npath=logos/a.dds\r\nposition_X=100\r\nposition_Y=50\r\n"
                 "[Logo_2]\r\npath=logos/b.dds\r\nscreen=30\r\n"
                 "[Logo_3]\r\npath=logos/b.dds\r\nscreen=-1\r\n"
                 "[Logo_4]\r\npath=logos\\b.dds\r\nscreen=1\r\n"
                 "[Logo_5]\r\npath=logos/missing.dds\r\nscreen=3\r\n"
                 "[Logo_6]\r\npath=logos/a.dds\r\nscreen=2\r\n");
    LogoScreens logos;
    logos.Load();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Can't load - data\\logos\\missing.dds");

    EXPECT_TRUE(logos.RenderScreen(0, 128.9));
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_FLOAT_EQ(ScreenX(Draws()[0].vertices[0]), 100 - 32);  // centred on its position
    EXPECT_FLOAT_EQ(ScreenY(Draws()[0].vertices[0]), 50 - 16);
    EXPECT_EQ(Draws()[0].vertices[0].color, 0x80FFFFFFu);
    EXPECT_TRUE(logos.RenderScreen(1, 255));
    for (int screen : {2, 3, 30, -1}) EXPECT_FALSE(logos.RenderScreen(screen, 255)) << screen;
}

TEST_F(LogoScreensTest, HoldTimesComeFromTheFirstLogoOfAScreenWithinTenMinutes) {
    WriteLogoIni("[Logo_1]\r\npath=logos/a.dds\r\nscreen=1\r\nsleep_sec=1.9999\r\n"
                 "[Logo_2]\r\npath=logos/a.dds\r\nsleep_sec=1.5\r\n"
                 "[Logo_3]\r\npath=logos/a.dds\r\nscreen=2\r\nsleep_sec=-3\r\n"
                 "[Logo_4]\r\npath=logos/a.dds\r\nscreen=3\r\nsleep_sec=1e9\r\n"
                 "[Logo_5]\r\npath=logos/a.dds\r\nsleep_sec=3\r\n"
                 "[Logo_6]\r\npath=logos/a.dds\r\nscreen=4\r\nsleep_sec=soon\r\n");
    LogoScreens logos;
    logos.Load();
    for (auto [screen, ms] : {std::pair{0, 1500}, {1, 1999}, {2, 0}, {3, 600000}, {4, 0}, {9, 0}})
        EXPECT_EQ(logos.GetHoldTime(screen), ms) << screen;
}

TEST_F(LogoScreensTest, AKeyHeldDownSkipsEveryScreenAndDropsTheWaitingInput) {
    WriteLogoIni("[COMMON]\r\nLogoSpeedAppear=10\r\nLogoSpeedDisappear=10\r\n"
                 "[Logo_1]\r\npath=logos/a.dds\r\nsleep_sec=5\r\n"
                 "[Logo_2]\r\npath=logos/b.dds\r\nsleep_sec=5\r\nscreen=1\r\n");
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);
    Input::AcquireDevices(g_hWnd, true);
    auto held = std::make_shared<platform::InputScript>();
    held->keyboard.keys[0x39] = 0x80;  // Space
    platform::SetInputScript(held);
    // What the key press left waiting for the message loop.
    platform::PostKey("Space", true);
    platform::PostText(' ');

    LogoScreens logos;
    logos.Load();
    logos.Play();
    // Per screen: its pause, one fade-in frame and the black frame.
    EXPECT_EQ(control->presents, 4);
    EXPECT_EQ(slept, 500u + 2 * 500u);
    platform::SetInputScript(nullptr);
    static int messages;
    messages = 0;
    DispatchWaitingEvents([](platform::Message, uint32_t) { ++messages; });
    EXPECT_EQ(messages, 0) << "the key that skipped reached the window procedure";
}

TEST_F(LogoScreensTest, ACloseRequestEndsTheSequenceAndStaysForTheMessageLoop) {
    WriteLogoIni("[Logo_1]\r\npath=logos/a.dds\r\nsleep_sec=5\r\n");
    ASSERT_EQ(Input::InitDirectInput(g_hWnd), S_OK);  // the window system's queue with it
    platform::PostCloseRequest();
    LogoScreens logos;
    logos.Load();
    logos.Play();
    EXPECT_EQ(control->presents, 0);
    EXPECT_EQ(slept, 10u);
    EXPECT_TRUE(platform::CloseRequested());
}

}  // namespace
