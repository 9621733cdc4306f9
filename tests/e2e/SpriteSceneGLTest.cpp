// A small sprite scene drawn by the engine's renderer on the OpenGL device under a real display:
// pictures loaded from files, drawn plain, scaled, rotated, mirrored, in corner colours, darkened
// and in the glow blend, then read back pixel by pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "engine/ResourceArchive.h"
#include "engine/SpriteRenderer.h"
#include "platform/Graphics.h"
#include "platform/MessageBox.h"
#include "RealDeviceTest.h"

namespace {

constexpr uint32_t kBackground = 0xFF204060u;

// An opaque picture whose texels all differ.
uint32_t Texel(int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 6) << 8 | 0x80u;
}

std::vector<uint32_t> Picture(int width, int height) {
    std::vector<uint32_t> argb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb.push_back(Texel(x, y));
    return argb;
}

int Channel(uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xFF); }

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

class SpriteSceneGLTest : public RealDeviceTest {
protected:
    void SetUp() override {
        RealDeviceTest::SetUp();
        if (!started) return;
        char pattern[] = "/tmp/qm-sprites-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        CloseArchives();
        StartDevice();
    }
    void TearDown() override {
        for (Texture* texture : {&pattern40, &wide, &even, &white, &cutout}) ReleaseTexture(*texture);
        g_Brightness = 100.0;
        RealDeviceTest::TearDown();
        if (previous.empty()) return;
        CloseArchives();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    void Load(Texture& texture, const std::string& name, const std::vector<uint32_t>& argb, int width, int height) {
        ASSERT_TRUE(platform::WritePng(folder + "/" + name, argb, width, height));
        ASSERT_EQ(renderer.LoadTexture(texture, name), S_OK);
    }

    uint32_t At(int x, int y) const { return screen[static_cast<size_t>(y) * 800 + x]; }

    std::string folder;
    std::filesystem::path previous;
    SpriteRenderer renderer;
    Texture pattern40, wide, even, white, cutout;
    std::vector<uint32_t> screen;
};

TEST_F(SpriteSceneGLTest, SpritesLandTexelForTexelWhereTheQuadSetUpPutsThem) {
    Load(pattern40, "pattern.png", Picture(40, 40), 40, 40);
    Load(wide, "wide.png", Picture(40, 20), 40, 20);
    Load(even, "even.png", Picture(34, 20), 34, 20);
    Load(white, "white.png", std::vector<uint32_t>(40 * 40, 0xFFFFFFFFu), 40, 40);
    std::vector<uint32_t> half(40 * 40, 0xFFFFFFFFu);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) half[static_cast<size_t>(y) * 40 + x] = 0x00FFFFFFu;
    Load(cutout, "cutout.png", half, 40, 40);

    renderer.BeginScene();
    renderer.Clear(kBackground);
    renderer.DrawSprite(pattern40, 0, 0);
    renderer.DrawSprite(pattern40, 760, 560);
    const Float2 twice{2.0f, 2.0f}, corner{0.0f, 0.0f};
    renderer.DrawSprite(pattern40, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, &twice, &corner);
    renderer.DrawSprite(wide, 300, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr,
                        std::numbers::pi_v<float> / 2);
    renderer.DrawSprite(even, 500, 100, true, true);
    const CornerColours corners{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    renderer.DrawSprite(white, 100, 300, false, false, 0, &corners, nullptr, nullptr, nullptr, 0.0f, true);
    renderer.SetBrightness(50.0);
    renderer.DrawSprite(white, 200, 300);
    renderer.SetBrightness(100.0);
    renderer.DrawSprite(cutout, 300, 300);
    // Glow over grey: target x (colour + alpha); a transparent texel leaves the target alone.
    renderer.DrawSprite(white, 400, 300, false, false, 0xFF808080u);
    pd3dDevice->SetBlend(platform::BlendMode::Glow);
    renderer.DrawSprite(cutout, 400, 300, false, false, 0x80FFFFFFu);
    pd3dDevice->SetBlend(platform::BlendMode::Normal);
    renderer.EndScene();

    int width = 0, height = 0;
    ASSERT_TRUE(pd3dDevice->ReadBack(screen, width, height));
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 600);
    platform::WritePng(std::string(QM_TEST_OUTPUT) + "/sprite_scene.png", screen, width, height);

    int wrong = 0;
    auto expect = [&](int x, int y, uint32_t argb, int tolerance = 0) {
        if (!Near(At(x, y), argb, tolerance) && ++wrong <= 10)
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << At(x, y) << ", not " << argb;
    };
    for (int j = 0; j < 40; ++j) {
        for (int i = 0; i < 40; ++i) {
            expect(i, j, Texel(i, j));                      // the screen's first rows and columns
            expect(760 + i, 560 + j, Texel(i, j));          // and its last
            expect(100 + 2 * i + 1, 100 + 2 * j, Texel(i, j));  // doubled about the top-left corner
        }
    }
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < 40; ++i) expect(310 + j, 129 - i, Texel(i, j));  // a quarter turn counter-clockwise
        for (int i = 0; i < 34; ++i) expect(483 + i, 90 + j, Texel(33 - i, j));  // mirrored about its centre
    }
    expect(299, 100, kBackground);
    expect(309, 129, kBackground);
    expect(330, 90, kBackground);

    EXPECT_GT(Channel(At(100, 300), 16), 220);  // the red corner
    EXPECT_LT(Channel(At(100, 300), 8), 30);
    EXPECT_GT(Channel(At(100, 339), 8), 0);
    EXPECT_GT(Channel(At(139, 339), 0), 220);  // the blue one
    expect(220, 320, 0xFF7F7F7Fu, 1);          // half brightness
    expect(305, 320, 0xFFFFFFFFu);             // alpha test: the transparent half shows the background
    expect(335, 320, kBackground);
    expect(405, 320, 0xFFC0C0C0u, 1);  // 128 x (1 + 0.5) = 192
    expect(435, 320, 0xFF808080u);
    EXPECT_EQ(wrong, 0);

    // The screen fade covers every pixel, the outermost rows and columns included: their centres lie
    // exactly on the quad's left and top edges, which belong to it.
    std::vector<uint32_t> before = screen;
    renderer.DrawRect(0x80000000u);
    ASSERT_TRUE(pd3dDevice->ReadBack(screen, width, height));
    int unchanged = 0;
    for (size_t i = 0; i < screen.size(); ++i) {
        uint32_t halved = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
            halved |= static_cast<uint32_t>(Channel(before[i], shift) * 127 / 255) << shift;
        if (!Near(screen[i], halved, 1) && ++unchanged <= 3)
            ADD_FAILURE() << "pixel (" << i % 800 << ", " << i / 800 << ") not darkened";
    }
    EXPECT_EQ(unchanged, 0);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
