// The OpenGL device on a real display, made as the game makes it, for tests of what it draws: the
// 800 x 600 scene cleared to kBackground, textures, quads placed as the sprite renderer places
// them, and the back buffer read back (and kept as a screenshot named after the test). Tests skip
// where no display can be had.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RealDeviceTest.h"
#include "engine/GraphicsDevice.h"
#include "platform/Graphics.h"

namespace gl_scene {

using namespace platform;

constexpr uint32_t kBackground = 0xFF204060u;

// A scene rectangle in screen pixels, drawn with texture coordinates (u0, v0) to (u1, v1).
struct Placement {
    float left, top, width, height;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The whole 800 x 600 scene.
constexpr Placement kWholeScene{0, 0, 800, 600};

class GLSceneTest : public RealDeviceTest {
protected:
    void SetUp() override {
        RealDeviceTest::SetUp();
        if (!started) return;
        StartDevice();
        device = pd3dDevice.get();
        ASSERT_NE(device, nullptr);
        ASSERT_NE(pSpriteVB, nullptr);
        device->Clear(kBackground);
    }

    // A side x side texture with the block of texels filled in at its top-left corner.
    std::unique_ptr<DeviceTexture> MakeTexture(int side, int w, int h, const std::vector<uint32_t>& texels,
                                               PixelFormat format = PixelFormat::A8R8G8B8) {
        auto texture = device->CreateTexture(side, side, format);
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
        device->DrawQuad(*pSpriteVB, quad);
    }

    void ReadBack() { pixels = ReadBackAs(::testing::UnitTest::GetInstance()->current_test_info()->name()); }

    // The back buffer's 800 x 600 pixels, kept as the screenshot "gl-<name>.png".
    std::vector<uint32_t> ReadBackAs(const std::string& name) {
        device->EndScene();
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
        EXPECT_TRUE(device->ReadBack(argb, width, height));
        EXPECT_EQ(width, 800);
        EXPECT_TRUE(WritePng(std::string(QM_TEST_OUTPUT) + "/gl-" + name + ".png", argb, width, height));
        return argb;
    }

    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * 800 + x]; }

    RenderDevice* device = nullptr;  // the engine's
    std::vector<uint32_t> pixels;
};

}  // namespace gl_scene
