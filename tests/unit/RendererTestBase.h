// A base for tests of the texture loader and the renderers: the null device started for an
// 800 x 600 window, the renderers' process-wide state reset around each test, and helpers that
// read the recorded quads back in screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/ResourceLoader.h"
#include "engine/SpriteRenderer.h"
#include "engine/Timer.h"
#include "NullDeviceTest.h"

class RendererTest : public NullDeviceTest {
protected:
    void SetUp() override {
        NullDeviceTest::SetUp();
        ASSERT_TRUE(g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1));
        ASSERT_EQ(g_GraphicsDevice.InitD3D(800, 600, 32, 1), S_OK);
        ResetRendererState();
    }
    void TearDown() override {
        ResetRendererState();
        NullDeviceTest::TearDown();
    }

    static void ResetRendererState() {
        g_Brightness = 100.0;
        g_ShakeActive = 0;
        g_ShakeChannel = 0;
        g_Renderer.ResetShakes();
        g_FrameTime = 0.0;
    }

    // A texture record for a width x height picture on the side x side texture it would load to.
    static Texture MakeTexture(int width, int height, int side) {
        Texture texture;
        texture.texture = TextureHandle::Adopt(pd3dDevice->CreateTexture(side, side, platform::PixelFormat::A8R8G8B8));
        texture.width = width;
        texture.height = height;
        texture.uExtent = static_cast<float>(static_cast<double>(width) / side);
        texture.vExtent = static_cast<float>(static_cast<double>(height) / side);
        texture.rect = Rect{0, 0, width, height};
        return texture;
    }

    // A strip of `tiles` W x W tiles.
    static TextureStrip MakeStrip(int side, int tiles) {
        TextureStrip strip;
        for (int i = 0; i < tiles; ++i)
            strip.tiles.push_back(TextureHandle::Adopt(pd3dDevice->CreateTexture(side, side, platform::PixelFormat::A8R8G8B8)));
        strip.tileWidth = strip.tileHeight = side;
        return strip;
    }

    std::vector<platform::NullDraw>& Draws() { return control->draws; }

    // Screen position of a recorded vertex.
    static float ScreenX(const platform::SpriteVertex& v) { return v.x + 400.5f; }
    static float ScreenY(const platform::SpriteVertex& v) { return 300.5f - v.y; }
};
