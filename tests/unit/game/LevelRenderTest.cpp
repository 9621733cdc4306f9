/*
 * Checks what Level::RenderLayer puts on the screen: the sky in layer 0, ladders and hand bars in
 * layer 1, blocks, sinking bricks and ice glints in layer 2. The draw calls are recorded, and
 * DrawLayer turns them into a list of pictures and positions that a test compares with the
 * expected one, order included. The tests write the global grids, camera, holes and shake channels
 * directly, so the fixture clears the grids and the camera both before and after a test.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RendererTestBase.h"
#include "GridFixture.h"
#include "engine/Timer.h"
#include "game/world/WorldCamera.h"

namespace {

using platform::NullDraw;

// Where a quad was drawn (its top-left corner on the screen) and with which picture.
struct Quad {
    // Compared as a pointer, so two pictures of the same size still count as different.
    const platform::DeviceTexture* texture;
    float x, y;
    bool operator==(const Quad&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Quad& quad) {
    return out << "{" << quad.texture << " at " << quad.x << "," << quad.y << "}";
}

class LevelRenderTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        ClearGrids();
        g_CameraX = g_CameraY = 0.0;
        // The pictures are 40 by 40, the size of a cell, inside a 64 by 64 texture, so their
        // texture coordinates end at 40 / 64 = 0.625 and not at 1.
        for (auto* tiles : {&level.blockTiles, &level.block2Tiles, &level.concreteTiles})
            for (Texture& tile : *tiles) tile = MakeTexture(40, 40, 64);
        for (Texture* picture : {&level.ladder, &level.ladderKnob, &level.handBar}) *picture = MakeTexture(40, 40, 64);
        level.handBarKnob = MakeTexture(16, 16, 16);
        level.background1 = MakeTexture(1000, 800, 1024);
        level.background2 = MakeTexture(1000, 800, 1024);
    }
    void TearDown() override {
        ClearGrids();
        g_CameraX = g_CameraY = 0.0;
        RendererTest::TearDown();
    }

    // Gives the quads of one RenderLayer call in drawing order, taking vertex 0 as the top-left
    // corner. Older records are dropped first; those of this call stay in Draws() until the next
    // one, so a test can still look at vertices, colours and filters afterwards.
    std::vector<Quad> DrawLayer(int layer) {
        Draws().clear();
        level.RenderLayer(layer);
        std::vector<Quad> quads;
        for (const NullDraw& draw : Draws())
            quads.push_back({draw.texture, ScreenX(draw.vertices[0]), ScreenY(draw.vertices[0])});
        return quads;
    }

    static Quad At(const Texture& texture, float x, float y) { return {texture.texture.Get(), x, y}; }

    Level level;
};

TEST_F(LevelRenderTest, BlocksAreDrawnWithTheTilesOfTheirCodeAndShape) {
    PaintLevel(1, 7, {"#%=~f-o."});
    // The column number serves as the shape, so the index of a tile tells which cell it came from:
    // the ice in column 4 must use blockTiles[4] at x = 4 * 40 = 160. Ice and false bricks share
    // the tiles of the plain brick, and the last three cells add nothing to this layer.
    for (int column = 1; column <= 8; ++column) level.tileVariants[GridIndex(column, 7)] = column;
    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{At(level.blockTiles[1], 40, 280), At(level.block2Tiles[2], 80, 280),
                                               At(level.concreteTiles[3], 120, 280), At(level.blockTiles[4], 160, 280),
                                               At(level.blockTiles[5], 200, 280)}));
    // Records without a picture draw nothing.
    Level unloaded;
    Draws().clear();
    unloaded.RenderLayer(2);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(LevelRenderTest, OnlyCellsWithinOneCellOfTheViewAreDrawn) {
    PaintLevel(5, 7, {"#"});
    struct Case {
        double cameraX, cameraY;
        bool drawn;
        float x, y;
    };
    // The cell's corner lies at 5 * 40 = 200 and 7 * 40 = 280 in the level. It is drawn while its
    // screen x is between -40 and 840 and its y between -40 and 640, ends excluded: camera 239
    // gives -39 and a quad, 240 gives -40 and none. 239.9 counts as 239, since the fraction is
    // dropped before the comparison.
    const Case cases[] = {
        {240, 0, false, 0, 0},   {239, 0, true, -39, 280},    {239.9, 0, true, -39, 280},
        {-639, 0, true, 839, 280}, {-640, 0, false, 0, 0},    {0, 320, false, 0, 0},
        {0, 319, true, 200, -39}, {0, -359, true, 200, 639},  {0, -360, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cameraX) + "," + std::to_string(c.cameraY));
        g_CameraX = c.cameraX;
        g_CameraY = c.cameraY;
        const std::vector<Quad> quads = DrawLayer(2);
        if (c.drawn)
            EXPECT_EQ(quads, (std::vector<Quad>{At(level.blockTiles[0], c.x, c.y)}));
        else
            EXPECT_TRUE(quads.empty());
    }
    PaintLevel(5, 7, {"H"});
    // Layer 1 keeps the same limit, and a ladder that is left out takes its knobs with it.
    g_CameraX = 240;
    EXPECT_TRUE(DrawLayer(1).empty());
}

TEST_F(LevelRenderTest, LaddersHaveKnobsAtTheirEndsAndHandBarsCapsAtTheirs) {
    struct Case {
        const char* name;
        int column, row;
        std::vector<std::string_view> map;
        std::vector<Quad> quads;
    };
    // Knobs sit 20 above and 18 below the corner of a ladder's end cells: row 7 gives 280 - 20 =
    // 260 and 280 + 18 = 298. Caps sit 6 to the left and 30 to the right, 1 down. There is none
    // where two cells meet, while the edge of the grid counts as an end. Each cell is followed by
    // its own knobs or caps, which fixes the order of the list.
    const Case cases[] = {
        {"a ladder cell", 5, 7, {"H"},
         {At(level.ladder, 200, 280), At(level.ladderKnob, 200, 260), At(level.ladderKnob, 200, 298)}},
        {"a ladder of two", 5, 6, {"H", "H"},
         {At(level.ladder, 200, 240), At(level.ladderKnob, 200, 220), At(level.ladder, 200, 280),
          At(level.ladderKnob, 200, 298)}},
        {"a ladder at the top", 5, 0, {"H"},
         {At(level.ladder, 200, 0), At(level.ladderKnob, 200, -20), At(level.ladderKnob, 200, 18)}},
        {"a hand bar cell", 5, 7, {"-"},
         {At(level.handBar, 200, 280), At(level.handBarKnob, 194, 281), At(level.handBarKnob, 230, 281)}},
        {"a hand bar of two", 5, 7, {"--"},
         {At(level.handBar, 200, 280), At(level.handBarKnob, 194, 281), At(level.handBar, 240, 280),
          At(level.handBarKnob, 270, 281)}},
        {"a hand bar at the left", 0, 7, {"-"},
         {At(level.handBar, 0, 280), At(level.handBarKnob, -6, 281), At(level.handBarKnob, 30, 281)}},
        {"hidden ladders are drawn by their own objects", 5, 7, {"h"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearGrids();
        PaintLevel(c.column, c.row, c.map);
        EXPECT_EQ(DrawLayer(1), c.quads);
    }
    ClearGrids();
    // A hidden ladder that is just appearing has a code of its own, which this layer skips too.
    SetBlock(5, 7, cell::HiddenLadderAppearing);
    EXPECT_TRUE(DrawLayer(1).empty());
}

TEST_F(LevelRenderTest, TheBrickOfAHoleSinksByItsDepth) {
    SetBlock(5, 7, cell::HoleOpen);
    // An open hole still has a shape, and the sinking brick takes its tile from it.
    level.tileVariants[GridIndex(5, 7)] = 9;
    struct Case {
        int oldCode;
        double depth;
        const Texture* tile;
        float y, v;
    };
    // The depth is cut to whole pixels: 12.7 moves the top edge from 280 to 292 and v to 12 / 64 =
    // 0.1875. Both move together, so the brick loses its upper rows while the others keep their
    // place. At 40 nothing of the cell is left to draw. Holes with concrete or 0 as their old code
    // show no brick.
    const Case cases[] = {
        {cell::Brick, 12.7, &level.blockTiles[9], 292, 0.1875f},
        {cell::Brick2, 0.0, &level.block2Tiles[9], 280, 0.0f},
        {cell::Brick, 39.9, &level.blockTiles[9], 319, 0.609375f},
        {cell::Brick, 40.0, nullptr, 0, 0},
        {cell::Concrete, 10.0, nullptr, 0, 0},
        {0, 10.0, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldCode) + " at " + std::to_string(c.depth));
        HoleRecord hole;
        hole.oldCode = c.oldCode;
        hole.column = 5;
        hole.row = 7;
        hole.depth = c.depth;
        g_Holes = {hole};
        const std::vector<Quad> quads = DrawLayer(2);
        if (!c.tile) {
            EXPECT_TRUE(quads.empty());
            continue;
        }
        ASSERT_EQ(quads, (std::vector<Quad>{At(*c.tile, 200, c.y)}));
        // The assertion above ends the test unless exactly one quad was drawn, so this index is
        // valid.
        const NullDraw& draw = Draws()[0];
        EXPECT_EQ(ScreenY(draw.vertices[2]), 320.0f);  // cut off at the cell's bottom line
        EXPECT_EQ(ScreenX(draw.vertices[2]), 240.0f);
        EXPECT_FLOAT_EQ(draw.vertices[0].v, c.v);
        EXPECT_EQ(draw.vertices[2].v, 0.625f);
    }
    // The camera counts in whole pixels.
    g_CameraX = 10.7;
    g_CameraY = 20.2;
    g_Holes[0].oldCode = cell::Brick;
    g_Holes[0].depth = 12.7;
    // 200 - 10 = 190 and 280 + 12 - 20 = 272. With its fraction kept, the camera would give x =
    // 189.3.
    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{At(level.blockTiles[9], 190, 272)}));
}

TEST_F(LevelRenderTest, AGlintWaitsThenPlaysOnceAndWaitsAgain) {
    for (TextureStrip& strip : level.iceStrips) strip = MakeStrip(64, 4);
    IceGlint glint;
    glint.x = 190;
    glint.y = 268;
    glint.timer = 1.0;
    glint.picture = 1;
    glint.anim = AnimDesc{3, 1, 0.0, 64, 64, 1.0};
    level.glints = {glint};
    g_FrameTime = 2.0;
    g_CameraX = 10.5;
    // Refers to the level's own glint and not to the local one, so what each draw changes can be
    // read here.
    const IceGlint& g = level.glints[0];
    const std::vector<TextureHandle>& tiles = level.iceStrips[1].tiles;

    // Drawing also advances the glint, and the picture is chosen before the step. The wait of 1
    // runs out and stops at 0, frame 0 is shown, and Frame moves on by 2. The next draw shows
    // frame 2 and steps past the last of the three frames.
    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{{tiles[0].Get(), 180, 268}}));
    EXPECT_EQ(g.anim.Frame, 2.0);
    EXPECT_EQ(g.timer, 0.0);

    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{{tiles[2].Get(), 180, 268}}));
    EXPECT_EQ(g.anim.Frame, 0.0);  // played through: back to the start, and a new wait
    EXPECT_GE(g.timer, 180.0);
    EXPECT_LE(g.timer, 600.0);

    const double wait = g.timer;
    // During the wait the first picture stays on the screen and only the timer runs.
    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{{tiles[0].Get(), 180, 268}}));
    EXPECT_EQ(g.anim.Frame, 0.0);
    EXPECT_EQ(g.timer, wait - 2.0);
}

TEST_F(LevelRenderTest, TheSkyMovesSlowerThanTheLevel) {
    g_CameraX = 800;
    g_CameraY = 600;
    // The first background moves by an eighth of the camera's x and a sixth of its y, the second
    // by a quarter and a third: 800 / 8 = 100, 800 / 4 = 200.
    EXPECT_EQ(DrawLayer(0), (std::vector<Quad>{At(level.background1, -100, -100), At(level.background2, -200, -200)}));

    // One cloud in each list, drawn centred between the two backgrounds, list by list.
    const AnimDesc still{0, 1, 0.0, 64, 32, 0.0};
    for (int i = 0; i < kCloudLayers; ++i) {
        level.cloudStrips[i] = MakeStrip(64, 1);
        const ParticleFade fade{128.0, 0.0, -1};
        ParticleParams params{};
        params[0] = 3.0;
        level.renderer.AddEffect(level.clouds[i], still, 500 + i, 160, nullptr, nullptr, nullptr, &fade, 0, 0,
                                 0xFFFFFFFFu, &params);
    }
    g_CameraX = 400;
    g_CameraY = 300;
    const std::vector<Quad> quads = DrawLayer(0);
    // A cloud is 64 by 32 and placed by its centre: 500 - 32 = 468 and 160 - 16 = 144, then 100
    // less on both axes for the camera. Each list's cloud starts one pixel further right, so a
    // changed order of the lists would show.
    EXPECT_EQ(quads, (std::vector<Quad>{At(level.background1, -50, -50),
                                        {level.cloudStrips[0].tiles[0].Get(), 368, 44},
                                        {level.cloudStrips[1].tiles[0].Get(), 369, 44},
                                        {level.cloudStrips[2].tiles[0].Get(), 370, 44},
                                        At(level.background2, -100, -100)}));
    // Index 1 is the first cloud; its alpha of 128 becomes the top byte 0x80 of the colour.
    EXPECT_EQ(Draws()[1].filter, platform::Filter::Bilinear);
    EXPECT_EQ(Draws()[1].vertices[0].color, 0x80FFFFFFu);
    EXPECT_EQ(Draws()[0].filter, platform::Filter::Point);
}

TEST_F(LevelRenderTest, TheLevelShakesOnChannelZero) {
    PaintLevel(5, 7, {"#"});
    g_ShakeChannels[0].offsetX = 5;
    g_ShakeChannels[0].offsetY = -3;
    g_ShakeChannels[4].offsetX = 50;
    // With channel 4 left selected, the layer has to choose channel 0 itself, or the brick would
    // land at x = 250 instead of 205.
    g_ShakeChannel = 4;
    EXPECT_EQ(DrawLayer(2), (std::vector<Quad>{At(level.blockTiles[0], 205, 277)}));
    EXPECT_EQ(g_ShakeActive, 0);
}

}  // namespace
