// Block-compressed textures kept in their blocks on the OpenGL device draw the pixels of the same
// blocks decoded by the game's own decoder, point-sampled and bilinear, within the device's rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "GLSceneTest.h"
#include "platform/Image.h"

namespace {

using namespace gl_scene;

using GLBlockTextureTest = GLSceneTest;

constexpr int kSide = 64;

// A side x side picture of random blocks of the format: every colour mode, alpha mode and index.
Image RandomBlocks(PixelFormat format, unsigned seed) {
    Image image;
    image.width = image.height = kSide;
    image.format = format;
    image.blocks.resize(static_cast<size_t>(kSide / 4) * (kSide / 4) * DxtBlockBytes(format));
    std::mt19937 random(seed);
    for (uint8_t& byte : image.blocks) byte = static_cast<uint8_t>(random());
    return image;
}

TEST_F(GLBlockTextureTest, BlocksDrawThePixelsOfTheirDecodedTexels) {
    int kept = 0;
    for (PixelFormat format : {PixelFormat::DXT1, PixelFormat::DXT3, PixelFormat::DXT5}) {
        SCOPED_TRACE(static_cast<int>(format));
        Image image = RandomBlocks(format, static_cast<unsigned>(format));
        auto blocks = device->CreateBlockTexture(kSide, kSide, format);
        if (!blocks) continue;  // this format is decoded at load
        ++kept;
        blocks->FillBlocks(0, 0, kSide / 4, kSide / 4, image.blocks.data());
        ASSERT_TRUE(DecodeKeptBlocks(image));
        auto decoded = MakeTexture(kSide, kSide, kSide, image.argb, format);

        // Side by side at one texel a pixel, then enlarged half as much again and filtered.
        device->Clear(kBackground);
        device->BeginScene();
        Draw(*blocks, {0, 0, kSide, kSide});
        Draw(*decoded, {100, 0, kSide, kSide});
        device->SetFilter(Filter::Bilinear);
        Draw(*blocks, {0, 100, kSide * 1.5f, kSide * 1.5f});
        Draw(*decoded, {200, 100, kSide * 1.5f, kSide * 1.5f});
        device->SetFilter(Filter::Point);
        ReadBack();
        // The device blends a block's two colours and alphas with its own rounding: a level or two
        // off the decoder's in places, as graphics cards differ from one another.
        int furthest = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 100; ++x) {
                const uint32_t kept = Pixel(x, y), reference = Pixel(x + (y < 100 ? 100 : 200), y);
                for (int shift = 0; shift < 24; shift += 8)
                    furthest = std::max(furthest, std::abs(static_cast<int>(kept >> shift & 0xFF) -
                                                           static_cast<int>(reference >> shift & 0xFF)));
            }
        EXPECT_LE(furthest, 2);
    }
    // The device keeps at least DXT5, the format of the soft-edged pictures, in its blocks.
    EXPECT_GE(kept, 1);
}

TEST_F(GLBlockTextureTest, TheRestOfABlockTextureIsTransparentAndFillsOutsideAreCut) {
    auto texture = device->CreateBlockTexture(16, 16, PixelFormat::DXT5);
    ASSERT_NE(texture, nullptr);
    // One opaque white block (alpha 255 at both ends, every index 0), filled at the last block
    // of the top row with three more that fall outside and are cut.
    std::vector<uint8_t> white{255, 255, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    std::vector<uint8_t> row;
    for (int i = 0; i < 4; ++i) row.insert(row.end(), white.begin(), white.end());
    texture->FillBlocks(12, 0, 4, 1, row.data());
    device->BeginScene();
    Draw(*texture, {0, 0, 16, 16});
    ReadBack();
    EXPECT_EQ(Pixel(12, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(15, 3), 0xFFFFFFFFu);
    for (auto [x, y] : {std::pair{0, 0}, {11, 3}, {12, 4}, {15, 15}}) EXPECT_EQ(Pixel(x, y), kBackground) << x << ", " << y;
}

}  // namespace
