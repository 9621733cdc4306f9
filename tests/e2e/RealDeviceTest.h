// A base for tests that run the engine on the OpenGL device under a real display: the window and
// the device are made as the game makes them, message boxes are recorded instead of shown, and the
// device and the window are released afterwards. Tests skip where no display can be had.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "engine/ResourceArchive.h"
#include "platform/Graphics.h"
#include "platform/MessageBox.h"

class RealDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<platform::VideoSystem> video = platform::MakeOpenGLVideoSystem();
        if (!video->LoadLibrary()) GTEST_SKIP() << "no display: " << video->LastError();
        platform::SetVideoSystem(std::move(video));
        platform::SetMessageSink([this](const std::string&, const std::string& text) { messages.push_back(text); });
        started = true;
    }
    // Makes the window and the device; call from the test's SetUp once its files are in place.
    void StartDevice() {
        g_FullScreen = 0;
        ASSERT_TRUE(g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1));
        ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
    }
    void TearDown() override {
        if (!started) return;
        g_GraphicsDevice.Cleanup();
        pD3D.reset();
        DestroyMainWindow();
        platform::SetMessageSink({});
    }

    bool started = false;  // false when the test was skipped
    std::vector<std::string> messages;
};

// The same in the generated game folder (QM_GAME_DIR), its archives opened afresh, with the
// device started.
class GameFolderDeviceTest : public RealDeviceTest {
protected:
    void SetUp() override {
        RealDeviceTest::SetUp();
        if (!started) return;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(QM_GAME_DIR);
        CloseArchives();
        StartDevice();
    }
    void TearDown() override {
        RealDeviceTest::TearDown();
        if (previous.empty()) return;
        CloseArchives();
        std::filesystem::current_path(previous);
    }

    std::filesystem::path previous;
};
