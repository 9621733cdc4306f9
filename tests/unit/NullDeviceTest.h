// A base for tests that run the engine on the null video system: message boxes are recorded
// instead of shown, and whatever the test made of the window, the device and the log is released
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GraphicsDevice.h"
#include "engine/Log.h"
#include "platform/MessageBox.h"
#include "platform/NullVideo.h"

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetVideoSystem(platform::MakeNullVideoSystem(control));
        platform::SetMessageSink([this](const std::string& caption, const std::string& text) {
            boxes.emplace_back(caption, text);
        });
        g_FullScreen = 0;
    }
    void TearDown() override {
        g_GraphicsDevice.Cleanup();
        pD3D.reset();
        DestroyMainWindow();
        g_WindowClassName.clear();
        delete g_Log;
        g_Log = nullptr;
        platform::SetMessageSink({});
        platform::SetVideoSystem(platform::MakeNullVideoSystem());
        g_FullScreen = 0;
    }

    std::shared_ptr<platform::NullVideoControl> control = std::make_shared<platform::NullVideoControl>();
    std::vector<std::pair<std::string, std::string>> boxes;
};
