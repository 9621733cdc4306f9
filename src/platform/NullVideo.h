// The null video system for tests: no window and no drawing, but every state the game sets is
// kept, every step can be made to fail, and what was drawn is recorded in a control record that
// the test holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// One quad handed to the null device, with the state it was drawn in. Untextured quads carry
// u = v = 0 in their vertices.
struct NullDraw {
    SpriteVertex vertices[4];
    bool textured = false;
    DeviceTexture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    Filter filter = Filter::Point;
};

struct NullText {
    std::string text;
    int x = 0;
    int y = 0;
    uint32_t argb = 0;
};

struct NullVideoControl {
    // Switches: set by the test before the step runs.
    bool failLoadLibrary = false;
    bool failCreateApi = false;
    bool failCreateWindow = false;
    bool failDesktopMode = false;
    bool failCreateDevice = false;
    bool failCreateVertexBuffer = false;
    bool failReset = false;                  // Reset answers false and the device stays NotReset
    DeviceState deviceState = DeviceState::Ok;  // what TestCooperativeLevel answers; Reset makes it Ok
    DisplayMode desktopMode{1024, 768, PixelFormat::X8R8G8B8};
    std::vector<DisplayMode> displayModes{{800, 600, PixelFormat::X8R8G8B8}, {800, 600, PixelFormat::R5G6B5}};

    // The window: flags the test sets, and what the program did with it.
    bool windowHasFocus = true;
    bool windowMinimised = false;
    int windowsCreated = 0;
    std::string windowTitle;
    bool windowFullScreen = false;
    int windowWidth = 0;
    int windowHeight = 0;
    int windowShows = 0;
    int iconWidth = 0;  // the icon the program set on the window, 0 x 0 for none
    int iconHeight = 0;

    // The device.
    int devicesCreated = 0;
    PresentParams presentParams;  // of the latest CreateDevice or Reset
    int resetCalls = 0;
    int sceneWidth = 0;  // of the latest InitScene
    int sceneHeight = 0;
    int initSceneCalls = 0;
    int beginScenes = 0;
    int endScenes = 0;
    int presents = 0;
    int clears = 0;
    uint32_t lastClearColor = 0;
    int texturedDraws = 0;
    int untexturedDraws = 0;
    int fontsCreated = 0;
    // The quads and texts of the current frame: emptied at each BeginScene.
    std::vector<NullDraw> draws;
    std::vector<NullText> texts;
};

// A texture of the null device; it keeps its texels (in its format's precision) for the tests.
class NullTexture : public DeviceTexture {
public:
    NullTexture(int width, int height, PixelFormat format);
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    void Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) override;
    uint32_t Texel(int x, int y) const { return texels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    PixelFormat format_;
    std::vector<uint32_t> texels_;
};

std::unique_ptr<VideoSystem> MakeNullVideoSystem(
    std::shared_ptr<NullVideoControl> control = std::make_shared<NullVideoControl>());

}  // namespace platform
