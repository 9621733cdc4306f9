// The OpenGL device leaves blending and the alpha test out where they cannot change a pixel; these
// scenes are drawn where leaving them out wrongly would show: soft vertex alpha, the glow blend, a
// picture's transparent surround, texels between transparent and opaque (in the normal blend, with
// no alpha test, a texel of alpha 0 must leave the pixel exactly as it is), and the order of draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "GLSceneTest.h"

namespace {

using namespace gl_scene;

using GLShadingTest = GLSceneTest;

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kGrey = 0xFF808080u;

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
    Draw(*holed, {0, 100, 100, 100}, 0x80FFFFFFu);
    Draw(*refilled, {200, 0, 800, 600});
    ReadBack();
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(60, 10), kBackground);
    EXPECT_EQ(Pixel(60, 110), kBackground);  // under soft vertex alpha too
    EXPECT_TRUE(Near(Pixel(10, 110), Blended(0x80FF0000u, kBackground)));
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
    Draw(*red, kWholeScene);             // its texels as they are, no blending
    Draw(*soft, {0, 0, 200, 200});       // blended
    Draw(*holed, {100, 100, 200, 200});  // blended, its texels of alpha 0 leaving the pixels
    Draw(*red, {250, 250, 50, 50});      // blended (scaled: its texels may not be known opaque)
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
