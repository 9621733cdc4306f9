/*
 * Loads textures, texture strips and animation settings from PNG and ini files written to a
 * scratch folder, then checks the results against textures of the null video device, which can be
 * read back texel by texel. Each picture stores its own coordinates in its pixels, so a single
 * texel tells which source pixel landed there. The fixture makes the scratch folder the working
 * directory, opens a log in it and closes the archives, so relative game paths lead to what the
 * test itself wrote. Failures show in the returned HRESULT and in `boxes`, which gathers the
 * message boxes and is cleared before a load whose boxes are counted.
 */
#include "engine/ResourceLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ArchiveWriter.h"
#include "engine/Log.h"
#include "engine/ResourceArchive.h"
#include "platform/Graphics.h"
#include "platform/NullVideo.h"
#include "RendererTestBase.h"
#include "TempFolder.h"

namespace {

using platform::NullTexture;

// A picture whose every pixel tells where it is: 0xFF, x, y, and a tag byte.
uint32_t Pixel(int x, int y, uint32_t tag = 0) {
    // Pixel(10, 20) is 0xFF0A1400. Coordinates keep just their low eight bits, so pixels 256 apart
    // look the same. The full alpha sets every picture pixel apart from the 0u expected where
    // nothing was copied.
    return 0xFF000000u | static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 | tag;
}

// Rows follow each other without padding: pixel (x, y) sits at y * width + x. The cast to size_t
// comes before the multiplication, so the product is not formed in int.
std::vector<uint32_t> Pattern(int width, int height, uint32_t tag = 0) {
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) argb[static_cast<size_t>(y) * width + x] = Pixel(x, y, tag);
    return argb;
}

// One array lets the animation test compare in a loop and skip a single field by its index: 0 is
// NumFrames, 5 is AnimSpeed.
std::array<double, 6> Fields(const AnimDesc& a) {
    return {double(a.NumFrames), double(a.FramesInLine), a.Frame, double(a.FrameWidth), double(a.FrameHeight),
            a.AnimSpeed};
}

// The loader in a scratch working folder, with a log there.
class ResourceLoaderTest : public RendererTest {
protected:
    // The scratch folder must be the working directory before a test uses a relative path. Closing
    // the archives makes sure that none opened by an earlier test is still in use here.
    void SetUp() override {
        RendererTest::SetUp();
        working = std::make_unique<WorkingFolder>(folder.Path());
        g_Log = new Log(folder / "test.log");
        g_LoadingLog = 3;
        CloseArchives();
    }
    // `working` is let go before the base class tears down, while `folder`, being a member, lives
    // on until the fixture is destroyed after this method.
    void TearDown() override {
        CloseArchives();
        g_LoadingLog = 0;
        working.reset();
        RendererTest::TearDown();
    }

    // Writes a picture as PNG under the game path (folders created); any extension serves.
    void WritePicture(const std::string& path, int width, int height, uint32_t tag = 0) {
        // The empty write is made for the path it returns and the folders it creates; WritePng
        // then fills the file. A failed ASSERT leaves this helper only, and the calling test runs
        // on.
        std::string file = folder.Write(path, "");
        ASSERT_TRUE(platform::WritePng(file, Pattern(width, height, tag), width, height));
    }

    // Skips the log's heading, which ends at the first blank line: "head\n\nbody\n" gives
    // "body\n". Without a blank line the whole text is returned.
    std::string LogBody() {
        std::string text = ReadBytes(folder / "test.log");
        size_t start = text.find("\n\n");
        return start == std::string::npos ? text : text.substr(start + 2);
    }

    // The handle must be live, because Get() gives null once the texture is released and is
    // dereferenced here. A texture of another kind makes the reference cast throw std::bad_cast.
    static const NullTexture& Texels(const TextureHandle& handle) {
        return dynamic_cast<const NullTexture&>(*handle.Get());
    }

    // Members are destroyed in reverse order, so `working` goes before the `folder` it was made
    // from, even if TearDown has not reset it.
    TempFolder folder;
    std::unique_ptr<WorkingFolder> working;
    ResourceLoader loader;
};

// The side is the smallest power of two, from 2 up, that holds the longer edge, and the extents
// are the used share of it. For 100 x 37 the side is 128, uExtent is 100 / 128 = 0.78125 and
// vExtent is 37 / 128 = 0.2890625.
TEST_F(ResourceLoaderTest, TexturesArePowerOfTwoSquaresWithTheirExtents) {
    struct Case {
        int width, height;
        const Rect* source;
        int side;
        float uExtent, vExtent;
        int expectWidth, expectHeight;
    };
    // Right and bottom are exclusive: 50 - 10 = 40 wide and 30 - 10 = 20 high, so the extents in
    // the last case are 40 / 64 and 20 / 64.
    const Rect part{10, 10, 50, 30};
    const Case cases[] = {
        {100, 37, nullptr, 128, 0.78125f, 0.2890625f, 100, 37},
        {1, 1, nullptr, 2, 0.5f, 0.5f, 1, 1},
        {64, 64, nullptr, 64, 1.0f, 1.0f, 64, 64},
        {65, 1, nullptr, 128, 0.5078125f, 0.0078125f, 65, 1},
        {7, 7, nullptr, 8, 0.875f, 0.875f, 7, 7},
        {64, 64, &part, 64, 0.625f, 0.3125f, 40, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        WritePicture("pic.png", c.width, c.height);
        Texture texture;
        ASSERT_EQ(loader.LoadTexture(texture, "pic.png", c.source), S_OK);
        ASSERT_NE(texture.texture.Get(), nullptr);
        EXPECT_EQ(texture.texture.Get()->Width(), c.side);
        EXPECT_EQ(texture.texture.Get()->Height(), c.side);
        // Exact comparison holds because dividing such small integers by a power of two loses
        // nothing in a float.
        EXPECT_EQ(texture.uExtent, c.uExtent);
        EXPECT_EQ(texture.vExtent, c.vExtent);
        EXPECT_EQ(texture.width, c.expectWidth);
        EXPECT_EQ(texture.height, c.expectHeight);
        EXPECT_EQ(texture.rect.left, 0);
        EXPECT_EQ(texture.rect.top, 0);
        EXPECT_EQ(texture.rect.right, c.expectWidth);
        EXPECT_EQ(texture.rect.bottom, c.expectHeight);
        ReleaseTexture(texture);
    }
}

TEST_F(ResourceLoaderTest, ASourceRectangleLandsInTheTopLeftCornerOverTransparentBlack) {
    WritePicture("pic.png", 64, 64);
    const Rect part{10, 10, 50, 30};
    Texture texture;
    ASSERT_EQ(loader.LoadTexture(texture, "pic.png", &part), S_OK);
    const NullTexture& texels = Texels(texture.texture);
    // Texel (x, y) comes from picture pixel (x + 10, y + 10), so the last one copied is (39, 19)
    // from (49, 29). Columns from 40 and rows from 20 must stay clear although the picture has
    // pixels there, which shows that the copy stops at the rectangle.
    EXPECT_EQ(texels.Texel(0, 0), Pixel(10, 10));
    EXPECT_EQ(texels.Texel(39, 19), Pixel(49, 29));
    EXPECT_EQ(texels.Texel(40, 0), 0u);
    EXPECT_EQ(texels.Texel(0, 20), 0u);
    EXPECT_EQ(texels.Texel(63, 63), 0u);
    ReleaseTexture(texture);
}

// The size comes from the rectangle, not from the overlap. {20, 10, 40, 30} on a 30 x 20 picture
// gives 20 x 20 and a side of 32, though just 10 x 10 pixels exist. In the second case texel (x,
// y) holds pixel (x - 5, y - 2), so (9, 9) shows (4, 7).
TEST_F(ResourceLoaderTest, ARectangleReachingPastThePictureKeepsItsSizeAndTheOverlap) {
    WritePicture("pic.png", 30, 20);
    struct Case {
        Rect source;
        int side;
        std::vector<std::pair<std::array<int, 2>, uint32_t>> texels;  // (x, y) in the texture
    };
    const Case cases[] = {
        // One tile short at the right and the bottom: the overlap at the top left, the rest clear.
        {{20, 10, 40, 30}, 32, {{{0, 0}, Pixel(20, 10)}, {{9, 9}, Pixel(29, 19)}, {{10, 0}, 0u}, {{0, 10}, 0u}}},
        // Starting before the picture: the overlap shifted by as much.
        {{-5, -2, 5, 8}, 16, {{{5, 2}, Pixel(0, 0)}, {{9, 9}, Pixel(4, 7)}, {{4, 2}, 0u}, {{5, 1}, 0u}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source.left) + ", " + std::to_string(c.source.top));
        Texture texture;
        boxes.clear();
        ASSERT_EQ(loader.LoadTexture(texture, "pic.png", &c.source), S_OK);
        // A rectangle that overlaps the picture in part is no error, so no message may appear.
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(texture.width, c.source.right - c.source.left);
        EXPECT_EQ(texture.height, c.source.bottom - c.source.top);
        EXPECT_EQ(texture.texture.Get()->Width(), c.side);
        for (const auto& [at, expected] : c.texels) {
            EXPECT_EQ(Texels(texture.texture).Texel(at[0], at[1]), expected) << at[0] << ", " << at[1];
        }
        ReleaseTexture(texture);
    }
}

// The tile side is the picture's width. 200 rows at 64 a tile make three full tiles and a fourth
// holding rows 192 to 199, with its other 56 rows clear.
TEST_F(ResourceLoaderTest, StripsAreCutIntoSquareTilesAndAppended) {
    WritePicture("strip.png", 64, 200);
    TextureStrip strip;
    ASSERT_EQ(loader.LoadTextureStrip(strip, "strip.png"), S_OK);
    ASSERT_EQ(strip.tiles.size(), 4u);
    EXPECT_EQ(strip.tileWidth, 64);
    EXPECT_EQ(strip.tileHeight, 64);
    for (const TextureHandle& tile : strip.tiles) {
        EXPECT_EQ(tile.Get()->Width(), 64);
        EXPECT_EQ(tile.Get()->Height(), 64);
    }
    // Row y of tile n is picture row n * 64 + y, so row 7 of tile 3 is row 199, the last one.
    EXPECT_EQ(Texels(strip.tiles[1]).Texel(5, 0), Pixel(5, 64));
    EXPECT_EQ(Texels(strip.tiles[3]).Texel(63, 7), Pixel(63, 199));
    EXPECT_EQ(Texels(strip.tiles[3]).Texel(0, 8), 0u);
    EXPECT_EQ(Texels(strip.tiles[3]).Texel(63, 63), 0u);

    // Loading into a strip that already has tiles adds four more behind them; a caller who wants
    // just the new picture releases the strip first.
    ASSERT_EQ(loader.LoadTextureStrip(strip, "strip.png"), S_OK);
    EXPECT_EQ(strip.tiles.size(), 8u);
    ReleaseTextureStrip(strip);
    EXPECT_TRUE(strip.tiles.empty());

    // The two sides of the boundary: 64 rows must not bring an empty second tile, while 65 need
    // one with a single filled row.
    WritePicture("exact.png", 64, 64);
    WritePicture("over.png", 64, 65);
    TextureStrip exact, over;
    ASSERT_EQ(loader.LoadTextureStrip(exact, "exact.png"), S_OK);
    ASSERT_EQ(loader.LoadTextureStrip(over, "over.png"), S_OK);
    EXPECT_EQ(exact.tiles.size(), 1u);
    ASSERT_EQ(over.tiles.size(), 2u);
    EXPECT_EQ(Texels(over.tiles[1]).Texel(0, 0), Pixel(0, 64));
    EXPECT_EQ(Texels(over.tiles[1]).Texel(0, 1), 0u);
    ReleaseTextureStrip(exact);
    ReleaseTextureStrip(over);
}

TEST_F(ResourceLoaderTest, EachLoadWritesOneLogLineWhenTheLoadingLogIsOn) {
    // The file holds PNG data under a .dds name, so the content decides how it is decoded. The
    // loads below ask for it with backslashes and, in one case, other capitals; the log repeats
    // the path as the caller wrote it.
    WritePicture("data/menu/progress.dds", 4, 4);
    Texture texture;
    TextureStrip strip;
    ASSERT_EQ(loader.LoadTexture(texture, "data\\menu\\progress.dds"), S_OK);
    ASSERT_EQ(loader.LoadTextureStrip(strip, "DATA\\Menu\\progress.dds"), S_OK);
    EXPECT_EQ(LogBody(), "data\\menu\\progress.dds Loaded   OK\nDATA\\Menu\\progress.dds Loaded   OK\n");

    // With the loading log off the load still succeeds, and the log body must be the same as
    // before.
    g_LoadingLog = 0;
    ASSERT_EQ(loader.LoadTexture(texture, "data\\menu\\progress.dds"), S_OK);
    EXPECT_EQ(LogBody(), "data\\menu\\progress.dds Loaded   OK\nDATA\\Menu\\progress.dds Loaded   OK\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ResourceLoaderTest, AFailedLoadShowsItsPathAndKeepsTheRecord) {
    WritePicture("good.png", 40, 40);
    // Begins with the signature of a DDS file but has no valid header after it, so the file is
    // found and must still be refused.
    folder.Write("Data/Game/Broken.dds", "DDS garbage");
    Texture texture;
    TextureStrip strip;
    ASSERT_EQ(loader.LoadTexture(texture, "good.png"), S_OK);
    ASSERT_EQ(loader.LoadTextureStrip(strip, "good.png"), S_OK);
    // Keeps the handle and the extents from the good load, for comparison after each failure.
    const Texture before = texture;
    // Marks where the log stands now, so that the check at the end looks just at what the failures
    // added.
    std::string logBefore = LogBody();

    // None of these selects a pixel of the 40 x 40 picture. `inverted` is 10 - 20 = -10 wide and
    // `empty` is 0 wide; `right` and `below` start at 40, one past the last pixel; `ahead` ends at
    // the exclusive edge 0.
    const Rect inverted{20, 0, 10, 10}, empty{5, 5, 5, 9}, right{40, 0, 80, 40}, below{0, 40, 40, 80},
        ahead{-40, -40, 0, 0};
    struct Case {
        const char* path;
        const Rect* source;
    };
    const Case cases[] = {
        {"Data\\Game\\Foo.dds", nullptr}, {"Data\\Game\\Broken.dds", nullptr}, {"good.png", &inverted},
        {"good.png", &empty},            {"good.png", &right},               {"good.png", &below},
        {"good.png", &ahead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        boxes.clear();
        EXPECT_EQ(loader.LoadTexture(texture, c.path, c.source), E_FAIL);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second, std::string("Can't load - ") + c.path);
        EXPECT_EQ(texture.texture, before.texture);
        EXPECT_EQ(texture.width, 40);
        EXPECT_EQ(texture.uExtent, before.uExtent);
    }
    // A strip fails in the same way: one message, and the tile it already had stays.
    boxes.clear();
    EXPECT_EQ(loader.LoadTextureStrip(strip, "Data\\Game\\Foo.dds"), E_FAIL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Can't load - Data\\Game\\Foo.dds");
    EXPECT_EQ(strip.tiles.size(), 1u);
    // Only the message boxes' echoes were added to the log.
    std::string added = LogBody().substr(logBefore.size());
    EXPECT_EQ(added.find("Loaded"), std::string::npos) << added;
    ReleaseTexture(texture);
    ReleaseTextureStrip(strip);
}

// Both copies would load, so the tag byte tells which was taken: 0x77 marks the archive's picture
// and 0x11 the one on disk.
TEST_F(ResourceLoaderTest, TheArchiveComesBeforeTheDisk) {
    std::vector<uint8_t> png;
    {
        // The PNG bytes for the archive are made by writing a picture under a name that no load
        // asks for and reading it back.
        WritePicture("packed.png", 2, 2, 0x77);
        std::string bytes = ReadBytes(folder / "packed.png");
        png.assign(bytes.begin(), bytes.end());
    }
    // Written just to create the Data folder before the archive is.
    folder.Write("Data/placeholder", "");
    ASSERT_TRUE(WriteArchive(kArchivePath, {{"DATA\\MENU\\X.DDS", png, 0x5A}}, 0x11223344));
    WritePicture("data/menu/x.dds", 2, 2, 0x11);

    Texture texture;
    // The archive's entry is in capitals and the request is not, so the match must ignore case.
    ASSERT_EQ(loader.LoadTexture(texture, "data\\menu\\x.dds"), S_OK);
    EXPECT_EQ(Texels(texture.texture).Texel(1, 1), Pixel(1, 1, 0x77));
    ReleaseTexture(texture);
}

// The limit holds for each texture, not for the picture. One pixel too wide is refused, while a
// sheet 2 wide and 2 * side high is cut into 2 x 2 tiles, which makes 2 * side / 2 = side of them.
TEST_F(ResourceLoaderTest, PngPicturesAreHeldToTheDevicesLargestTexture) {
    const int side = pd3dDevice->MaxTextureSize();
    WritePicture("wide.png", side + 1, 1);
    WritePicture("sheet.png", 2, 2 * side);  // taller than a texture, cut into tiles
    Texture texture;
    EXPECT_EQ(loader.LoadTexture(texture, "wide.png"), E_FAIL);
    TextureStrip strip;
    ASSERT_EQ(loader.LoadTextureStrip(strip, "sheet.png"), S_OK);
    EXPECT_EQ(strip.tiles.size(), static_cast<size_t>(side));
    ReleaseTextureStrip(strip);
}

TEST_F(ResourceLoaderTest, NothingLoadsWithoutADevice) {
    WritePicture("good.png", 4, 4);
    // The picture is good and in place, so the missing device is the one cause left for the
    // failure.
    g_GraphicsDevice.Cleanup();
    Texture texture;
    EXPECT_EQ(loader.LoadTexture(texture, "good.png"), E_FAIL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Can't load - good.png");
    EXPECT_EQ(texture.texture.Get(), nullptr);
}

// Of the depths tried, 16 alone selects the four-bit format; 24 is handled like 32. No device is
// needed, hence no fixture.
TEST(ResourceLoaderProbe, SixteenBitDevicesProbeInFourBitsPerChannel) {
    EXPECT_EQ(ProbeFormat(16), platform::PixelFormat::A4R4G4B4);
    EXPECT_EQ(ProbeFormat(32), platform::PixelFormat::A8R8G8B8);
    EXPECT_EQ(ProbeFormat(24), platform::PixelFormat::A8R8G8B8);
}

TEST_F(ResourceLoaderTest, ReleasedTexturesAreGoneFromEveryCopy) {
    WritePicture("good.png", 4, 4);
    Texture first;
    ASSERT_EQ(loader.LoadTexture(first, "good.png"), S_OK);
    // Copies the handle and not the texture, so both records refer to the same slot.
    Texture copy = first;
    ReleaseTexture(first);
    EXPECT_EQ(first.texture.Get(), nullptr);
    EXPECT_EQ(copy.texture.Get(), nullptr);

    // The freed slot goes to the next texture; the stale copy can neither reach nor free it.
    Texture second;
    ASSERT_EQ(loader.LoadTexture(second, "good.png"), S_OK);
    ReleaseTexture(copy);
    EXPECT_NE(second.texture.Get(), nullptr);
    ReleaseTexture(second);
}

// Two kinds of failure are told apart. A missing key, or a value of exactly -1, stops the reading
// at that field and leaves the later ones as they were. A zero or negative size or count is
// refused after all six keys are read, so the later fields hold their new values.
TEST_F(ResourceLoaderTest, AnimationsReadSixKeysAndStopAtTheFirstMissingOne) {
    const std::string ini = "Data\\Config\\Level.ini";
    struct Case {
        const char* name;
        std::string keys;
        HRESULT result;
        const char* message;  // null: none
        int failing;          // the field that stopped the reading (not checked), -1: none
        AnimDesc expected;
    };
    // Holds five of the six keys; the cases that use it append their own Ice_AnimSpeed line.
    const std::string all = "Ice_NumFrames=7\nIce_FramesInLine=4\nIce_Frame=2.5\nIce_FrameWidth=32\nIce_FrameHeight=16\n";
    // Values that no case expects to read, so a field still at 99 was not touched.
    const AnimDesc old{99, 99, 99.0, 99, 99, 99.0};
    const Case cases[] = {
        {"all six", all + "Ice_AnimSpeed=0.25\n", S_OK, nullptr, -1, {7, 4, 2.5, 32, 16, 0.25}},
        {"speed -1", all + "Ice_AnimSpeed=-1\n", E_FAIL, "Ice_AnimSpeed can't load from - Data\\Config\\Level.ini", 5,
         {7, 4, 2.5, 32, 16, -1.0}},
        {"speed -1.0", all + "Ice_AnimSpeed=-1.0\n", E_FAIL, "Ice_AnimSpeed can't load from - Data\\Config\\Level.ini", 5,
         {7, 4, 2.5, 32, 16, -1.0}},
        {"speed -1.5", all + "Ice_AnimSpeed=-1.5\n", S_OK, nullptr, -1, {7, 4, 2.5, 32, 16, -1.5}},
        {"no frame count", "Ice_FramesInLine=4\nIce_Frame=0\nIce_FrameWidth=32\nIce_FrameHeight=16\nIce_AnimSpeed=1\n",
         E_FAIL, "Ice_NumFrames can't load from - Data\\Config\\Level.ini", 0, {-1, 99, 99.0, 99, 99, 99.0}},
        {"empty frame", "Ice_NumFrames=7\nIce_FramesInLine=4\nIce_Frame=\nIce_FrameWidth=32\nIce_FrameHeight=16\n"
                        "Ice_AnimSpeed=1\n",
         S_OK, nullptr, -1, {7, 4, 0.0, 32, 16, 1.0}},
        {"other case", "ICE_NUMFRAMES=3\nice_framesinline=1\nIce_Frame=0\nIce_FrameWidth=8\nIce_FrameHeight=8\n"
                       "Ice_AnimSpeed=1\n",
         S_OK, nullptr, -1, {3, 1, 0.0, 8, 8, 1.0}},
        {"zero width", "Ice_NumFrames=7\nIce_FramesInLine=4\nIce_Frame=0\nIce_FrameWidth=0\nIce_FrameHeight=16\n"
                       "Ice_AnimSpeed=1\n",
         E_FAIL, "Ice_FrameWidth can't load from - Data\\Config\\Level.ini", -1, {7, 4, 0.0, 0, 16, 1.0}},
        {"zero per line", "Ice_NumFrames=7\nIce_FramesInLine=0\nIce_Frame=0\nIce_FrameWidth=8\nIce_FrameHeight=8\n"
                          "Ice_AnimSpeed=1\n",
         E_FAIL, "Ice_FramesInLine can't load from - Data\\Config\\Level.ini", -1, {7, 0, 0.0, 8, 8, 1.0}},
        {"negative count", "Ice_NumFrames=-3\nIce_FramesInLine=1\nIce_Frame=0\nIce_FrameWidth=8\nIce_FrameHeight=8\n"
                           "Ice_AnimSpeed=1\n",
         E_FAIL, "Ice_NumFrames can't load from - Data\\Config\\Level.ini", -1, {-3, 1, 0.0, 8, 8, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same file, so the loader must read it afresh on each call.
        folder.Write("Data/Config/Level.ini", "[LEVEL]\n" + c.keys);
        boxes.clear();
        AnimDesc anim = old;
        // The keys looked up are the given name, an underscore and the field, as in Ice_NumFrames,
        // within the section LEVEL.
        EXPECT_EQ(loader.LoadAnimation(anim, "LEVEL", "Ice", ini), c.result);
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].second, c.message);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        std::array<double, 6> got = Fields(anim), expected = Fields(c.expected);
        for (int i = 0; i < 6; ++i) {
            if (i != c.failing) {
                EXPECT_EQ(got[i], expected[i]) << "field " << i;
            }
        }
    }
}

}  // namespace
