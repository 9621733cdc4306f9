// The level preview on the null device: the autotile variants, the bounds and centring, the
// passes and what each code draws where, the exits' own counters, and loading from a scratch
// folder (a whole set, and a strip too narrow for its tiles).
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../RendererTestBase.h"
#include "../TempFolder.h"
#include "engine/Timer.h"
#include "game/level/LevelPreview.h"

namespace {

using Draw = platform::NullDraw;

class LevelPreviewTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        g_InterfaceFrameTime = 1.0;
    }
    void TearDown() override {
        preview.ReleaseTextures();
        for (Texture* texture : made) ReleaseTexture(*texture);
        g_InterfaceFrameTime = 0.0;
        RendererTest::TearDown();
    }

    // Gives every picture of world 0 and the shared ones a texture of its own, with the frame at
    // the screen's corner, as Init would leave them without reading a file.
    void FakeLoad() {
        auto make = [this](Texture& texture, int side) {
            texture = MakeTexture(side, side, 16);
            made.push_back(&texture);
            names[texture.texture.Get()] = made.size();
        };
        LevelPreview::WorldImages& w = preview.worlds[0];
        for (auto& tile : w.blocks) make(tile, 10);
        for (auto& tile : w.concrete) make(tile, 10);
        for (Texture* t : {&w.ladder, &w.handBar, &w.ice, &w.teleport}) make(*t, 10);
        for (auto& gem : w.gems) make(gem, 10);
        for (Texture* t : {&w.key, &preview.bomb, &preview.decoy, &preview.trap}) make(*t, 12);
        preview.exitSheet = MakeStrip(64, 1);
        preview.heroSheet = MakeStrip(64, 1);
        preview.exitAnim = AnimDesc{15, 4, 0.0, 16, 16, 0.5};
        preview.heroAppear = AnimDesc{15, 4, 0.0, 16, 16, 0.25};
        preview.cellSize = 10;
        preview.Xpos = 0;
        preview.Ypos = 0;
    }

    void Put(int column, int row, uint16_t code, uint16_t object = 0) {
        preview.levelLayer[LevelPreview::Index(column, row)] = code;
        preview.objectLayer[LevelPreview::Index(column, row)] = object;
    }
    void Prepare() {
        preview.CollectExits();
        preview.Prepare();
    }
    int Variant(int column, int row) const { return preview.variants[LevelPreview::Index(column, row)]; }

    // The texture of a draw and its top-left corner on the screen.
    struct Seen {
        platform::DeviceTexture* texture;
        int x, y;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> Drawn() {
        std::vector<Seen> seen;
        for (const Draw& d : Draws())
            seen.push_back({d.texture, static_cast<int>(std::lround(ScreenX(d.vertices[0]))),
                            static_cast<int>(std::lround(ScreenY(d.vertices[0])))});
        return seen;
    }
    static platform::DeviceTexture* Of(const Texture& texture) { return texture.texture.Get(); }
    static platform::DeviceTexture* Of(const TextureStrip& strip) { return strip.tiles[0].Get(); }

    LevelPreview preview;
    std::vector<Texture*> made;
    std::map<platform::DeviceTexture*, size_t> names;
};

TEST_F(LevelPreviewTest, EachCellTakesTheVariantOfItsSolidNeighbours) {
    // up, down, left, right for variants 0 to 15.
    const bool rows[16][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1},
                              {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 0, 1, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, 1, 1},
                              {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    for (int variant = 0; variant < 16; ++variant) {
        preview.levelLayer.fill(0);
        Put(5, 5, 1);
        const bool* n = rows[variant];
        if (n[0]) Put(5, 4, 2);
        if (n[1]) Put(5, 6, 3);
        if (n[2]) Put(4, 5, 4);
        if (n[3]) Put(6, 5, 5);
        preview.AutotileAll();
        EXPECT_EQ(Variant(5, 5), variant);
    }
    // Only codes 1 to 5 are solid.
    for (uint16_t code : {0, 6, 7, 8, 9, 12, 27, 101, 268}) {
        preview.levelLayer.fill(0);
        Put(5, 5, 1);
        Put(5, 4, code);
        preview.AutotileAll();
        EXPECT_EQ(Variant(5, 5), 0) << code;
    }
}

TEST_F(LevelPreviewTest, RowsWrapAroundSidewaysButNotUpOrDown) {
    Put(0, 3, 1);
    Put(39, 3, 1);
    Put(10, 0, 1);
    Put(10, 29, 1);
    preview.AutotileAll();
    EXPECT_EQ(Variant(0, 3), 4);   // left: column 39
    EXPECT_EQ(Variant(39, 3), 2);  // right: column 0
    EXPECT_EQ(Variant(10, 0), 0);
    EXPECT_EQ(Variant(10, 29), 0);
    EXPECT_EQ(Variant(20, 10), 0);
}

TEST_F(LevelPreviewTest, TheUsedAreaIsCentredInTheFrame) {
    FakeLoad();
    struct Case {
        int first, last;  // columns
        int top, bottom;  // rows
        int slotX, slotY;
    };
    for (Case c : {Case{5, 34, 3, 10, 5, 11}, Case{0, 39, 0, 29, 0, 0}, Case{10, 20, 14, 14, 15, 15}}) {
        preview.levelLayer.fill(0);
        Put(c.first, c.top, 1);
        Put(c.last, c.bottom, 1);
        Prepare();
        EXPECT_EQ(preview.firstColumn, c.first);
        EXPECT_EQ(preview.lastColumn, c.last);
        EXPECT_EQ(preview.firstRow, c.top);
        EXPECT_EQ(preview.lastRow, c.bottom);
        Draws().clear();
        preview.Render(7, 3, 255);
        ASSERT_EQ(Draws().size(), 2u);
        std::vector<Seen> seen = Drawn();
        EXPECT_EQ(seen[0].x, 7 + 10 * c.slotX) << c.first << ".." << c.last;
        EXPECT_EQ(seen[0].y, 3 + 10 * c.slotY);
        EXPECT_EQ(seen[1].x, 7 + 10 * (c.slotX + c.last - c.first));
    }
    // The object layer does not count; an empty level layer draws nothing.
    preview.levelLayer.fill(0);
    Put(4, 4, 0, 373);
    Prepare();
    EXPECT_EQ(preview.firstColumn, -1);
    EXPECT_EQ(preview.lastRow, -1);
    Draws().clear();
    preview.Render(0, 0, 255);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(LevelPreviewTest, EachCodeDrawsItsPictureInItsPassAndPlace) {
    FakeLoad();
    const LevelPreview::WorldImages& w = preview.worlds[0];
    // Row 0 of a level spanning columns 0 to 39 and rows 0 to 29, so cell (c, r) is at (10c, 10r).
    Put(0, 0, 0, 374);   // a gem on an empty cell
    Put(1, 0, 1, 375);   // a gem inside a brick is not shown; the brick has ice on its right
    Put(2, 0, 4);        // ice: its block tile (brick and concrete beside it), then the ice over it
    Put(3, 0, 3);        // concrete (ice on its left)
    Put(4, 0, 6);        // ladder
    Put(5, 0, 7);        // hidden ladder: nothing
    Put(6, 0, 8);        // hand bar
    Put(7, 0, 12);       // teleport entrance
    Put(8, 0, 27);       // teleport exit
    Put(9, 0, 268);      // key
    Put(10, 0, 269);     // trap
    Put(11, 0, 271);     // bomb
    Put(12, 0, 272);     // decoy
    Put(13, 0, 9);       // exit
    Put(14, 0, 11);      // hero start
    Put(0, 29, 1);       // a brick whose left neighbour is column 39
    Put(39, 29, 5);      // a false brick: a block tile
    Prepare();
    Draws().clear();
    preview.Render(0, 0, 128);
    const std::vector<Seen> expected = {
        {Of(w.gems[1]), 0, 0},      {Of(w.blocks[2]), 10, 0},   {Of(w.blocks[9]), 20, 0}, {Of(w.ice), 20, 0},
        {Of(w.concrete[4]), 30, 0}, {Of(w.ladder), 40, 0},      {Of(w.handBar), 60, 0},   {Of(w.teleport), 70, 0},
        {Of(w.teleport), 80, 0},    {Of(w.blocks[4]), 0, 290},  {Of(w.blocks[2]), 390, 290},
        // Items centred 4 px right of the cell's corner on its top edge; the animations 4 px lower.
        {Of(w.key), 90 + 4 - 6, -6}, {Of(preview.trap), 100 + 4 - 6, -6}, {Of(preview.bomb), 110 + 4 - 6, -6},
        {Of(preview.decoy), 120 + 4 - 6, -6}, {Of(preview.exitSheet), 130 + 4 - 8, 4 - 8},
        {Of(preview.heroSheet), 140 + 4 - 8, 4 - 8}};
    EXPECT_EQ(Drawn(), expected);
    for (const Draw& d : Draws()) EXPECT_EQ(d.vertices[0].color >> 24, 128u);

    // Another world value draws no tiles and no key; exits, hero start and other items stay.
    preview.world = 3;
    Draws().clear();
    preview.Render(0, 0, 255);
    EXPECT_EQ(Draws().size(), 5u);
}

TEST_F(LevelPreviewTest, EveryExitRunsItsOwnCounterOnInterfaceTime) {
    FakeLoad();
    Put(3, 2, 9);
    Put(1, 5, 10);
    Put(6, 6, 11);
    Put(7, 6, 11);
    Prepare();
    ASSERT_EQ(preview.exitAnims.size(), 2u);
    preview.exitAnims[1].Frame = 5.0;  // the second in row order: (1, 5)
    preview.Render(0, 0, 255);
    EXPECT_EQ(preview.exitAnims[0].Frame, 0.5);
    EXPECT_EQ(preview.exitAnims[1].Frame, 5.5);
    EXPECT_EQ(preview.heroAppear.Frame, 0.5) << "once per hero-start cell";

    // An exit the list does not know draws no animation.
    Put(5, 4, 9);
    Draws().clear();
    preview.Render(0, 0, 255);
    EXPECT_EQ(Draws().size(), 4u);
    preview.ReleaseTextures();
    EXPECT_TRUE(preview.exitAnims.empty());
    preview.Render(0, 0, 255);
    preview.ReleaseTextures();
}

void PutU32(std::string& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A picture of one colour as an uncompressed 32-bit DDS.
std::string Dds(int width, int height) {
    std::string bytes = "DDS ";
    for (uint32_t value : {124u, 0x100Fu, static_cast<uint32_t>(height), static_cast<uint32_t>(width),
                           static_cast<uint32_t>(width * 4), 0u, 0u})
        PutU32(bytes, value);
    for (int i = 0; i < 11; ++i) PutU32(bytes, 0);
    for (uint32_t value : {32u, 0x41u, 0u, 32u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, 0x1000u, 0u, 0u,
                           0u, 0u})
        PutU32(bytes, value);
    for (int i = 0; i < width * height; ++i) bytes += std::string("\x40\x80\xC0\xFF", 4);
    return bytes;
}

// A picture of one colour as an uncompressed top-down TGA.
std::string Tga(int width, int height) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;
    for (int i = 0; i < width * height; ++i) bytes += std::string("\x40\x80\xC0\xFF", 4);
    return bytes;
}

class LevelPreviewLoadTest : public LevelPreviewTest {
protected:
    // Every file Init reads; the block strip of the first world as wide as given.
    void WriteSet(int blockWidth) {
        folder.Write("data/config/menusurfaces.ini",
                     "[LevPos]\nXpos=307\nYpos=173\n[HEROAPPEAR]\nAppear_NumFrames=15\nAppear_FramesInLine=4\n"
                     "Appear_Frame=0\nAppear_FrameWidth=16\nAppear_FrameHeight=16\nAppear_AnimSpeed=0.25\n"
                     "[EXITANIM]\nExit_NumFrames=15\nExit_FramesInLine=4\nExit_Frame=0\nExit_FrameWidth=16\n"
                     "Exit_FrameHeight=16\nExit_AnimSpeed=0.2\n");
        const std::string common = "data/menu/previewworlds/common/";
        for (const char* name : {"bomb.dds", "fakehero.dds", "trap.dds"}) folder.Write(common + name, Dds(12, 12));
        for (const char* name : {"hero.dds", "exit.dds"}) folder.Write(common + name, Dds(64, 64));
        for (int w = 1; w <= 3; ++w) {
            const std::string dir = "data/menu/previewworlds/" + std::to_string(w) + "/";
            folder.Write(dir + "block1.tga", Tga(w == 1 ? blockWidth : 160, 10));
            folder.Write(dir + "concrete.tga", Tga(160, 10));
            for (const char* name : {"ice.tga", "ladder.tga", "hbar.tga", "teleport.tga", "gem1.tga", "gem2.tga",
                                     "gem3.tga", "gem4.tga", "gem5.tga", "gem6.tga"})
                folder.Write(dir + name, Tga(10, 10));
            folder.Write(dir + "key.dds", Dds(12, 12));
        }
    }
    TempFolder folder;
};

TEST_F(LevelPreviewLoadTest, InitLoadsEveryPictureAndPreparesTheLayers) {
    WriteSet(160);
    WorkingFolder in(folder.Path());
    Put(2, 3, 9);
    Put(30, 20, 1);
    ASSERT_EQ(preview.Init(), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(preview.textures.size(), 132u);
    EXPECT_EQ(preview.Xpos, 307);
    EXPECT_EQ(preview.Ypos, 173);
    EXPECT_EQ(preview.cellSize, 10);
    EXPECT_EQ(preview.heroAppear.FrameWidth, 16);
    EXPECT_EQ(preview.exitAnims.size(), 1u);
    EXPECT_EQ(preview.firstColumn, 2);
    EXPECT_EQ(preview.lastRow, 20);
    EXPECT_EQ(preview.worlds[2].blocks[15].width, 10);
    preview.ReleaseTextures();
    EXPECT_TRUE(preview.textures.empty());
    EXPECT_TRUE(preview.heroSheet.tiles.empty());
    ASSERT_EQ(preview.Init(), S_OK) << "again after a release";
    EXPECT_EQ(preview.textures.size(), 132u);
}

TEST_F(LevelPreviewLoadTest, AStripTooNarrowForItsTilesIsRefused) {
    WriteSet(150);
    WorkingFolder in(folder.Path());
    Put(2, 3, 1);
    Put(4, 3, 9);
    EXPECT_EQ(preview.Init(), E_FAIL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Can't load - data\\menu\\previewworlds\\1\\block1.tga");
    EXPECT_EQ(preview.textures.size(), 3u) << "the shared items only";
    EXPECT_EQ(preview.firstColumn, -1) << "the grids are left unprepared";
    // Drawing copes with what did not load.
    preview.CollectExits();
    preview.Prepare();
    Draws().clear();
    preview.Render(0, 0, 255);
    EXPECT_EQ(Draws().size(), 1u) << "only the exit";
}

}  // namespace
