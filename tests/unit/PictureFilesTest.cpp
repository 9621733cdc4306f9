// The art pipeline's picture files (block-compressed DDS, run-length TGA), read back with the
// game's own decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "PictureFiles.h"
#include "platform/Image.h"

namespace {

// A picture with what drawings have: soft gradients, flat fills, dark outlines and, in its alpha,
// a soft falloff or (`hardAlpha`) a cut-out shape. Its size is no multiple of four.
Picture Drawing(bool hardAlpha) {
    Picture p{37, 22, {}};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            uint32_t r = 40 + x * 5, g = 200 - y * 6, b = 90 + (x + y) * 2;
            if (x >= 20 && x < 28 && y >= 4 && y < 12) r = 0xD8, g = 0xBB, b = 0x8A;  // flat, block-aligned
            double d = std::hypot(x - 10.0, y - 11.0);
            if (std::fabs(d - 7) < 1.2) r = 0x2A, g = 0x1C, b = 0x12;  // outline
            uint32_t a = hardAlpha ? (d < 12 || x >= 20 ? 255 : 0) : static_cast<uint32_t>(std::min(255, x * 7));
            p.argb.push_back(a << 24 | r << 16 | g << 8 | b);
        }
    }
    return p;
}

int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

TEST(PictureFiles, CompressedDdsDecodesCloseToTheDrawing) {
    struct Case {
        Compression compression;
        platform::PixelFormat format;
        bool hardAlpha;
    };
    for (Case c : {Case{Compression::Dxt1, platform::PixelFormat::DXT1, true},
                   Case{Compression::Dxt5, platform::PixelFormat::DXT5, false},
                   Case{Compression::Dxt5, platform::PixelFormat::DXT5, true}}) {
        SCOPED_TRACE(static_cast<int>(c.compression));
        const Picture picture = Drawing(c.hardAlpha);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodePicture(picture, "a/b.DDS", bytes, c.compression));
        const size_t blocks = 10 * 6;
        EXPECT_EQ(bytes.size(), 128 + blocks * (c.compression == Compression::Dxt1 ? 8 : 16));

        platform::Image image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), "b.dds", image));
        ASSERT_EQ(image.width, picture.width);
        ASSERT_EQ(image.height, picture.height);
        EXPECT_EQ(image.format, c.format);

        double squared = 0, weight = 0;
        int worstAlpha = 0;
        for (size_t i = 0; i < picture.argb.size(); ++i) {
            const uint32_t want = picture.argb[i], got = image.argb[i];
            const int alpha = Channel(want, 24);
            if (c.compression == Compression::Dxt1) {
                ASSERT_EQ(Channel(got, 24), alpha < 128 ? 0 : 255) << "pixel " << i;
            } else {
                worstAlpha = std::max(worstAlpha, std::abs(Channel(got, 24) - alpha));
            }
            for (int shift = 0; shift < 24; shift += 8) {
                int d = Channel(got, shift) - Channel(want, shift);
                squared += alpha * d * d;
            }
            weight += 3 * alpha;
            const int x = static_cast<int>(i) % picture.width, y = static_cast<int>(i) / picture.width;
            if (x >= 20 && x < 28 && y >= 4 && y < 12) {  // a flat fill keeps its colour to 5:6:5
                EXPECT_LE(std::abs(Channel(got, 16) - 0xD8), 4);
                EXPECT_LE(std::abs(Channel(got, 8) - 0xBB), 2);
                EXPECT_LE(std::abs(Channel(got, 0) - 0x8A), 4);
            }
        }
        EXPECT_LE(std::sqrt(squared / weight), 5.0);
        EXPECT_LE(worstAlpha, 4);
    }
}

// Rounded to 5:6:5, the two ends of a flat block would be one colour up to four levels off; two
// ends a step apart blend to within one level of any value of a channel.
TEST(PictureFiles, AFlatBlockKeepsEveryChannelValueWithinOneLevel) {
    for (Compression compression : {Compression::Dxt1, Compression::Dxt5}) {
        for (int shift : {16, 8, 0}) {
            for (uint32_t value = 0; value < 256; ++value) {
                const uint32_t pixel = (0xFF406080u & ~(0xFFu << shift)) | value << shift;
                std::vector<uint8_t> bytes;
                ASSERT_TRUE(EncodePicture({4, 4, std::vector<uint32_t>(16, pixel)}, "a.dds", bytes, compression));
                platform::Image image;
                ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), "a.dds", image));
                for (uint32_t got : image.argb)
                    ASSERT_LE(std::abs(Channel(got, shift) - static_cast<int>(value)), 1)
                        << "compression " << static_cast<int>(compression) << ", shift " << shift << ", value "
                        << value;
            }
        }
    }
}

TEST(PictureFiles, TgaDecodesToTheSamePixels) {
    // A run longer than a packet then single pixels to the row's end; scattered short runs; single
    // pixels then a run to the row's end.
    Picture picture{300, 3, {}};
    for (int x = 0; x < 300; ++x) picture.argb.push_back(x < 200 || x % 2 ? 0xFF336699u : 0u);
    for (int x = 0; x < 300; ++x) picture.argb.push_back(0x80000000u | static_cast<uint32_t>(x * 7919 % 5) * 0x10203u);
    for (int x = 0; x < 300; ++x) picture.argb.push_back(x >= 100 || x % 2 ? 0xFF336699u : 0u);
    for (const Picture& p : {picture, Drawing(true)}) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodePicture(p, "a/b.TGA", bytes));
        platform::Image image;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), "b.tga", image));
        ASSERT_EQ(image.width, p.width);
        ASSERT_EQ(image.height, p.height);
        EXPECT_EQ(image.argb, p.argb);
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodePicture(picture, "a/b.tga", bytes));
    EXPECT_LT(bytes.size(), 18 + picture.argb.size() * 4);
    EXPECT_FALSE(EncodePicture(picture, "a/b.tga", bytes, Compression::Dxt1));
}

}  // namespace
