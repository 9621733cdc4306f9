/*
 * Writes small ARGB pictures with platform::WritePng and reads them back through libpng's
 * simplified interface, so that the writer is checked by a decoder other than the game's. TempPath
 * names the file, WritePng fills it, and Read turns it into a ReadPicture whose size, pixels and
 * alpha flag are compared with the input.
 */
#include <png.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Graphics.h"

namespace {

// A file name of this process in the temporary folder (other builds may run the same test).
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".png")).string();
}

// The other members count only when `ok` is true; a failed read may already have set `hasAlpha`.
struct ReadPicture {
    bool ok = false;
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> argb;
};

ReadPicture Read(const std::string& path) {
    ReadPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // Taken before the next line replaces the file's own format with the one wanted for output.
    // PNG_IMAGE_SIZE depends on that new format, so it has to come later still.
    picture.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_ARGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // PNG_FORMAT_ARGB puts alpha first in memory, so joining the bytes by shifts gives 0xAARRGGBB
    // on any byte order.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        picture.argb.push_back(uint32_t{bytes[i]} << 24 | uint32_t{bytes[i + 1]} << 16 | uint32_t{bytes[i + 2]} << 8 |
                               bytes[i + 3]);
    picture.ok = true;
    return picture;
}

TEST(WritePng, RoundTripsThroughLibpng) {
    std::string path = TempPath("qm-writepng-");
    struct Case {
        std::vector<uint32_t> argb;
        bool hasAlpha;
    } cases[] = {
        {{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u, 0xFFFFFFFFu, 0xFF123456u}, false},
        {{0x80FF0000u, 0x00000000u, 0xFF0000FFu, 0x01020304u, 0xFFFFFFFFu, 0x7F123456u}, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::WritePng(path, c.argb, 3, 2));
        ReadPicture picture = Read(path);
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.width, 3);
        EXPECT_EQ(picture.height, 2);
        EXPECT_EQ(picture.hasAlpha, c.hasAlpha);
        EXPECT_EQ(picture.argb, c.argb);
    }
    std::remove(path.c_str());
}

TEST(WritePng, FailsOnAMissingFolderOrAWrongSize) {
    EXPECT_FALSE(platform::WritePng("/nonexistent-folder/x.png", {0xFF000000u}, 1, 1));
    std::string path = TempPath("qm-writepng-size-");
    EXPECT_FALSE(platform::WritePng(path, {0xFF000000u}, 2, 1));
}

}  // namespace
