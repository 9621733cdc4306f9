/*
 * Runs Level::Init and Level::ReleaseTextures against small pictures written to a scratch folder
 * and a device whose textures can be read back. The fixture writes one Level.ini and the pictures
 * of two worlds, then paints a tiny level with a stale gem count, so a test can tell whether Init
 * also set the level up for play. The tests choose the world through g_WorldIndex, call Init and
 * compare level.loaded, which lists the pictures and strips in load order, with the expected
 * order. Messages to the player are read from boxes. Grids and counters are globals, so TearDown
 * puts them back.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../RendererTestBase.h"
#include "../TempFolder.h"
#include "GridFixture.h"
#include "engine/ResourceArchive.h"
#include "game/GameState.h"
#include "game/world/GameWorld.h"
#include "platform/NullVideo.h"

namespace {

// The numbers differ from one another where a test reads them back, and 0.5 is exact in binary, so
// the speed can be compared with EXPECT_EQ.
const char* const kLevelIni =
    "[LEVEL]\n"
    "Ice_NumFrames=3\nIce_FramesInLine=1\nIce_Frame=0\nIce_FrameWidth=64\nIce_FrameHeight=64\nIce_AnimSpeed=0.5\n"
    "Cloud_NumFrames=0\nCloud_FramesInLine=1\nCloud_Frame=0\nCloud_FrameWidth=64\nCloud_FrameHeight=32\n"
    "Cloud_AnimSpeed=0\n"
    "CloudsAlpha1=90\nCloudsAlpha2=120\nCloudsAlpha3=150\n";

// Every pixel tells where it lies in its picture, and the tag which picture it is.
uint32_t Pixel(int x, int y, uint32_t tag) {
    // Red is x, green is y, blue is the tag. Only the low byte of x is kept: x = 600 gives 88. The
    // left edges of the 16 tiles of a strip, 0 to 600 in steps of 40, still give 16 different
    // reds.
    return 0xFF000000u | static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 | tag;
}

// The level's pictures of one world in a scratch game folder, with "Level.ini".
class LevelLoadTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        working = std::make_unique<WorkingFolder>(folder.Path());
        CloseArchives();
        ClearGrids();
        folder.Write("Data/Config/Level.ini", kLevelIni);
        // At 64 x 64 a tile, a height of 128 cuts into 2 tiles; the tests count them in
        // iceStrips[0].
        WritePicture("Data/Game/Worlds/Common/Ice1.dds", 64, 128);
        WritePicture("Data/Game/Worlds/Common/Ice2.dds", 64, 64);
        // Folder names count from 1 and g_WorldIndex from 0: these are the worlds of index 0 and
        // 2.
        for (const char* world : {"1", "3"}) {
            const std::string w = std::string("Data/Game/Worlds/") + world + "/";
            WritePicture(w + "BackGround/BackGround1.dds", 100, 80);
            WritePicture(w + "BackGround/BackGround2.dds", 100, 80);
            WritePicture(w + "Blocks/Block.tga", 640, 40, 1);
            WritePicture(w + "Blocks/Block2.tga", 640, 40, 2);
            WritePicture(w + "Blocks/Concrete.tga", 640, 40, 3);
            WritePicture(w + "Blocks/Ladder.tga", 40, 40);
            WritePicture(w + "Blocks/Ladder_Knob.tga", 40, 40);
            WritePicture(w + "Blocks/HBar.tga", 40, 40);
            WritePicture(w + "Blocks/HBar_Knob.dds", 16, 16);
            // World 3 gets cloud pictures too, so a test that finds no clouds there shows they
            // were skipped, not missing.
            for (const char* cloud : {"Cloud1", "Cloud2", "Cloud3"})
                WritePicture(w + "BackGround/" + cloud + ".dds", 64, 64);
        }
        // A level to start: its bonus point and its gem count show whether the set-up ran.
        PaintLevel(5, 5, {"P$"});
        // The painted level holds no gem, so this 5 drops to 0 only if the start of the level
        // resets it.
        g_GemsLeft = 5;
        g_WorldIndex = 0;
    }
    void TearDown() override {
        // Comes before the base TearDown, while the renderer the base set up is still there.
        level.ReleaseTextures();
        g_WorldIndex = 0;
        g_GemsLeft = 0;
        g_LevelsSinceLife = 0;
        ClearGrids();
        working.reset();
        RendererTest::TearDown();
    }

    void WritePicture(const std::string& path, int width, int height, uint32_t tag = 0) {
        std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) argb[static_cast<size_t>(y) * width + x] = Pixel(x, y, tag);
        // The pixels are written as PNG whatever the extension says, so loading has to go by the
        // content. A failed ASSERT leaves only this helper; the test goes on.
        ASSERT_TRUE(platform::WritePng(folder.Write(path, ""), argb, width, height));
    }

    // The pictures of a world, in the order they load.
    std::vector<Texture*> WorldTextures() {
        // 2 backgrounds, 3 x 16 tiles and 4 single pictures make 54. The pointers lead into level
        // itself, so comparing the lists checks which record each picture went to as well as the
        // order.
        std::vector<Texture*> textures{&level.background1, &level.background2};
        for (auto* tiles : {&level.blockTiles, &level.block2Tiles, &level.concreteTiles})
            for (Texture& tile : *tiles) textures.push_back(&tile);
        for (Texture* picture : {&level.ladder, &level.ladderKnob, &level.handBar, &level.handBarKnob})
            textures.push_back(picture);
        return textures;
    }

    // The level was set up for play: the gem count started afresh and the bonus point taken out.
    void ExpectLevelStarted() {
        EXPECT_EQ(g_GemsLeft, 0);
        // The "$" is the second character of a row painted from column 5, hence column 6.
        EXPECT_EQ(g_BonusPoints, (std::vector<CellPos>{{6, 5}}));
    }

    // The texture must be loaded, since its pointer is dereferenced unchecked.
    static uint32_t FirstTexel(const Texture& texture) {
        return dynamic_cast<const platform::NullTexture&>(*texture.texture.Get()).Texel(0, 0);
    }

    TempFolder folder;
    // Declared after folder, so it is destroyed first even if TearDown did not reset it.
    std::unique_ptr<WorkingFolder> working;
    Level level;
};

TEST_F(LevelLoadTest, LoadsTheWorldsPicturesInOrderAndStartsTheLevel) {
    EXPECT_EQ(level.Init(), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(level.loaded.textures, WorldTextures());
    EXPECT_EQ(level.loaded.strips, (std::vector<TextureStrip*>{&level.iceStrips[0], &level.iceStrips[1],
                                                                &level.cloudStrips[0], &level.cloudStrips[1],
                                                                &level.cloudStrips[2]}));
    for (Texture* texture : level.loaded.textures) EXPECT_NE(texture->texture.Get(), nullptr);
    EXPECT_EQ(level.iceStrips[0].tiles.size(), 2u);
    EXPECT_EQ(level.iceAnim.NumFrames, 3);
    EXPECT_EQ(level.iceAnim.AnimSpeed, 0.5);
    EXPECT_EQ(level.cloudAnim.FrameHeight, 32);
    EXPECT_EQ(level.cloudAlphas, (std::array<int, kCloudLayers>{90, 120, 150}));

    // Tile i is the 40 x 40 square at x = 40 i of its picture.
    EXPECT_EQ(level.blockTiles[3].width, 40);
    EXPECT_EQ(level.blockTiles[3].height, 40);
    // Tile 3 starts at x = 3 x 40 = 120; the tag 1 proves it was cut from Block.tga and not from
    // another strip.
    EXPECT_EQ(FirstTexel(level.blockTiles[3]), Pixel(120, 0, 1));
    EXPECT_EQ(FirstTexel(level.block2Tiles[15]), Pixel(600, 0, 2));
    EXPECT_EQ(FirstTexel(level.concreteTiles[0]), Pixel(0, 0, 3));
    EXPECT_EQ(level.background1.width, 100);

    ExpectLevelStarted();
    // Asks only for a cloud in some layer, not for a number in each.
    EXPECT_FALSE(level.clouds[0].empty() && level.clouds[1].empty() && level.clouds[2].empty());
}

TEST_F(LevelLoadTest, TheThirdWorldLoadsNoCloudsAndAWorldBeyondItOnlyTheIce) {
    g_WorldIndex = 2;
    EXPECT_EQ(level.Init(), 0);
    EXPECT_EQ(level.loaded.textures, WorldTextures());
    EXPECT_EQ(level.loaded.strips, (std::vector<TextureStrip*>{&level.iceStrips[0], &level.iceStrips[1]}));
    EXPECT_EQ(level.cloudAlphas, (std::array<int, kCloudLayers>{0, 0, 0}));
    EXPECT_TRUE(level.cloudStrips[0].tiles.empty());

    // No folder exists for this index, so success without a message shows that no world picture
    // was tried. The 54 pictures of the Init before must also have left the list.
    g_WorldIndex = 5;
    EXPECT_EQ(level.Init(), 0);
    EXPECT_TRUE(level.loaded.textures.empty());
    EXPECT_EQ(level.loaded.strips.size(), 2u);
    EXPECT_TRUE(boxes.empty());
}

// The loading stops at the first load that fails; the level is set up for play all the same.
TEST_F(LevelLoadTest, AFailedLoadStopsTheLoadingButTheLevelStillStarts) {
    struct Case {
        const char* name;
        const char* missingFile;
        const char* message;
        size_t textures, strips;
    };
    // The counts follow from the load order. Without Block2.tga, 2 backgrounds and 16 block tiles
    // are in, after both ice strips. Without Cloud2.dds, all 54 pictures are in, with the ice
    // strips and the first cloud. With a bad ice description, one ice strip is in and no picture.
    const Case cases[] = {
        {"a tile picture", "Data/Game/Worlds/1/Blocks/Block2.tga", "Can't load - Data\\Game\\Worlds\\1\\Blocks\\Block2.tga",
         2 + 16, 2},
        {"a cloud", "Data/Game/Worlds/1/BackGround/Cloud2.dds",
         "Can't load - Data\\Game\\Worlds\\1\\BackGround\\Cloud2.dds", 54, 3},
        {"the glint's description", nullptr, "Ice_AnimSpeed can't load from - Data\\Config\\Level.ini", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.missingFile) {
            std::filesystem::rename(folder / c.missingFile, folder / "aside");
        } else {
            std::string ini = kLevelIni;
            // 13 is the length of "Ice_AnimSpeed"; the key is renamed, so its value can't be
            // found.
            ini.replace(ini.find("Ice_AnimSpeed"), 13, "Ice_Unused");
            folder.Write("Data/Config/Level.ini", ini);
        }
        boxes.clear();
        ClearGrids();
        // The start in the case before took the bonus point out of the grid, so each case needs it
        // painted again.
        PaintLevel(5, 5, {"P$"});
        g_GemsLeft = 5;

        EXPECT_EQ(level.Init(), E_FAIL);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second, c.message);
        EXPECT_EQ(level.loaded.textures.size(), c.textures);
        EXPECT_EQ(level.loaded.strips.size(), c.strips);
        // The knob is the last of the 54 pictures. The third case expects it empty although the
        // second loaded it, so Init has to free the old pictures before it can fail.
        EXPECT_EQ(level.handBarKnob.texture.Get() != nullptr, c.textures == 54);
        EXPECT_EQ(level.cloudAlphas, (std::array<int, kCloudLayers>{0, 0, 0}));
        ExpectLevelStarted();

        if (c.missingFile)
            std::filesystem::rename(folder / "aside", folder / c.missingFile);
        else
            folder.Write("Data/Config/Level.ini", kLevelIni);
    }
}

TEST_F(LevelLoadTest, LoadingAgainWithoutAReleaseFreesWhatWasLoadedFirst) {
    ASSERT_EQ(level.Init(), 0);
    // Copies keep the old handles while Init overwrites the level's own records; a copy that reads
    // null afterwards shows that the old texture itself was released.
    const Texture first = level.background1;
    const TextureHandle firstTile = level.iceStrips[0].tiles[0];
    ASSERT_EQ(level.Init(), 0);
    EXPECT_EQ(level.loaded.textures.size(), 54u);
    EXPECT_EQ(level.loaded.strips.size(), 5u);
    // Still 2, not 4: the new tiles replace the old ones instead of being appended.
    EXPECT_EQ(level.iceStrips[0].tiles.size(), 2u);
    EXPECT_EQ(first.texture.Get(), nullptr);
    EXPECT_EQ(firstTile.Get(), nullptr);
    EXPECT_NE(level.background1.texture.Get(), nullptr);
}

TEST_F(LevelLoadTest, ReleasingFreesEveryPictureAndKeepsTheRecords) {
    ASSERT_EQ(level.Init(), 0);
    // Copied because the release empties the list.
    const std::vector<Texture*> textures = level.loaded.textures;
    level.ReleaseTextures();
    for (Texture* texture : textures) EXPECT_EQ(texture->texture.Get(), nullptr);
    for (const TextureStrip& strip : level.iceStrips) EXPECT_TRUE(strip.tiles.empty());
    for (const TextureStrip& strip : level.cloudStrips) EXPECT_TRUE(strip.tiles.empty());
    EXPECT_TRUE(level.loaded.textures.empty());
    EXPECT_TRUE(level.loaded.strips.empty());
    EXPECT_EQ(level.background1.width, 100);
    EXPECT_EQ(level.iceStrips[0].tileWidth, 64);
    // A second release in a row must find nothing to do.
    level.ReleaseTextures();

    // Once the device has gone a release only forgets the pictures.
    ASSERT_EQ(level.Init(), 0);
    // The device goes first here, the reverse of the usual order, and the handles and lists must
    // still end up empty.
    g_GraphicsDevice.Cleanup();
    level.ReleaseTextures();
    EXPECT_EQ(level.background1.texture.Get(), nullptr);
    EXPECT_TRUE(level.iceStrips[0].tiles.empty());
    EXPECT_TRUE(level.loaded.textures.empty());
}

}  // namespace
