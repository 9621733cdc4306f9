/*
 * Brings up one rendering device at a time and keeps a fixed sprite scene loaded on it. UseDevice
 * takes down the running device through StopDevice, installs a video system, then makes the
 * window, the device and the scene in that order, each needing the one before. g_Current names the
 * device that is up and stays None after a failure, so the next call starts afresh. The drawing
 * methods spread the sprites over the screen from their index alone, so every frame has the same
 * layout.
 */
#include "BenchDevice.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/AppWindow.h"
#include "engine/GraphicsDevice.h"
#include "platform/MessageBox.h"

namespace {

DeviceKind g_Current = DeviceKind::None;
// Shared with the null video system. UseDevice resets the object in place and never replaces it,
// so a reference from NullControl() stays valid across devices.
std::shared_ptr<platform::NullVideoControl> g_NullControl = std::make_shared<platform::NullVideoControl>();
SpriteScene g_Scene;

constexpr int kSide = 32;

std::unique_ptr<platform::DeviceTexture> MakeDeviceTexture(const std::vector<uint32_t>& argb, int width, int height,
                                                           int side) {
    std::unique_ptr<platform::DeviceTexture> texture =
        pd3dDevice->CreateTexture(side, side, platform::PixelFormat::A8R8G8B8);
    // Nothing is filled when creation fails, and the caller gets null.
    if (texture) texture->Fill(0, 0, width, height, argb.data(), width);
    return texture;
}

// A disc whose alpha falls off over its last two pixels, tinted by `tint`.
uint32_t DiscTexel(int x, int y, uint32_t tint) {
    // Adding 0.5 samples the texel's centre: columns 15 and 16 give -0.5 and 0.5, which keeps the
    // disc symmetric.
    const double dx = x + 0.5 - kSide / 2.0, dy = y + 0.5 - kSide / 2.0;
    const double edge = kSide / 2.0 - std::sqrt(dx * dx + dy * dy);
    // The ramp runs from 0 at the rim to 255 two pixels inside it. Texel (0, 16) lies about 0.49
    // inside, so its alpha is 62 after truncation.
    const double alpha = edge <= 0.0 ? 0.0 : edge >= 2.0 ? 255.0 : edge * 127.5;
    return static_cast<uint32_t>(alpha) << 24 | (tint & 0x00FFFFFFu);
}

}  // namespace

// Needs a live device, and an empty strip because the tiles are appended.
void SpriteScene::Load() {
    std::vector<uint32_t> disc;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) disc.push_back(DiscTexel(x, y, 0xFFE0C080u));
    picture.texture = TextureHandle::Adopt(MakeDeviceTexture(disc, kSide, kSide, kSide));
    picture.width = picture.height = kSide;
    picture.uExtent = picture.vExtent = 1.0f;
    picture.rect = Rect{0, 0, kSide, kSide};

    // Two 64 x 64 tiles of four 32 x 32 frames, each frame its own tint.
    const uint32_t tints[8] = {0xFFFF4040u, 0xFF40FF40u, 0xFF4040FFu, 0xFFFFFF40u,
                               0xFFFF40FFu, 0xFF40FFFFu, 0xFFFFFFFFu, 0xFFFF8000u};
    for (int tile = 0; tile < 2; ++tile) {
        std::vector<uint32_t> texels(2 * kSide * 2 * kSide);
        // The disc repeats every 32 texels while the tint follows the quadrant: in tile 1, texel
        // (40, 10) is disc texel (8, 10) with tint 4 + 0 + 1 = 5.
        for (int y = 0; y < 2 * kSide; ++y)
            for (int x = 0; x < 2 * kSide; ++x)
                texels[static_cast<size_t>(y) * 2 * kSide + x] =
                    DiscTexel(x % kSide, y % kSide, tints[tile * 4 + y / kSide * 2 + x / kSide]);
        strip.tiles.push_back(TextureHandle::Adopt(MakeDeviceTexture(texels, 2 * kSide, 2 * kSide, 2 * kSide)));
    }
    strip.tileWidth = strip.tileHeight = 2 * kSide;
    anims.assign(kSceneSprites, AnimDesc{7, 2, 0.0, kSide, kSide, 1.0});
    // Staggered starts make neighbours in a row begin on different frames; sprite 13 begins on
    // frame 5.
    for (int i = 0; i < kSceneSprites; ++i) anims[static_cast<size_t>(i)].Frame = i % 8;
}

void SpriteScene::Release() {
    ReleaseTexture(picture);
    ReleaseTextureStrip(strip);
}

namespace {

// Forty to a row, 20 pixels apart, rows 24 pixels apart: 25 rows cover the screen.
double SpriteX(int i) { return i % 40 * 20 + 16; }
// The division must stay in integers to give whole rows: sprite 85 is in row 2, column 5, at (116,
// 64), and the last one, 999, is at (796, 592).
double SpriteY(int i) { return i / 40 * 24 + 16; }

const CornerColours kCorners{0xFFFFFFFFu, 0xFFFFC0C0u, 0xC0C0C0FFu, 0xFFC0FFC0u};
const Float2 kScale{1.25f, 1.25f};

float Angle(int i) { return static_cast<float>(i) * 0.01f; }

}  // namespace

// Transformed and Filtered pass the same arguments except the last, so their timings differ only
// by the filtering.
void SpriteScene::DrawSprites(SpriteStyle style) {
    for (int i = 0; i < kSceneSprites; ++i) {
        if (style == SpriteStyle::Plain)
            renderer.DrawSprite(picture, SpriteX(i), SpriteY(i), false, true);
        else
            renderer.DrawSprite(picture, SpriteX(i), SpriteY(i), i % 2 == 1, true, 0, &kCorners, nullptr, &kScale,
                                nullptr, Angle(i), style == SpriteStyle::Filtered);
    }
}

void SpriteScene::DrawAnimations(SpriteStyle style) {
    for (int i = 0; i < kSceneSprites; ++i) {
        // Passed by pointer so that the advance is kept from one frame of the scene to the next.
        AnimDesc* anim = &anims[static_cast<size_t>(i)];
        if (style == SpriteStyle::Plain)
            renderer.DrawAnimation(strip, anim, SpriteX(i), SpriteY(i), 0.25, true, true, -1.0, false, true, true);
        else
            renderer.DrawAnimation(strip, anim, SpriteX(i), SpriteY(i), 0.25, true, true, -1.0, i % 2 == 1, true, true,
                                   0, &kCorners, &kScale, nullptr, Angle(i), style == SpriteStyle::Filtered);
    }
}

// Goes in reverse order of creation: textures before their device, the device before pD3D, and the
// window before the video system is replaced.
void StopDevice() {
    if (g_Current == DeviceKind::None) return;
    g_Scene.Release();
    g_GraphicsDevice.Cleanup();
    pD3D.reset();
    DestroyMainWindow();
    platform::SetVideoSystem(platform::MakeNullVideoSystem());
    g_Current = DeviceKind::None;
}

bool UseDevice(DeviceKind kind) {
    // Staying on the same device also keeps the null device's running counts, so callers compare
    // values before and after.
    if (kind == g_Current) return true;
    StopDevice();
    // Set before the device is made, so that messages from its creation reach stderr.
    platform::SetMessageSink([](const std::string& caption, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    });
    if (kind == DeviceKind::Null) {
        *g_NullControl = platform::NullVideoControl{};
        platform::SetVideoSystem(platform::MakeNullVideoSystem(g_NullControl));
    } else {
        std::unique_ptr<platform::VideoSystem> video = platform::MakeOpenGLVideoSystem();
        // Tried before the system is installed, so a failure here leaves the installed one in
        // place.
        if (!video->LoadLibrary()) {
            std::fprintf(stderr, "no display for OpenGL: %s\n", video->LastError().c_str());
            return false;
        }
        platform::SetVideoSystem(std::move(video));
    }
    g_FullScreen = 0;
    // The device is attempted only if the window was made.
    if (!g_MainWindow.Create("Glintrock", nullptr, 0, 0, 800, 600, 1) ||
        g_GraphicsDevice.InitD3D(800, 600, 32, 0) != S_OK) {
        std::fprintf(stderr, "no device\n");
        // Cleans up by hand because g_Current is still None and StopDevice would return at once.
        // No scene is loaded yet, so there is none to release.
        g_GraphicsDevice.Cleanup();
        pD3D.reset();
        DestroyMainWindow();
        return false;
    }
    g_Current = kind;
    g_Scene.Load();
    return true;
}

SpriteScene& Scene() { return g_Scene; }

platform::NullVideoControl& NullControl() { return *g_NullControl; }
