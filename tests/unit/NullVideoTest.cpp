/*
 * Checks the null video system, which draws nothing but records what it is told, so that other
 * tests can look at it. The fixture builds the chain from system to API, window and device, all
 * tied to one shared control object. Information passes through that object both ways: the tests
 * read draws, texts and counters from it, and set switches or a device state in it that change how
 * later calls turn out.
 */
#include "platform/NullVideo.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

struct NullVideoTest : ::testing::Test {
    void SetUp() override {
        video = MakeNullVideoSystem(control);
        api = video->CreateApi();
        window = video->CreateMainWindow("Glintrock", false, 800, 600);
        device = api->CreateDevice(*window, PresentParams{});
    }

    // The control is shared with the video system, so it stays valid for both. Members are
    // destroyed in reverse order: the device goes before the window, the API and the system it
    // came from.
    std::shared_ptr<NullVideoControl> control = std::make_shared<NullVideoControl>();
    std::unique_ptr<VideoSystem> video;
    std::unique_ptr<GraphicsApi> api;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
};

TEST_F(NullVideoTest, RecordsEachQuadWithItsStateUntilTheNextScene) {
    // 96 bytes hold the four vertices of one quad at 24 bytes each.
    auto buffer = device->CreateVertexBuffer(96, 24);
    auto texture = device->CreateTexture(2, 2, PixelFormat::A8R8G8B8);
    const SpriteVertex quad[4] = {{1, 2, 1, 0xFF102030u, 0, 0}, {}, {}, {}};
    const ColorVertex plain[4] = {{5, 6, 1, 0x80FF0000u}, {}, {}, {}};

    device->BeginScene();
    device->SetTexture(texture.get());
    device->SetBlend(BlendMode::Glow);
    device->SetFilter(Filter::Bilinear);
    device->DrawQuad(*buffer, quad);
    device->SetBlend(BlendMode::Normal);
    // The texture is still set here, but vertices without texture coordinates must be recorded as
    // an untextured draw with a null texture. The text below goes to its own list and does not
    // count as a draw.
    device->DrawQuad(*buffer, plain);
    device->CreateSystemFont()->DrawText("59.94", 5, 5, 0xFFFF0000u);

    ASSERT_EQ(control->draws.size(), 2u);
    EXPECT_TRUE(control->draws[0].textured);
    EXPECT_EQ(control->draws[0].texture, texture.get());
    EXPECT_EQ(control->draws[0].blend, BlendMode::Glow);
    EXPECT_EQ(control->draws[0].filter, Filter::Bilinear);
    EXPECT_EQ(control->draws[0].vertices[0].color, 0xFF102030u);
    EXPECT_FALSE(control->draws[1].textured);
    EXPECT_EQ(control->draws[1].texture, nullptr);
    EXPECT_EQ(control->draws[1].blend, BlendMode::Normal);
    EXPECT_EQ(control->draws[1].vertices[0].x, 5.0f);
    EXPECT_EQ(control->texturedDraws, 1);
    EXPECT_EQ(control->untexturedDraws, 1);
    ASSERT_EQ(control->texts.size(), 1u);
    EXPECT_EQ(control->texts[0].text, "59.94");

    // A new scene empties both lists, so draws must be read before it starts, while beginScenes
    // keeps counting.
    device->BeginScene();
    EXPECT_TRUE(control->draws.empty());
    EXPECT_TRUE(control->texts.empty());
    EXPECT_EQ(control->beginScenes, 2);
}

TEST_F(NullVideoTest, ResetBringsANotResetDeviceBackUnlessToldToFail) {
    control->deviceState = DeviceState::NotReset;
    control->failReset = true;
    // A failed reset leaves the device state alone but still counts, which is why resetCalls is 2
    // at the end.
    EXPECT_FALSE(device->Reset(PresentParams{}));
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceState::NotReset);

    control->failReset = false;
    PresentParams params;
    params.waitForRetrace = true;
    EXPECT_TRUE(device->Reset(params));
    EXPECT_EQ(device->TestCooperativeLevel(), DeviceState::Ok);
    EXPECT_EQ(control->resetCalls, 2);
    EXPECT_TRUE(control->presentParams.waitForRetrace);
}

TEST_F(NullVideoTest, FailureSwitchesStopTheirStep) {
    // SetUp has already built the API, window and device, so the switches take effect on existing
    // objects, at the next call.
    control->failLoadLibrary = control->failCreateApi = control->failCreateWindow = true;
    control->failDesktopMode = control->failCreateDevice = control->failCreateVertexBuffer = true;
    DisplayMode mode;
    EXPECT_FALSE(video->LoadLibrary());
    EXPECT_EQ(video->CreateApi(), nullptr);
    EXPECT_EQ(video->CreateMainWindow("Glintrock", false, 800, 600), nullptr);
    EXPECT_FALSE(video->LastError().empty());
    EXPECT_FALSE(api->GetDesktopMode(mode));
    EXPECT_EQ(api->CreateDevice(*window, PresentParams{}), nullptr);
    EXPECT_EQ(device->CreateVertexBuffer(96, 24), nullptr);
}

}  // namespace
