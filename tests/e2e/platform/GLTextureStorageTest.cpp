// OpenGL holds only the picture filled into a texture's top left corner; drawn, such a texture must
// give the pixels of one that holds its whole square. Each case draws the same quads with a texture
// filled at the corner and with one filled whole (the picture and transparent black around it),
// in texels and in DXT5 blocks, and says whether the quad may be drawn from the picture alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../GLSceneTest.h"
#include "platform/GLTexture.h"
#include "platform/Image.h"

namespace {

using namespace gl_scene;

constexpr int kSide = 64;
constexpr int kWidth = 40, kHeight = 24;  // the picture; whole blocks, so both kinds share it
constexpr float kU = static_cast<float>(kWidth) / kSide, kV = static_cast<float>(kHeight) / kSide;

// Texels of every kind of alpha, the colour changing from texel to texel.
std::vector<uint32_t> PictureTexels() {
    std::vector<uint32_t> texels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t alphas[4] = {0xFF, 0, 0x80, 0xFF};
            texels[static_cast<size_t>(y) * kWidth + x] = alphas[(x / 3 + y) % 4] << 24 |
                                                         static_cast<uint32_t>(x * 6) << 16 |
                                                         static_cast<uint32_t>(y * 10) << 8 | 0x40;
        }
    return texels;
}

// DXT5 blocks of varied alphas and colours (any 16 bytes make a block), in rows of `across`,
// the picture's at the top left and transparent black (all bytes 0) around it.
std::vector<uint8_t> PictureBlocks(int across, int down) {
    const size_t bytes = DxtBlockBytes(PixelFormat::DXT5);
    std::vector<uint8_t> blocks(static_cast<size_t>(across) * down * bytes, 0);
    uint32_t seed = 12345;
    for (int row = 0; row < kHeight / 4; ++row)
        for (int column = 0; column < kWidth / 4; ++column)
            for (size_t i = 0; i < bytes; ++i) {
                seed = seed * 1103515245u + 12345u;
                blocks[(static_cast<size_t>(row) * across + column) * bytes + i] = static_cast<uint8_t>(seed >> 16);
            }
    return blocks;
}

struct StorageCase {
    const char* name;
    Placement at;
    Filter filter;
    bool pictureOnly;  // drawn from the picture's texels alone
};

const StorageCase kCases[] = {
    {"at-one-texel-a-pixel", {10, 10, kWidth, kHeight, 0, 0, kU, kV}, Filter::Point, true},
    {"mirrored", {100, 10, kWidth, kHeight, kU, 0, 0, kV}, Filter::Point, true},
    {"a-part", {200, 10, 20, 10, 5.0f / kSide, 7.0f / kSide, 25.0f / kSide, 17.0f / kSide}, Filter::Point, true},
    {"filtered", {300, 10, 2 * kWidth, 2 * kHeight, 0, 0, kU, kV}, Filter::Bilinear, false},
    {"scaled", {10, 100, 2 * kWidth, 2 * kHeight, 0, 0, kU, kV}, Filter::Point, false},
    {"between-pixels", {150.5f, 100.5f, kWidth, kHeight, 0, 0, kU, kV}, Filter::Point, false},
    {"the-whole-square", {250, 100, kSide, kSide, 0, 0, 1, 1}, Filter::Point, false},
    {"repeated", {350, 100, 2 * kSide, kSide, -0.5f, 0, 1.5f, 1}, Filter::Point, false},
};

class GLTextureStorageTest : public GLSceneTest {
protected:
    // A square holding the picture only (filled at the corner) or the whole square.
    std::unique_ptr<DeviceTexture> Make(bool blocks, bool whole) {
        if (blocks) {
            auto texture = device->CreateBlockTexture(kSide, kSide, PixelFormat::DXT5);
            if (!texture) return nullptr;
            const int across = whole ? kSide / 4 : kWidth / 4, down = whole ? kSide / 4 : kHeight / 4;
            texture->FillBlocks(0, 0, across, down, PictureBlocks(across, down).data());
            return texture;
        }
        auto texture = device->CreateTexture(kSide, kSide, PixelFormat::A8R8G8B8);
        if (!texture) return nullptr;
        std::vector<uint32_t> texels = PictureTexels();
        if (whole) {
            std::vector<uint32_t> square(static_cast<size_t>(kSide) * kSide, 0);
            for (int y = 0; y < kHeight; ++y)
                std::copy_n(texels.begin() + y * kWidth, kWidth, square.begin() + y * kSide);
            texels = std::move(square);
        }
        texture->Fill(0, 0, whole ? kSide : kWidth, whole ? kSide : kHeight, texels.data(),
                      whole ? kSide : kWidth);
        return texture;
    }

    // The quad at one texel a pixel first (still waiting in the batch when the case's quad comes),
    // then the case's quad.
    std::vector<uint32_t> Drawn(DeviceTexture& texture, const StorageCase& c, const std::string& name) {
        device->Clear(kBackground);
        device->SetFilter(Filter::Point);
        Draw(texture, {500, 300, kWidth, kHeight, 0, 0, kU, kV});
        device->SetFilter(c.filter);
        Draw(texture, c.at);
        device->SetFilter(Filter::Point);
        return ReadBackAs("storage-" + name);
    }

    static const GLTexture& Ours(const DeviceTexture& texture) { return dynamic_cast<const GLTexture&>(texture); }
};

TEST_F(GLTextureStorageTest, APictureInTheCornerDrawsAsTheWholeSquare) {
    for (bool blocks : {false, true}) {
        for (const StorageCase& c : kCases) {
            const std::string name = std::string(blocks ? "blocks-" : "texels-") + c.name;
            SCOPED_TRACE(name);
            auto held = Make(blocks, false), whole = Make(blocks, true);
            ASSERT_NE(held, nullptr);
            ASSERT_NE(whole, nullptr);
            EXPECT_EQ(Ours(*held).HeldWidth(), kWidth);
            EXPECT_EQ(Ours(*held).HeldHeight(), kHeight);
            const std::vector<uint32_t> fromHeld = Drawn(*held, c, name + "-held");
            const std::vector<uint32_t> fromWhole = Drawn(*whole, c, name + "-whole");
            int differing = 0, shown = 0;
            for (size_t i = 0; i < fromHeld.size(); ++i) {
                differing += fromHeld[i] != fromWhole[i];
                shown += fromWhole[i] != kBackground;
            }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(shown, 2 * kWidth * kHeight / 3);
            EXPECT_EQ(Ours(*held).HeldWidth(), c.pictureOnly ? kWidth : kSide);
            EXPECT_EQ(Ours(*held).HeldHeight(), c.pictureOnly ? kHeight : kSide);
        }
    }
}

// A second picture filled in past the first makes OpenGL hold the whole square, the first kept.
TEST_F(GLTextureStorageTest, APictureFilledInPastTheFirstKeepsTheFirst) {
    const std::vector<uint32_t> first = PictureTexels(), second(8 * 8, 0xFF30C060u);
    auto texture = device->CreateTexture(kSide, kSide, PixelFormat::A8R8G8B8);
    ASSERT_NE(texture, nullptr);
    texture->Fill(0, 0, kWidth, kHeight, first.data(), kWidth);
    texture->Fill(50, 40, 8, 8, second.data(), 8);
    EXPECT_EQ(Ours(*texture).HeldWidth(), kSide);
    device->Clear(kBackground);
    Draw(*texture, {10, 10, kSide, kSide});
    ReadBack();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint32_t texel = 0;
            if (x < kWidth && y < kHeight) texel = first[static_cast<size_t>(y) * kWidth + x];
            if (x >= 50 && x < 58 && y >= 40 && y < 48) texel = second[0];
            const uint32_t alpha = texel >> 24;
            if (alpha != 0 && alpha != 0xFF) continue;  // blended: the shading tests cover it
            ASSERT_EQ(Pixel(10 + x, 10 + y), alpha == 0 ? kBackground : texel) << x << ", " << y;
        }
}

}  // namespace
