/*
 * Drives the global graphics device through start, restart, cleanup, failing steps, device loss
 * and display mode queries on a video system that draws nothing. Each test sets the state it needs
 * through `control` or a global, calls the device, then reads back return codes, the recorded
 * parameters and counters, the message boxes and the log file. The fixture puts the log and the
 * main window in place before the test body runs. Because the log only grows during a test, later
 * checks remember its length first and look at what came after.
 */
#include "engine/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/MessageBox.h"
#include "NullDeviceTest.h"

namespace {

namespace fs = std::filesystem;

// Part of the compared log text, so its length and line end must match the logged headings
// exactly.
constexpr const char* kRule = "-----------------------------------------------\n";

// Runs the device layer on the null video system with a log in a temporary folder, and records
// the message boxes.
class GraphicsDeviceTest : public NullDeviceTest {
protected:
    // The log is made before the window. A failed assertion here keeps the test body from running,
    // while TearDown still runs.
    void SetUp() override {
        NullDeviceTest::SetUp();
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/qm-device-XXXXXX";
        folder = mkdtemp(pattern);
        g_Log = new Log(folder + "/test.log");
        ASSERT_TRUE(g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1));
    }
    void TearDown() override {
        // The base class is taken down first, while the folder with the log still exists.
        NullDeviceTest::TearDown();
        fs::remove_all(folder);
    }

    // The log written so far, without its "Started:" line.
    std::string LogBody() {
        // The file is opened anew on each call, so only text that has already reached the disk is
        // seen. Everything up to the first blank line is cut off; without a blank line the whole
        // text is returned.
        std::ifstream in(folder + "/test.log", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        size_t start = text.find("\n\n");
        return start == std::string::npos ? text : text.substr(start + 2);
    }

    std::string folder;
};

std::string Header(const char* title) { return std::string("\n") + kRule + title + "\n" + kRule; }

TEST_F(GraphicsDeviceTest, WindowedStartLogsEveryStep) {
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    // Only the start of the log is compared, because the capability lines that follow are not
    // fixed here. The closing steps are searched for separately.
    std::string expected = Header("InitD3D") +
                           "DirectX 8 or better installed\n\n"
                           "InitD3D -> Direct3DCreate8   OK\n"
                           "InitD3D -> Windowed = TRUE\n"
                           "InitD3D -> BackBufferFormat =  22\n"
                           "InitD3D -> pD3D-> CreateDevice   OK\n\n"
                           "Device capabilities:\n";
    EXPECT_EQ(LogBody().substr(0, expected.size()), expected);
    EXPECT_NE(LogBody().find("InitD3D -> InitScene   OK\nInitD3D -> CreateVB   OK\n"
                             "InitD3D -> CreateSystemFont   OK\n\n"),
              std::string::npos);
    EXPECT_TRUE(control->presentParams.windowed);
    EXPECT_TRUE(control->presentParams.waitForRetrace);
    EXPECT_EQ(control->sceneWidth, 800);
    EXPECT_EQ(control->sceneHeight, 600);
    EXPECT_TRUE(pSpriteVB && pViewportVB && pSystemFont);
    EXPECT_EQ(pSpriteVB->Size(), 96);
    EXPECT_EQ(pViewportVB->Size(), 64);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GraphicsDeviceTest, FullScreenPicksTheBackBufferFormatOfTheDepth) {
    // Must be set before InitD3D, which chooses between windowed and full screen.
    g_FullScreen = 1;
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    struct Case {
        int depth, vsync;
        int format;
        bool retrace;
    };
    // Depth 16 gives format 23 and depth 32 gives 22. Vertical sync is off for 0 and on for both 1
    // and 3, so the value is not compared with 1 alone.
    for (Case c : {Case{16, 1, 23, true}, Case{32, 0, 22, false}, Case{32, 3, 22, true}}) {
        ASSERT_EQ(g_GraphicsDevice.ReInitD3D(800, 600, c.depth, c.vsync), S_OK) << c.depth;
        EXPECT_EQ(static_cast<int>(control->presentParams.backBufferFormat), c.format);
        EXPECT_EQ(control->presentParams.waitForRetrace, c.retrace);
        EXPECT_FALSE(control->presentParams.windowed);
        EXPECT_EQ(control->presentParams.backBufferWidth, 800);
        EXPECT_EQ(g_DeviceDepth, c.depth);
    }
    // Without a format no full-screen device is made.
    EXPECT_EQ(g_GraphicsDevice.ReInitD3D(800, 600, 3, 1), E_FAIL);
    // The two messages stand directly after one another: with format 0 no line about a created
    // device comes between them.
    EXPECT_NE(LogBody().find("ReInitD3D -> BackBufferFormat =  0\n\nReInitD3D -> ERROR_NOD3DDEVICE\n"),
              std::string::npos);
}

TEST_F(GraphicsDeviceTest, ReInitAndCleanupLogs) {
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    // The length before the restart marks where the text to compare begins.
    size_t before = LogBody().size();
    ASSERT_EQ(g_GraphicsDevice.ReInitD3D(800, 600, 16, 1), S_OK);
    // A restart cleans up first, releasing the font and the buffers before the device and the
    // device before the graphics object. Depth 16 is asked for, yet the format stays 22: in a
    // window the depth does not choose it.
    std::string expected = Header("Cleanup") +
                           "pSystemFont -> Release\npSpriteVB -> Release\npViewportVB -> Release\n"
                           "pd3dDevice -> Release\npD3D -> Release\n" +
                           Header("ReInitD3D") +
                           "\nReInitD3D -> Direct3DCreate8   OK\n"
                           "ReInitD3D -> Windowed = TRUE\n"
                           "ReInitD3D -> BackBufferFormat =  22\n"
                           "ReInitD3D -> pD3D-> CreateDevice   OK\n\n"
                           "ReInitD3D -> InitScene   OK\n"
                           "ReInitD3D -> CreateVB   OK\n"
                           "ReInitD3D -> CreateSystemFont   OK\n\n";
    // The whole remainder must match, so a restart may not log the capabilities again.
    EXPECT_EQ(LogBody().substr(before), expected);

    g_GraphicsDevice.Cleanup();
    size_t afterCleanup = LogBody().size();
    g_GraphicsDevice.Cleanup();  // no device: nothing more
    EXPECT_EQ(LogBody().size(), afterCleanup);
}

TEST_F(GraphicsDeviceTest, EachFailingStepLogsShowsAndFails) {
    // Each case names its switch by a pointer to member, so one loop can turn on a different
    // failure each time.
    struct Case {
        bool platform::NullVideoControl::*fail;
        const char* logLine;
        const char* box;  // null: no box
    };
    const Case cases[] = {
        {&platform::NullVideoControl::failLoadLibrary, "InitD3D -> ERROR_NODIRECTX8\n", "ERROR_NODIRECTX8\n"},
        {&platform::NullVideoControl::failCreateApi, "InitD3D -> ERROR_NODIRECT3D\n", "ERROR_NODIRECT3D"},
        {&platform::NullVideoControl::failDesktopMode, "InitD3D -> ERROR_DISPLAYMODE", nullptr},
        {&platform::NullVideoControl::failCreateDevice, "InitD3D -> ERROR_NOD3DDEVICE\n", "ERROR_NOD3DDEVICE"},
        {&platform::NullVideoControl::failCreateVertexBuffer, "InitD3D -> ERROR_CANTCREATEVB\n",
         "ERROR_CANTCREATEVB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        boxes.clear();
        *control = platform::NullVideoControl{};
        (*control).*c.fail = true;
        // All cases write to the same log, so the search starts here and cannot find a line left
        // by an earlier case.
        size_t before = LogBody().size();
        EXPECT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), E_FAIL);
        EXPECT_NE(LogBody().find(c.logLine, before), std::string::npos);
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].first, "Glintrock");
            // rfind with position 0 tests only whether the text starts with the code; more text
            // may follow it.
            EXPECT_EQ(boxes[0].second.rfind(c.box, 0), 0u) << boxes[0].second;
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        // Whatever is left cannot draw: every frame is skipped.
        EXPECT_EQ(g_GraphicsDevice.TestDevice(), 1);
        // A late failure, such as the vertex buffer, comes after the device was made, so the
        // remains are released before the next case starts.
        g_GraphicsDevice.Cleanup();
    }
}

TEST_F(GraphicsDeviceTest, LostDeviceSkipsFramesUntilItIsReset) {
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    EXPECT_EQ(g_GraphicsDevice.TestDevice(), 0);

    // While the device is lost a reset is not even tried; the frame is only skipped.
    control->deviceState = platform::DeviceState::Lost;
    EXPECT_EQ(g_GraphicsDevice.TestDevice(), 1);
    EXPECT_EQ(control->resetCalls, 0);

    // InitD3D has already raised these counters, so the checks below count from here.
    int scenes = control->initSceneCalls, fonts = control->fontsCreated;
    // Now one reset is due, and with it the scene state and the font are set up again. The test
    // does not put the state back itself, so the final 0 shows that the reset did.
    control->deviceState = platform::DeviceState::NotReset;
    EXPECT_EQ(g_GraphicsDevice.TestDevice(), 1);  // the reset frame is skipped too
    EXPECT_EQ(control->resetCalls, 1);
    EXPECT_EQ(control->initSceneCalls, scenes + 1);
    EXPECT_EQ(control->fontsCreated, fonts + 1);
    EXPECT_EQ(g_GraphicsDevice.TestDevice(), 0);
}

TEST_F(GraphicsDeviceTest, DisplayModesComeFromTheGraphicsObject) {
    EXPECT_FALSE(g_GraphicsDevice.IsDisplayModeSupported(800, 600, platform::PixelFormat::R5G6B5));  // none yet
    ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    EXPECT_TRUE(g_GraphicsDevice.IsDisplayModeSupported(800, 600, platform::PixelFormat::R5G6B5));
    EXPECT_TRUE(g_GraphicsDevice.IsDisplayModeSupported(800, 600, platform::PixelFormat::X8R8G8B8));
    // The list is read at each query, without another InitD3D. The size still matches, but the
    // format does not, and both must.
    control->displayModes = {{800, 600, platform::PixelFormat::X8R8G8B8}};
    EXPECT_FALSE(g_GraphicsDevice.IsDisplayModeSupported(800, 600, platform::PixelFormat::R5G6B5));
}

}  // namespace
