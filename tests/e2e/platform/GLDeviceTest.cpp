// The OpenGL device on a real display: what it draws is read back from its back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/GLShared.h"
#include "platform/GLWindow.h"
#include "platform/Graphics.h"
#include "platform/Texels.h"

namespace {

using namespace platform;

// Read-back pixels are compared as whole 32-bit words, so the opaque alpha byte belongs to the
// expected value.
constexpr uint32_t kBlack = 0xFF000000u;

// Each test gets its own video system, window and device, built in SetUp. A test draws through the
// helpers, calls ReadBack to fill `pixels`, `width` and `height`, and only then looks at single
// pixels with Pixel.
class GLDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        video = MakeOpenGLVideoSystem();
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
        // with every pointer null.
        if (!video->LoadLibrary()) GTEST_SKIP() << "no display: " << video->LastError();
        api = video->CreateApi();
        ASSERT_NE(api, nullptr) << video->LastError();
        window = video->CreateMainWindow("Glintrock", false, 800, 600);
        ASSERT_NE(window, nullptr) << video->LastError();
        PresentParams params;
        params.windowed = true;
        device = api->CreateDevice(*window, params);
        ASSERT_NE(device, nullptr) << video->LastError();
        device->InitScene(800, 600);
        // Each buffer has room for the four corners of one quad; DrawColor and DrawTexture hand
        // the same buffer to the device for quad after quad.
        sprites = device->CreateVertexBuffer(4 * sizeof(SpriteVertex), sizeof(SpriteVertex));
        plain = device->CreateVertexBuffer(4 * sizeof(ColorVertex), sizeof(ColorVertex));
        ASSERT_NE(sprites, nullptr);
        ASSERT_NE(plain, nullptr);
        device->Clear(kBlack);
    }

    // Goes from the dependents back to what made them: buffers, device, window, api, video.
    // Resetting an empty pointer does nothing, so this also holds after a skipped SetUp and after
    // tests that have released some of the objects themselves.
    void TearDown() override {
        sprites.reset();
        plain.reset();
        device.reset();
        window.reset();
        api.reset();
        video.reset();
    }

    // The sprite renderer's placement: the screen pixel (px, py) lies at scene
    // (px - 400 - 0.5, 300 - py + 0.5), corners top-left, top-right, bottom-right, bottom-left.
    static void Corners(int px, int py, int w, int h, float x[4], float y[4]) {
        // For a 1 x 1 quad at (10, 10), left is 10 - 400 - 0.5 = -390.5 and top is 300 - 10 + 0.5
        // = 290.5; it reaches to -389.5 and down to 289.5. Scene y falls as screen y grows, which
        // is why the height is subtracted below.
        float left = static_cast<float>(px - 400) - 0.5f, top = static_cast<float>(300 - py) + 0.5f;
        const float xs[4] = {left, left + w, left + w, left};
        const float ys[4] = {top, top, top - h, top - h};
        std::copy(xs, xs + 4, x);
        std::copy(ys, ys + 4, y);
    }

    // Uses whatever blend mode is set, and leaves the device without a texture: a caller that goes
    // on with textured quads must bind its texture again.
    void DrawColor(int px, int py, int w, int h, uint32_t argb) {
        float x[4], y[4];
        Corners(px, py, w, h, x, y);
        ColorVertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {x[i], y[i], 1.0f, argb};
        device->SetTexture(nullptr);
        device->DrawQuad(*plain, quad);
    }

    // The quad takes the texture's own size, so one texel covers one pixel, and the white vertex
    // colour lets the texels through unchanged. The texture is unbound afterwards, so the caller
    // may release it without leaving it bound.
    void DrawTexture(DeviceTexture& texture, int px, int py) {
        float x[4], y[4];
        Corners(px, py, texture.Width(), texture.Height(), x, y);
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        SpriteVertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {x[i], y[i], 1.0f, 0xFFFFFFFFu, u[i], v[i]};
        device->SetTexture(&texture);
        device->DrawQuad(*sprites, quad);
        device->SetTexture(nullptr);
    }

    // The texels go row by row: top left, top right, bottom left, bottom right. There must be four
    // of them, as Fill gets a bare pointer and a row length of 2. The result is null when creation
    // fails; the check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    std::unique_ptr<DeviceTexture> MakeTexture(PixelFormat format, std::vector<uint32_t> texels) {
        auto texture = device->CreateTexture(2, 2, format);
        EXPECT_NE(texture, nullptr);
        if (texture) texture->Fill(0, 0, 2, 2, texels.data(), 2);
        return texture;
    }

    // Reads the back buffer and keeps it as a screenshot named after the test.
    void ReadBack() {
        device->EndScene();
        ASSERT_TRUE(device->ReadBack(pixels, width, height));
        // Pixel uses `width` as its row length and the tests index with fixed coordinates, so the
        // size is settled before anything is looked up.
        ASSERT_EQ(width, 800);
        ASSERT_EQ(height, 600);
        // The running test's name keeps the pictures of different tests apart; a test that reads
        // back several times writes to the same path each time.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(WritePng(std::string(QM_TEST_OUTPUT) + "/gl-" + name + ".png", pixels, width, height));
    }

    // Rows run from the top of the screen, as in Corners. The index is not checked, so x and y
    // must lie inside the picture last read back.
    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    std::unique_ptr<VideoSystem> video;
    std::unique_ptr<GraphicsApi> api;
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<VertexBuffer> sprites, plain;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

TEST_F(GLDeviceTest, AOnePixelQuadLightsExactlyItsPixel) {
    device->BeginScene();
    DrawColor(10, 10, 1, 1, 0xFFFFFFFFu);
    ReadBack();
    // The whole picture is scanned, so a quad that is shifted, too large or smeared into a
    // neighbour shows up as well as a missing one. FAIL leaves the test at the first wrong pixel
    // instead of reporting thousands.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Pixel(x, y) != (x == 10 && y == 10 ? 0xFFFFFFFFu : kBlack))
                FAIL() << "pixel (" << x << ", " << y << ") is " << std::hex << Pixel(x, y);
}

TEST_F(GLDeviceTest, APointFilteredTextureLandsTexelForPixel) {
    // Four different colours make a mirrored, flipped or shifted picture differ in at least one of
    // the four checks below.
    auto texture = MakeTexture(PixelFormat::A8R8G8B8, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    device->BeginScene();
    device->SetFilter(Filter::Point);
    DrawTexture(*texture, 100, 100);
    ReadBack();
    EXPECT_EQ(Pixel(100, 100), 0xFFFF0000u);
    EXPECT_EQ(Pixel(101, 100), 0xFF00FF00u);
    EXPECT_EQ(Pixel(100, 101), 0xFF0000FFu);
    EXPECT_EQ(Pixel(101, 101), 0xFFFFFFFFu);
    // Pixels just outside the 2 x 2 square on each side and at two corners must still be
    // background. Only the first entry names std::pair; the type of the others follows from it.
    for (auto [x, y] : {std::pair{99, 100}, {102, 100}, {100, 99}, {100, 102}, {99, 99}, {102, 102}})
        EXPECT_EQ(Pixel(x, y), kBlack) << x << ", " << y;
}

TEST_F(GLDeviceTest, TheAlphaTestKeepsTransparentTexelsOutOfTheGlowBlend) {
    // Left texel alpha 0, right texel alpha 1/255, both black: glow gives src x dst + dst x alpha.
    auto texture = MakeTexture(PixelFormat::A8R8G8B8, {0x00000000u, 0x01000000u, 0x00000000u, 0x01000000u});
    device->Clear(0xFF808080u);
    device->BeginScene();
    device->SetBlend(BlendMode::Glow);
    DrawTexture(*texture, 50, 50);
    device->SetBlend(BlendMode::Normal);
    ReadBack();
    // Had the left texels been blended, the grey would have become 0 x 128 + 128 x 0 = 0.
    // Unchanged grey therefore shows that they were dropped before the blend.
    EXPECT_EQ(Pixel(50, 50), 0xFF808080u);
    EXPECT_EQ(Pixel(50, 51), 0xFF808080u);
    EXPECT_NE(Pixel(51, 50), 0xFF808080u);
    // The right texel passes the alpha test and gives 0 x 128 + 128 x 1/255, about 0.5, which may
    // round to 0 or 1.
    EXPECT_LE(Pixel(51, 50) & 0xFF, 0x01u);
}

TEST_F(GLDeviceTest, HalfTransparentRedOverBlackIsHalfRed) {
    device->BeginScene();
    DrawColor(200, 200, 4, 4, 0x80FF0000u);
    ReadBack();
    uint32_t pixel = Pixel(201, 201);
    // Alpha 0x80 is 128/255, so full red over black gives 255 x 128/255 = 128, with one step left
    // for rounding.
    EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 128, 1);
    EXPECT_EQ(pixel & 0xFFFF, 0u);
}

TEST_F(GLDeviceTest, SixteenBitTexturesKeepTheirPrecision) {
    auto rgb565 = MakeTexture(PixelFormat::R5G6B5, {0x00123456u, 0x00ABCDEFu, 0xFFFFFFFFu, 0x00000000u});
    auto argb4444 = MakeTexture(PixelFormat::A4R4G4B4, {0x80FFFFFFu, 0x80FFFFFFu, 0x80FFFFFFu, 0x80FFFFFFu});
    device->BeginScene();
    DrawTexture(*rgb565, 300, 300);
    DrawTexture(*argb4444, 310, 300);
    ReadBack();
    // 0x12 keeps its upper five bits, 2, which widen to 0x10; 0x34 keeps six bits, 13, and comes
    // back as 0x34; 0x56 keeps five bits, 10, and becomes 0x52. The format has no alpha, so the 0
    // given as alpha reads as 255.
    EXPECT_EQ(Pixel(300, 300), 0xFF103452u);
    EXPECT_EQ(Pixel(301, 300), ToTexel(PixelFormat::R5G6B5, 0x00ABCDEFu));
    EXPECT_EQ(Pixel(300, 301), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(301, 301), kBlack);  // black with alpha 255: drawn black
    // Alpha 0x80 kept as 0x88: white over black at 136/255.
    EXPECT_NEAR(static_cast<int>(Pixel(310, 300) & 0xFF), 0x88, 1);
}

// Quads queued together must give the picture of quads drawn one at a time: a read-back after
// each quad draws everything queued so far. Half-transparent quads overlap, the filter switches
// every quad, the blend and texture every few, and a texture is refilled and another released
// while quads drawn with them may still wait.
TEST_F(GLDeviceTest, QueuedQuadsGiveThePictureOfQuadsDrawnOneByOne) {
    const std::vector<uint32_t> checkTexels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    auto checks = MakeTexture(PixelFormat::A8R8G8B8, checkTexels);
    auto fades = MakeTexture(PixelFormat::A8R8G8B8, {0x20FFFF00u, 0xFF00FFFFu, 0xC0FF00FFu, 0x60808080u});
    const std::vector<uint32_t> refill = {0xFF102030u, 0x80F0E0D0u, 0xFF00FF00u, 0x40FFFFFFu};
    // Draws the same scene on each call. `drawEachAtOnce` reads back after each quad, which
    // empties the queue; `filterEach` gives the odd quads the bilinear filter.
    auto drawAll = [&](bool drawEachAtOnce, bool filterEach) {
        std::vector<uint32_t> drawn;
        int w = 0, h = 0;
        auto done = [&] {
            if (drawEachAtOnce) device->ReadBack(drawn, w, h);
        };
        // The previous run left `refill` in this texture, so each run has to put the first texels
        // back.
        checks->Fill(0, 0, 2, 2, checkTexels.data(), 2);
        device->Clear(0xFF406080u);
        device->BeginScene();
        for (int i = 0; i < 12; ++i) {
            device->SetFilter(filterEach && i % 2 == 1 ? Filter::Bilinear : Filter::Point);
            // Quads 6, 7 and 8 glow, the others blend normally. Each quad lies 7 pixels right of
            // and 4 below the one before, so neighbours overlap by 9 x 12 pixels and their order
            // shows in the picture.
            device->SetBlend(i / 3 == 2 ? BlendMode::Glow : BlendMode::Normal);
            float x[4], y[4];
            Corners(100 + 7 * i, 100 + 4 * i, 16, 16, x, y);
            const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
            SpriteVertex quad[4];
            // The colour darkens by 0x10 a channel with each quad and the alpha stays 0xC0: quad
            // 11 gets 0xC0FFFFFF - 0x00B0B0B0 = 0xC04F4F4F, with no borrow from one byte into the
            // next.
            for (int c = 0; c < 4; ++c) quad[c] = {x[c], y[c], 1.0f, 0xC0FFFFFFu - 0x00101010u * i, u[c], v[c]};
            device->SetTexture(i % 4 < 2 ? checks.get() : fades.get());
            device->DrawQuad(*sprites, quad);
            done();
            if (i == 5) {
                // An untextured quad from the other vertex buffer, in the middle of the textured
                // ones, makes the vertex layout change and change back.
                DrawColor(120, 110, 30, 20, 0x80FF8000u);
                done();
            }
            // Quad 8 has just been drawn with this texture and may still be queued: it must show
            // the old texels, and quad 9, which uses the same texture, the new ones.
            if (i == 8) checks->Fill(0, 0, 2, 2, refill.data(), 2);
        }
        auto passing = MakeTexture(PixelFormat::A8R8G8B8, {0xFFFFFFFFu, 0x80000000u, 0xFF00FF00u, 0xFFFF00FFu});
        DrawTexture(*passing, 150, 120);
        done();
        // The quad drawn with this texture may still be waiting, so the release must not take its
        // picture away.
        passing.reset();
        // Filter, blend and texture stay set on the device between runs, so each run ends in the
        // same plain state.
        device->SetTexture(nullptr);
        device->SetFilter(Filter::Point);
        device->SetBlend(BlendMode::Normal);
        ReadBack();
        return pixels;
    };
    const std::vector<uint32_t> oneByOne = drawAll(true, true);
    const std::vector<uint32_t> pointOnly = drawAll(false, false);
    const std::vector<uint32_t> queued = drawAll(false, true);
    ASSERT_EQ(queued.size(), oneByOne.size());
    int differing = 0;
    for (size_t i = 0; i < queued.size(); ++i) differing += queued[i] != oneByOne[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(queued, pointOnly);  // the bilinear quads did filter
}

// More one-pixel quads than the device's vertex stream holds at first, each of its own colour:
// drawn in batches of three (the stream runs past its end within the frame and starts on fresh
// storage) and then in one batch (the stream grows to hold it), every quad keeps its pixel.
TEST_F(GLDeviceTest, EveryQuadKeepsItsPixelWhenTheVertexStreamWrapsOrGrows) {
    // The 72,000 come from six vertices a quad, two triangles of three.
    constexpr int kQuads = 12000;  // 72,000 vertices
    const std::vector<uint32_t> white(4, 0xFFFFFFFFu);
    auto first = MakeTexture(PixelFormat::A8R8G8B8, white);
    auto second = MakeTexture(PixelFormat::A8R8G8B8, white);
    // The product wraps at 32 bits and its upper 24 bits become the colour: quad 1 gives
    // 0x9E3779B1, shifted to 0x9E3779, so 0xFF9E3779.
    auto colour = [](int i) { return 0xFF000000u | (static_cast<uint32_t>(i) * 2654435761u >> 8); };
    // A grid of 120 columns, 6 pixels apart, and 100 rows, 5 apart: quad 125 is in column 5 of row
    // 1, at (40, 25). The last spot is (724, 515), inside the 800 x 600 picture, and no two quads
    // touch.
    auto spot = [](int i) { return std::pair{10 + i % 120 * 6, 20 + i / 120 * 5}; };
    for (int batch : {3, kQuads}) {
        device->Clear(kBlack);
        device->BeginScene();
        for (int i = 0; i < kQuads; ++i) {
            auto [px, py] = spot(i);
            float x[4], y[4];
            Corners(px, py, 1, 1, x, y);
            const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
            SpriteVertex quad[4];
            for (int c = 0; c < 4; ++c) quad[c] = {x[c], y[c], 1.0f, colour(i), u[c], v[c]};
            // Changing the texture is what ends a batch; both are white, so the change does not
            // show. With 3, quads 0 to 2 use the first and 3 to 5 the second; with kQuads the
            // quotient stays 0 and one texture serves them all.
            device->SetTexture(i / batch % 2 == 0 ? first.get() : second.get());
            device->DrawQuad(*sprites, quad);
        }
        device->SetTexture(nullptr);
        ReadBack();
        int wrong = 0;
        for (int i = 0; i < kQuads; ++i) {
            auto [px, py] = spot(i);
            wrong += Pixel(px, py) != colour(i);
        }
        EXPECT_EQ(wrong, 0) << "in batches of " << batch;
        EXPECT_EQ(Pixel(11, 20), kBlack);
        EXPECT_EQ(Pixel(10, 21), kBlack);
    }
}

// What the present hands to the window: the picture upright, pixel for pixel (the window is as
// large as the scene). Read from the window's own back buffer, which keeps the picture after the
// swap with the software rasteriser the tests run on; OpenGL counts its rows bottom up.
TEST_F(GLDeviceTest, ThePresentShowsThePictureUprightInTheWindow) {
    auto* glWindow = dynamic_cast<GLWindow*>(window.get());
    ASSERT_NE(glWindow, nullptr);
    std::string error;
    std::shared_ptr<GLShared> shared = glWindow->Context(error);
    ASSERT_NE(shared, nullptr) << error;
    device->BeginScene();
    DrawColor(10, 20, 3, 2, 0xFFFF0000u);
    // Far from the vertical middle, so that an upside-down picture would put it in another row.
    DrawColor(700, 550, 1, 1, 0xFF00FF00u);
    device->EndScene();
    device->Present();

    const GLFunctions& gl = shared->gl;
    // Framebuffer 0 is the window's own; without this the read could come from whichever
    // framebuffer was bound for reading before.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    auto shown = [&](int x, int y) {
        uint32_t word = 0;
        // Row 0 from the top is row 599 for OpenGL. BGRA in the reversed packed type gives a word
        // laid out 0xAARRGGBB like the constants here; alpha is then forced to 255, leaving only
        // the colours to compare.
        gl.ReadPixels(x, 600 - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &word);
        return word | 0xFF000000u;
    };
    EXPECT_EQ(shown(10, 20), 0xFFFF0000u);
    EXPECT_EQ(shown(12, 21), 0xFFFF0000u);
    // The red quad covers x 10 to 12 and y 20 to 21, so this pixel and the next one lie just past
    // its right and lower edges.
    EXPECT_EQ(shown(13, 21), kBlack);
    EXPECT_EQ(shown(10, 22), kBlack);
    EXPECT_EQ(shown(700, 550), 0xFF00FF00u);
    // Row 49 is 599 - 550, where the green pixel would land if the picture were flipped.
    EXPECT_EQ(shown(700, 49), kBlack);
    // OpenGL keeps an error until it is asked for, so this also covers the calls made before the
    // read.
    EXPECT_EQ(gl.GetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLDeviceTest, TheSystemFontDrawsTheFrameRateFromItsTopLeftCorner) {
    auto font = device->CreateSystemFont();
    ASSERT_NE(font, nullptr);
    device->BeginScene();
    font->DrawText("59.94", 5, 5, 0xFFFF0000u);
    ReadBack();
    // The bounds start inside out, so the first lit pixel sets all four. If nothing is drawn, the
    // count of 0 fails the check below.
    int red = 0, top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (Pixel(x, y) == kBlack) continue;
            // Anything that is not background must be the full text colour: glyph edges are not
            // smoothed.
            EXPECT_EQ(Pixel(x, y), 0xFFFF0000u) << x << ", " << y;
            ++red;
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(red, 40);
    EXPECT_GE(top, 5);
    EXPECT_LE(bottom, 16);
    EXPECT_GE(left, 5);
    // Five characters of at most 7 pixels each, starting at x = 5, end before x = 40.
    EXPECT_LT(right, 5 + 5 * 7);
    // The font leaves the device's state as it found it.
    EXPECT_EQ(device->Blend(), BlendMode::Normal);
    EXPECT_EQ(device->Texture(), nullptr);
    device->Present();
}

TEST_F(GLDeviceTest, ASixteenBitScreenKeepsFiveSixFiveBits) {
    // The buffers and the old device go before the same window gets a new device.
    sprites.reset();
    plain.reset();
    device.reset();
    PresentParams params;
    params.windowed = false;
    params.backBufferWidth = 800;
    params.backBufferHeight = 600;
    params.backBufferFormat = PixelFormat::R5G6B5;
    device = api->CreateDevice(*window, params);
    ASSERT_NE(device, nullptr) << video->LastError();
    plain = device->CreateVertexBuffer(4 * sizeof(ColorVertex), sizeof(ColorVertex));
    device->Clear(kBlack);
    DrawColor(10, 10, 4, 4, 0xFF818181u);  // 129 has no exact 5- or 6-bit value
    ReadBack();
    uint32_t p = Pixel(11, 11);
    int red = p >> 16 & 0xFF, green = p >> 8 & 0xFF, blue = p & 0xFF;
    EXPECT_NE(red, 129);
    // In five bits 129 becomes 16, which widens to 132; in six bits it becomes 32, which widens to
    // 130. The tolerances of 4 and 2 are about half a step of each, and the check above shows that
    // the depth really was reduced.
    EXPECT_NEAR(red, 129, 4);
    EXPECT_NEAR(green, 129, 2);
    EXPECT_EQ(red, blue);
}

TEST_F(GLDeviceTest, TexturesOutliveTheDeviceTheyWereMadeWith) {
    auto texture = MakeTexture(PixelFormat::A8R8G8B8, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    sprites.reset();
    plain.reset();
    device.reset();  // as the colour-depth switch does
    PresentParams params;
    params.windowed = true;
    device = api->CreateDevice(*window, params);
    ASSERT_NE(device, nullptr) << video->LastError();
    sprites = device->CreateVertexBuffer(4 * sizeof(SpriteVertex), sizeof(SpriteVertex));
    device->Clear(kBlack);
    // The texture was filled under the old device and is not filled again, so its texels must have
    // survived the change.
    DrawTexture(*texture, 50, 60);
    ReadBack();
    EXPECT_EQ(Pixel(50, 60), 0xFFFF0000u);
    EXPECT_EQ(Pixel(51, 61), 0xFFFFFFFFu);
}

TEST_F(GLDeviceTest, ObjectsReleasedAfterTheWindowDoNotTouchIt) {
    auto texture = MakeTexture(PixelFormat::A8R8G8B8, {0, 0, 0, 0});
    auto font = device->CreateSystemFont();
    device.reset();
    window.reset();  // the context goes with the window
    // Nothing is compared from here on: the test passes if these calls and releases get by without
    // the window. `plain` is released later still, in TearDown.
    font->DrawText("late", 0, 0, 0xFFFFFFFFu);
    // The temporary vector lives until the end of the full statement, so its data stays valid
    // throughout the call.
    texture->Fill(0, 0, 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu).data(), 2);
    font.reset();
    texture.reset();
    sprites.reset();
}

}  // namespace
