// The OpenGL device leaves blending and the alpha test out where they cannot change a pixel; these
// scenes are drawn where leaving them out wrongly would show: soft vertex alpha, the glow blend, a
// picture's transparent surround, texels between transparent and opaque, and the order of draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace {

using namespace platform;

constexpr uint32_t kBackground = 0xFF204060u;
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kGrey = 0xFF808080u;

// A scene rectangle in screen pixels, drawn with texture coordinates (u0, v0) to (u1, v1).
struct Placement {
    float left, top, width, height;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The whole 800 x 600 scene.
constexpr Placement kWholeScene{0, 0, 800, 600};

class GLShadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        video = MakeOpenGLVideoSystem();
        if (!video->LoadLibrary()) GTEST_SKIP() << "no display: " << video->LastError();
        api = video->CreateApi();
        ASSERT_NE(api, nullptr) << video->LastError();
        window = video->CreateMainWindow("Glintrock", false, 800, 600);
        ASSERT_NE(window, nullptr) << video->LastError();
        PresentParams params;
        device = api->CreateDevice(*window, params);
        ASSERT_NE(device, nullptr) << video->LastError();
        device->InitScene(800, 600);
        sprites = device->CreateVertexBuffer(4 * sizeof(SpriteVertex), sizeof(SpriteVertex));
        ASSERT_NE(sprites, nullptr);
        device->Clear(kBackground);
    }

    void TearDown() override {
        sprites.reset();
        device.reset();
        window.reset();
        api.reset();
        video.reset();
    }

    // A side x side texture with the block of texels filled in at its top-left corner.
    std::unique_ptr<DeviceTexture> MakeTexture(int side, int w, int h, const std::vector<uint32_t>& texels) {
        auto texture = device->CreateTexture(side, side, PixelFormat::A8R8G8B8);
        EXPECT_NE(texture, nullptr);
        if (texture) texture->Fill(0, 0, w, h, texels.data(), w);
        return texture;
    }

    // Draws as the sprite renderer places quads: screen pixel (px, py) at scene (px - 400 - 0.5,
    // 300 - py + 0.5), corners top-left, top-right, bottom-right, bottom-left.
    void Draw(DeviceTexture& texture, const Placement& at, uint32_t colour = 0xFFFFFFFFu) {
        const float left = at.left - 400.5f, top = 300.5f - at.top;
        const float x[4] = {left, left + at.width, left + at.width, left};
        const float y[4] = {top, top, top - at.height, top - at.height};
        const float u[4] = {at.u0, at.u1, at.u1, at.u0}, v[4] = {at.v0, at.v0, at.v1, at.v1};
        SpriteVertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {x[i], y[i], 1.0f, colour, u[i], v[i]};
        device->SetTexture(&texture);
        device->DrawQuad(*sprites, quad);
    }

    void ReadBack() {
        device->EndScene();
        int width = 0, height = 0;
        ASSERT_TRUE(device->ReadBack(pixels, width, height));
        ASSERT_EQ(width, 800);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(WritePng(std::string(QM_TEST_OUTPUT) + "/gl-shading-" + name + ".png", pixels, width, height));
    }

    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * 800 + x]; }

    std::unique_ptr<VideoSystem> video;
    std::unique_ptr<GraphicsApi> api;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<VertexBuffer> sprites;
    std::vector<uint32_t> pixels;
};

// `source` over `below` in the normal blend with the source's alpha, per channel.
uint32_t Blended(uint32_t source, uint32_t below) {
    const uint32_t a = source >> 24;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = source >> shift & 0xFF, d = below >> shift & 0xFF;
        out |= (s * a + d * (255 - a) + 127) / 255 << shift;
    }
    return out;
}

// Equal within one level a channel (the rasteriser's rounding).
::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

TEST_F(GLShadingTest, AnOpaqueTextureStillBlendsUnderSoftVertexAlphaAndTheGlowBlend) {
    auto red = MakeTexture(2, 2, 2, {kRed, kRed, kRed, kRed});
    auto grey = MakeTexture(2, 2, 2, {kGrey, kGrey, kGrey, kGrey});
    device->BeginScene();
    Draw(*red, kWholeScene, 0x80FFFFFFu);
    device->SetBlend(BlendMode::Glow);
    Draw(*grey, {0, 0, 100, 100});
    device->SetBlend(BlendMode::Normal);
    ReadBack();
    const uint32_t softRed = Blended(0x80FF0000u, kBackground);
    EXPECT_TRUE(Near(Pixel(400, 300), softRed));
    // Glow: the source times what lies below, plus what lies below times the source's alpha.
    uint32_t glow = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t d = softRed >> shift & 0xFF;
        glow |= std::min(255u, (d * (0x80 + 0xFF) + 127) / 255) << shift;
    }
    EXPECT_TRUE(Near(Pixel(50, 50), glow));
}

TEST_F(GLShadingTest, APicturesTransparentSurroundStaysTransparentUnderAWholeSceneQuad) {
    // A 2 x 2 opaque picture in the corner of a 4 x 4 texture.
    auto picture = MakeTexture(4, 2, 2, {kRed, kGreen, kBlue, kGrey});
    device->BeginScene();
    Draw(*picture, kWholeScene);
    ReadBack();
    // Each texel covers 200 x 150 pixels: the picture top-left, the surround dropped by the alpha test.
    EXPECT_EQ(Pixel(0, 0), kRed);
    EXPECT_EQ(Pixel(399, 0), kGreen);
    EXPECT_EQ(Pixel(0, 299), kBlue);
    EXPECT_EQ(Pixel(399, 299), kGrey);
    for (auto [x, y] : {std::pair{400, 0}, {799, 599}, {0, 300}, {400, 300}, {799, 0}})
        EXPECT_EQ(Pixel(x, y), kBackground) << x << ", " << y;

    // The picture alone over the whole scene, to its very edges.
    device->Clear(kBackground);
    Draw(*picture, {0, 0, 800, 600, 0, 0, 0.5f, 0.5f});
    ReadBack();
    EXPECT_EQ(Pixel(0, 0), kRed);
    EXPECT_EQ(Pixel(799, 0), kGreen);
    EXPECT_EQ(Pixel(0, 599), kBlue);
    EXPECT_EQ(Pixel(799, 599), kGrey);
    EXPECT_EQ(Pixel(400, 300), kGrey);
}

TEST_F(GLShadingTest, TransparentTexelsAreDroppedAndSoftOnesBlend) {
    constexpr uint32_t kClear = 0x00FFFFFFu;
    auto holed = MakeTexture(2, 2, 2, {kRed, kClear, kGreen, kRed});
    // Opaque when made; one texel refilled soft afterwards.
    auto refilled = MakeTexture(2, 2, 2, {kBlue, kBlue, kBlue, kBlue});
    const uint32_t softGreen = 0x6000FF00u;
    refilled->Fill(1, 1, 1, 1, &softGreen, 1);
    device->BeginScene();
    Draw(*holed, {0, 0, 100, 100});
    Draw(*refilled, {200, 0, 800, 600});
    ReadBack();
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(60, 10), kBackground);
    EXPECT_EQ(Pixel(10, 60), kGreen);
    EXPECT_EQ(Pixel(210, 10), kBlue);
    EXPECT_TRUE(Near(Pixel(700, 400), Blended(softGreen, kBackground)));
}

TEST_F(GLShadingTest, DrawsKeepTheirOrderAcrossShadings) {
    auto red = MakeTexture(2, 2, 2, {kRed, kRed, kRed, kRed});
    auto holed = MakeTexture(2, 2, 2, {kGreen, 0, 0, kGreen});
    auto soft = MakeTexture(2, 2, 2, {0x80000000u | (kBlue & 0xFFFFFF), 0x80000000u | (kBlue & 0xFFFFFF),
                                      0x80000000u | (kBlue & 0xFFFFFF), 0x80000000u | (kBlue & 0xFFFFFF)});
    device->BeginScene();
    Draw(*red, kWholeScene);             // no blending, no alpha test
    Draw(*soft, {0, 0, 200, 200});       // blended
    Draw(*holed, {100, 100, 200, 200});  // the alpha test only
    Draw(*red, {250, 250, 50, 50});      // the alpha test only
    ReadBack();
    const uint32_t blueOverRed = Blended(0x800000FFu, kRed);
    EXPECT_TRUE(Near(Pixel(50, 50), blueOverRed));
    EXPECT_EQ(Pixel(150, 150), kGreen);  // over the blended quad
    EXPECT_EQ(Pixel(250, 150), kRed);    // dropped texels of the holed quad
    EXPECT_EQ(Pixel(150, 250), kRed);
    EXPECT_EQ(Pixel(225, 225), kGreen);
    EXPECT_EQ(Pixel(275, 275), kRed);    // the last quad over the holed one
    EXPECT_EQ(Pixel(700, 500), kRed);
}

}  // namespace
