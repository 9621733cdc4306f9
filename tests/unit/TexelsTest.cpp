/*
 * Pins down how the platform layer turns 32-bit colours into what a texture format can hold, how
 * block fills are cut at a texture's edges, and how the scene is fitted into a window of another
 * shape.
 */
#include "platform/Texels.h"

#include <gtest/gtest.h>

#include "platform/Letterbox.h"
#include "platform/NullVideo.h"

namespace {

using platform::PixelFormat;

TEST(Texels, KeepTheirFormatsPrecisionAndAlpha) {
    // Colours are written as alpha, red, green, blue. For R5G6B5 red 0x34 keeps its top five bits,
    // 6, and widens to 6 x 8 + 1 = 0x31. One alpha bit splits at 0x80, so 0x7F becomes 0. Formats
    // without alpha read back as opaque, and DXT5 texels pass unchanged.
    struct Case {
        PixelFormat format;
        uint32_t in, out;
    } cases[] = {
        {PixelFormat::R5G6B5, 0x12345678u, 0xFF31557Bu},    // 5/6/5 bits widened by repeating the top bits
        {PixelFormat::R5G6B5, 0x00FFFFFFu, 0xFFFFFFFFu},
        {PixelFormat::X1R5G5B5, 0x00345678u, 0xFF31527Bu},
        {PixelFormat::A1R5G5B5, 0x80FF0000u, 0xFFFF0000u},
        {PixelFormat::A1R5G5B5, 0x7F00FF00u, 0x0000FF00u},
        {PixelFormat::A4R4G4B4, 0x12345678u, 0x11335577u},
        {PixelFormat::X8R8G8B8, 0x00123456u, 0xFF123456u},
        {PixelFormat::R8G8B8, 0x00123456u, 0xFF123456u},
        {PixelFormat::A8R8G8B8, 0x00123456u, 0x00123456u},
        {PixelFormat::DXT5, 0x7F123456u, 0x7F123456u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        EXPECT_EQ(platform::ToTexel(c.format, c.in), c.out);
        // A texel the format already holds stays as it is.
        EXPECT_EQ(platform::ToTexel(c.format, c.out), c.out);
    }
}

TEST(Texels, FillsAreClippedToTheTexture) {
    platform::NullTexture texture(4, 4, PixelFormat::A8R8G8B8);
    const uint32_t block[3 * 3] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The block starts one column left of the texture, so reading must begin at its second value,
    // 2, and still step 3 values per row. Its third row would land on row 4, below the last one.
    texture.Fill(-1, 2, 3, 3, block, 3);  // only its right two columns and top two rows land
    EXPECT_EQ(texture.Texel(0, 2), 2u);
    EXPECT_EQ(texture.Texel(1, 2), 3u);
    EXPECT_EQ(texture.Texel(0, 3), 5u);
    EXPECT_EQ(texture.Texel(1, 3), 6u);
    EXPECT_EQ(texture.Texel(2, 2), 0u);
    EXPECT_EQ(texture.Texel(0, 1), 0u);
    // Column 4 is the first one past the right edge, so a clip that is off by one would show at 3,
    // 0.
    texture.Fill(4, 0, 3, 3, block, 3);  // wholly outside
    EXPECT_EQ(texture.Texel(3, 0), 0u);
}

TEST(Letterbox, ScalesTheSceneIntoTheDrawableKeepingItsShape) {
    // The smaller of the two ratios sets the scale and the spare space is halved. For 1920 x 1080
    // that is 1080 / 600 = 1.8, so the width is 1440 and x is (1920 - 1440) / 2 = 240. An empty
    // drawable gives an empty rectangle.
    struct Case {
        int drawableWidth, drawableHeight;
        platform::ScreenRect expected;
    } cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {1024, 768, {0, 0, 1024, 768}},
        {800, 700, {0, 50, 800, 600}},
        {640, 600, {0, 60, 640, 480}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        platform::ScreenRect r = platform::Letterbox(800, 600, c.drawableWidth, c.drawableHeight);
        SCOPED_TRACE(testing::Message() << c.drawableWidth << " x " << c.drawableHeight);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

}  // namespace
