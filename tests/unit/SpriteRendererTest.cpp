/*
 * Checks the quads, colours, render states and animation frames that a sprite renderer hands to a
 * drawing device, by reading the device's recorded draws back instead of looking at pixels. A test
 * sets up textures and globals such as the brightness or the frame time, issues draws, then
 * compares the recorded corners, texture coordinates, filter and blend with hand-worked values.
 * Corners run clockwise from the top-left, with x and y measured from the middle of an 800 x 600
 * scene and y pointing up. Since the record and the globals are shared, a test clears the one
 * before counting and sets the other before drawing.
 */
#include "engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "RendererTestBase.h"

namespace {

using platform::NullDraw;

class SpriteRendererTest : public RendererTest {
protected:
    // The one quad drawn by `draw`, or a failure.
    template <typename Draw>
    NullDraw DrawOne(Draw draw) {
        // Earlier draws are dropped first so that the count covers this call alone. The result is
        // a copy, so it stays usable after a later call clears the record again.
        Draws().clear();
        draw();
        EXPECT_EQ(Draws().size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty record has to yield a blank quad here, or
        // the index would run past the end.
        return Draws().empty() ? NullDraw{} : Draws()[0];
    }

    SpriteRenderer renderer;
};

// With the default tolerance of 0 the match must be exact; only results that pass through sines
// and cosines need some slack.
void ExpectCorner(const platform::SpriteVertex& v, float x, float y, float tolerance = 0.0f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
}

// A sprite at 0, 0 starts at -400.5, 300.5: the scene's top-left corner, moved half a pixel left
// and up so that texels fall on whole pixels. The 40-pixel picture fills 40 / 64 = 0.625 of its
// texture, which is where u and v end.
TEST_F(SpriteRendererTest, QuadsMapTexelsOntoPixels) {
    Texture texture = MakeTexture(40, 40, 64);
    NullDraw quad = DrawOne([&] { renderer.DrawSprite(texture, 0, 0); });
    ExpectCorner(quad.vertices[0], -400.5f, 300.5f);
    ExpectCorner(quad.vertices[1], -360.5f, 300.5f);
    ExpectCorner(quad.vertices[2], -360.5f, 260.5f);
    ExpectCorner(quad.vertices[3], -400.5f, 260.5f);
    const float u[4] = {0, 0.625f, 0.625f, 0}, v[4] = {0, 0, 0.625f, 0.625f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad.vertices[i].u, u[i]);
        EXPECT_EQ(quad.vertices[i].v, v[i]);
        EXPECT_EQ(quad.vertices[i].z, 1.0f);
        EXPECT_EQ(quad.vertices[i].color, 0xFFFFFFFFu);
    }
    EXPECT_EQ(quad.texture, texture.texture.Get());
    EXPECT_EQ(quad.filter, platform::Filter::Point);

    // A part of the picture, in picture pixels: u = x / width x uExtent.
    const Rect part{10, 20, 30, 40};
    // Left 10 of 40 gives 10 / 40 x 0.625 = 0.15625 and right 30 gives 0.46875. The quad takes the
    // part's size, 20 x 20, so its far corner lies at -400.5 + 20 = -380.5.
    quad = DrawOne([&] { renderer.DrawSprite(texture, 0, 0, false, false, 0xFFFFFFFFu, nullptr, &part); });
    EXPECT_EQ(quad.vertices[0].u, 0.15625f);
    EXPECT_EQ(quad.vertices[0].v, 0.3125f);
    EXPECT_EQ(quad.vertices[2].u, 0.46875f);
    EXPECT_EQ(quad.vertices[2].v, 0.625f);
    ExpectCorner(quad.vertices[2], -380.5f, 280.5f);
}

TEST_F(SpriteRendererTest, CentringUsesIntegerHalvesAndMirrorFlipsAboutThePivot) {
    Texture odd = MakeTexture(33, 20, 64);
    // The half of 33 is taken as 16, so the left edge is 100 - 16 = 84 and the right one 84 + 33 =
    // 117, or -283.5 from the middle. A half of 16.5 would put the picture between pixels and blur
    // the mapping.
    NullDraw quad = DrawOne([&] { renderer.DrawSprite(odd, 100, 100, false, true); });
    ExpectCorner(quad.vertices[0], -316.5f, 210.5f);
    ExpectCorner(quad.vertices[2], -283.5f, 190.5f);
    EXPECT_EQ(ScreenX(quad.vertices[0]), 84.0f);
    EXPECT_EQ(ScreenY(quad.vertices[0]), 90.0f);

    // Odd widths: the pivot (an integer half) lies half a pixel left of the centre.
    quad = DrawOne([&] { renderer.DrawSprite(odd, 100, 100, true, true); });
    // The pivot is at x = -300.5. The left corner lies 16 to its left and lands 16 to its right,
    // at -284.5; the right corner goes from 17 right to 17 left, at -317.5. The mirrored picture
    // therefore sits one pixel further left than the plain one.
    ExpectCorner(quad.vertices[0], -284.5f, 210.5f);
    ExpectCorner(quad.vertices[1], -317.5f, 210.5f);
    EXPECT_EQ(quad.vertices[0].u, 0.0f);  // the texture coordinates stay with their corners

    Texture even = MakeTexture(34, 20, 64);
    NullDraw plain = DrawOne([&] { renderer.DrawSprite(even, 100, 100, false, true); });
    NullDraw mirrored = DrawOne([&] { renderer.DrawSprite(even, 100, 100, true, true); });
    // A width of 34 has 17 pixels on either side of the pivot, so mirroring swaps the left and
    // right edges exactly and nothing shifts.
    EXPECT_EQ(mirrored.vertices[0].x, plain.vertices[1].x);
    EXPECT_EQ(mirrored.vertices[1].x, plain.vertices[0].x);
}

TEST_F(SpriteRendererTest, ScaleRotationPivotAndOffsets) {
    // A quarter turn about the centre is counter-clockwise on the screen.
    Texture wide = MakeTexture(40, 20, 64);
    NullDraw quad = DrawOne([&] {
        renderer.DrawSprite(wide, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr,
                            std::numbers::pi_v<float> / 2);
    });
    // The centre is at -280.5, 190.5 and the top-left corner 20 left and 10 above it. The turn
    // takes (-20, 10) to (-10, -20), which gives -290.5, 170.5. The tolerance covers the rounding
    // of pi and of the sine and cosine.
    ExpectCorner(quad.vertices[0], -290.5f, 170.5f, 1e-4f);
    ExpectCorner(quad.vertices[2], -270.5f, 210.5f, 1e-4f);

    Texture square = MakeTexture(40, 40, 64);
    const Float2 twice{2.0f, 2.0f};
    quad = DrawOne([&] { renderer.DrawSprite(square, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, &twice); });
    // Without a pivot the scale works about the picture's centre, here 120, 120: the half size of
    // 20 becomes 40, so the edges move out to 80 and 160 on both axes.
    EXPECT_EQ(ScreenX(quad.vertices[0]), 80.0f);
    EXPECT_EQ(ScreenY(quad.vertices[0]), 80.0f);
    EXPECT_EQ(ScreenX(quad.vertices[2]), 160.0f);
    EXPECT_EQ(ScreenY(quad.vertices[2]), 160.0f);

    // A pivot at the top-left corner (y upwards from it) keeps that corner in place.
    const Float2 corner{0.0f, 0.0f};
    quad = DrawOne(
        [&] { renderer.DrawSprite(square, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, &twice, &corner); });
    // Growing from the fixed corner, the 40 pixels become 80 and the right edge reaches 100 + 80 =
    // 180.
    EXPECT_EQ(ScreenX(quad.vertices[0]), 100.0f);
    EXPECT_EQ(ScreenY(quad.vertices[0]), 100.0f);
    EXPECT_EQ(ScreenX(quad.vertices[2]), 180.0f);

    // Offsets move corners before the scale: the top-left one 5 units down, doubled to 10.
    const CornerOffsets lower{0, -5, 0, 0, 0, 0, 0, 0};
    NullDraw plain = DrawOne([&] { renderer.DrawSprite(square, 100, 100); });
    quad = DrawOne([&] {
        renderer.DrawSprite(square, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr, 0.0f,
                            false, &lower);
    });
    // The offsets come in x, y pairs in corner order, y upwards, so the -5 lowers the first corner
    // alone and the second one must not move.
    EXPECT_EQ(quad.vertices[0].y, plain.vertices[0].y - 5.0f);
    EXPECT_EQ(quad.vertices[1].y, plain.vertices[1].y);
    NullDraw scaled = DrawOne([&] { renderer.DrawSprite(square, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, &twice); });
    quad = DrawOne([&] {
        renderer.DrawSprite(square, 100, 100, false, false, 0xFFFFFFFFu, nullptr, nullptr, &twice, nullptr, 0.0f,
                            false, &lower);
    });
    EXPECT_EQ(quad.vertices[0].y, scaled.vertices[0].y - 10.0f);
}

TEST_F(SpriteRendererTest, BrightnessScalesRedGreenAndBlueOnly) {
    Texture texture = MakeTexture(8, 8, 8);
    auto drawn = [&](uint32_t colour) {
        return DrawOne([&] { renderer.DrawSprite(texture, 0, 0, false, false, colour); }).vertices[0].color;
    };
    // With the brightness still at its starting value, all 256 levels must come through unchanged,
    // since a product that fell just under a whole number would lose one when cut off. The alpha
    // of 0x80 shows that it is carried over as well.
    for (uint32_t c = 0; c < 256; ++c) ASSERT_EQ(drawn(0x80000000u | c << 16 | c << 8 | c), 0x80000000u | c << 16 | c << 8 | c);

    struct Case {
        double brightness;
        uint32_t colour, expected;
    };
    // Products are cut off, not rounded: at 50 per cent 0xFF gives 127.5 and so 0x7F, while 0x80
    // gives 0x40. At 29 the order of the multiplications matters, as 0.29 x 100 falls just short
    // of 29 in doubles and would be cut to 28. A negative brightness is held at black.
    const Case cases[] = {
        {50.0, 0xFFFF8040u, 0xFF7F4020u},
        {29.0, 0x40646464u, 0x401D1D1Du},  // (100 x 29) x 0.01 is a hair above 29
        {0.0, 0xFFFFFFFFu, 0xFF000000u},
        {150.0, 0xFFFF4010u, 0xFFFF6018u},  // held at 255, never wrapped round
        {-10.0, 0xFFFFFFFFu, 0xFF000000u},
    };
    for (const Case& c : cases) {
        // The brightness is set between draws, so each draw has to read the global afresh rather
        // than keep a value from an earlier one.
        g_Brightness = c.brightness;
        EXPECT_EQ(drawn(c.colour), c.expected) << c.brightness;
    }

    g_Brightness = 50.0;
    const CornerColours corners{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu};
    // The single colour is passed as 0, clear black, to prove that the four corner colours replace
    // it. Each is dimmed on its own, and the last keeps its alpha of 0x80.
    NullDraw quad = DrawOne([&] { renderer.DrawSprite(texture, 0, 0, false, false, 0, &corners); });
    EXPECT_EQ(quad.vertices[0].color, 0xFF7F0000u);
    EXPECT_EQ(quad.vertices[1].color, 0xFF007F00u);
    EXPECT_EQ(quad.vertices[2].color, 0xFF00007Fu);
    EXPECT_EQ(quad.vertices[3].color, 0x807F7F7Fu);

    // The brightness is still 50 here, yet the rectangle keeps its colour as given. It has no
    // texels to line up, so it covers the scene from edge to edge without the half-pixel shift.
    NullDraw rect = DrawOne([&] { renderer.DrawRect(0x80FFFFFFu); });
    EXPECT_FALSE(rect.textured);
    EXPECT_EQ(rect.vertices[0].color, 0x80FFFFFFu);
    ExpectCorner(rect.vertices[0], -400.0f, 300.0f);
    ExpectCorner(rect.vertices[2], 400.0f, -300.0f);
}

TEST_F(SpriteRendererTest, BilinearHoldsForOneDrawAndBlendPersists) {
    Texture texture = MakeTexture(8, 8, 8);
    Draws().clear();
    // Bilinear is asked for by the first draw alone; the second must find the point filter
    // restored without asking for it. The blend mode is the device's own state and holds over both
    // Glow draws until it is set back.
    renderer.DrawSprite(texture, 0, 0, false, false, 0xFFFFFFFFu, nullptr, nullptr, nullptr, nullptr, 0.0f, true);
    renderer.DrawSprite(texture, 0, 0);
    pd3dDevice->SetBlend(platform::BlendMode::Glow);
    renderer.DrawSprite(texture, 0, 0);
    renderer.DrawSprite(texture, 0, 0);
    pd3dDevice->SetBlend(platform::BlendMode::Normal);
    renderer.DrawSprite(texture, 0, 0);
    ASSERT_EQ(Draws().size(), 5u);
    EXPECT_EQ(Draws()[0].filter, platform::Filter::Bilinear);
    EXPECT_EQ(Draws()[1].filter, platform::Filter::Point);
    EXPECT_EQ(pd3dDevice->CurrentFilter(), platform::Filter::Point);
    const platform::BlendMode blends[5] = {platform::BlendMode::Normal, platform::BlendMode::Normal,
                                           platform::BlendMode::Glow, platform::BlendMode::Glow,
                                           platform::BlendMode::Normal};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Draws()[i].blend, blends[i]) << i;
}

TEST_F(SpriteRendererTest, WhatCannotBeDrawnDrawsNothing) {
    Texture never;
    Texture released = MakeTexture(8, 8, 8);
    // The copy is taken before the release, so it still names a texture that has since gone.
    // Drawing it must find that out through the handle.
    Texture copy = released;
    ReleaseTexture(released);
    Texture texture = MakeTexture(8, 8, 8);
    // Left 6 lies beyond right 2 in the first, and top and bottom are both 3 in the second. They
    // are used with a good texture, so the rectangle alone is the reason that nothing is drawn.
    const Rect inverted{6, 0, 2, 8}, empty{0, 3, 8, 3};
    Draws().clear();
    renderer.DrawSprite(never, 0, 0);
    renderer.DrawSprite(copy, 0, 0);
    renderer.DrawSprite(texture, 0, 0, false, false, 0xFFFFFFFFu, nullptr, &inverted);
    renderer.DrawSprite(texture, 0, 0, false, false, 0xFFFFFFFFu, nullptr, &empty);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(SpriteRendererTest, ShakesDecayEveryTwoTimeUnitsAndDisplaceOnlyWhileActive) {
    // Each call of UpdateShakes moves the shakes on by the global frame time, which stays at the
    // last value given here.
    auto run = [&](double frameTime, int frames) {
        g_FrameTime = frameTime;
        for (int i = 0; i < frames; ++i) renderer.UpdateShakes();
    };
    // Offsets over many draws of the generator: -4..3 at amplitude 9.5, narrower as it decays.
    platform::SRand(1);
    std::set<int> first, at4, at2;
    for (int trial = 0; trial < 400; ++trial) {
        renderer.ResetShakes();
        renderer.SetShake(10.0, 0.5, 10);
        // One time unit is half a period, so neither the amplitude nor the offsets may have
        // changed yet.
        run(1.0, 1);
        EXPECT_EQ(g_ShakeChannels[10].amplitude, 10.0);
        EXPECT_EQ(g_ShakeChannels[10].offsetX, 0);
        run(1.0, 1);
        EXPECT_EQ(g_ShakeChannels[10].amplitude, 9.5);
        first.insert(g_ShakeChannels[10].offsetX);
        first.insert(g_ShakeChannels[10].offsetY);
        // These 22 frames are 11 more periods; with the first that makes 12, and 10 - 12 x 0.5 =
        // 4.
        run(1.0, 22);  // periods 2 to 12
        EXPECT_EQ(g_ShakeChannels[10].amplitude, 4.0);
        at4.insert(g_ShakeChannels[10].offsetX);
        run(1.0, 8);  // periods 13 to 16
        EXPECT_EQ(g_ShakeChannels[10].amplitude, 2.0);
        at2.insert(g_ShakeChannels[10].offsetY);
        run(1.0, 2);  // period 17: amplitude 1.5 gives offsets 0
        EXPECT_EQ(g_ShakeChannels[10].offsetX, 0);
        EXPECT_EQ(g_ShakeChannels[10].offsetY, 0);
    }
    // The sets fit a range from -h to h - 1, where h is half the amplitude cut to a whole number:
    // 9.5 gives 4 and so -4 to 3, 4.0 gives 2, and 2.0 gives 1. At 1.5 h is 0, and the offset
    // stays 0.
    EXPECT_EQ(first, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(at4, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(at2, (std::set<int>{-1, 0}));

    // The timer restarts at 0: with 1.5 per frame the periods fall on frames 2, 4 and 6.
    renderer.ResetShakes();
    renderer.SetShake(10.0, 0.5, 3);
    std::vector<double> amplitudes;
    for (int frame = 1; frame <= 6; ++frame) {
        run(1.5, 1);
        amplitudes.push_back(g_ShakeChannels[3].amplitude);
    }
    // Frame 2 brings the timer to 3.0, past the 2 it needs. Were the extra 1.0 carried over, frame
    // 3 would reach 2.5 and the second step would come a frame early.
    EXPECT_EQ(amplitudes, (std::vector<double>{10.0, 9.5, 9.5, 9.0, 9.0, 8.5}));
    run(0.0, 50);  // paused
    EXPECT_EQ(g_ShakeChannels[3].amplitude, 8.5);

    // Draws move by the active channel's offsets, before centring, and only between the brackets.
    Texture texture = MakeTexture(8, 8, 8);
    // The offsets are written straight into the table so that the expected shift does not depend
    // on the generator. The two plain draws that follow ignore them, as no channel has been begun.
    g_ShakeChannels[3].offsetX = -2;
    g_ShakeChannels[3].offsetY = 3;
    float plainX = DrawOne([&] { renderer.DrawSprite(texture, 50, 50, false, true); }).vertices[0].x;
    float plainY = DrawOne([&] { renderer.DrawSprite(texture, 50, 50, false, true); }).vertices[0].y;
    renderer.BeginShake(3);
    NullDraw shaken = DrawOne([&] { renderer.DrawSprite(texture, 50, 50, false, true); });
    EXPECT_EQ(shaken.vertices[0].x, plainX - 2.0f);
    // Offsets count downwards on the screen while the corners' y points up, so an offset of 3
    // lowers y by 3.
    EXPECT_EQ(shaken.vertices[0].y, plainY - 3.0f);
    for (int channel : {-1, 30, 1000}) {
        // Channel 3 is still active on the first pass, so a number outside the table must switch
        // the shake off, not just leave the old channel in force.
        renderer.BeginShake(channel);
        EXPECT_EQ(DrawOne([&] { renderer.DrawSprite(texture, 50, 50, false, true); }).vertices[0].x, plainX);
    }
    renderer.BeginShake(3);
    renderer.EndShake();
    EXPECT_EQ(DrawOne([&] { renderer.DrawSprite(texture, 50, 50, false, true); }).vertices[0].x, plainX);

    // Channels outside the table are not set.
    renderer.ResetShakes();
    renderer.SetShake(5.0, 1.0, 30);
    renderer.SetShake(5.0, 1.0, -1);
    for (const ShakeChannel& channel : g_ShakeChannels) EXPECT_EQ(channel.amplitude, 0.0);
}

TEST_F(SpriteRendererTest, FramesAdvanceAfterTheDrawWrappingOrStopping) {
    struct Case {
        int numFrames;
        double frame, step;
        bool loop, forward;
        double expected;
    };
    // The first number is the last frame's index, so a turn is one longer: with 7 it is 8 frames,
    // and 7.9 + 0.3 = 8.2 wraps to 0.2. With 2 a turn is 3, so 7.5 lands on 1.5, and 0.5 - 7.0 =
    // -6.5 comes back to 2.5 after three turns. Without looping the frame is held at the last
    // index or at 0.
    const Case cases[] = {
        {7, 7.9, 0.3, true, true, 7.9 + 0.3 - 8.0},
        {7, 7.9, 0.3, false, true, 7.0},
        {7, 0.1, 0.3, true, false, 0.1 - 0.3 + 8.0},
        {7, 0.1, 0.3, false, false, 0.0},
        {7, 6.5, 0.3, false, true, 6.8},
        {2, 0.0, 7.5, true, true, 1.5},   // a step of more than one turn still lands on a frame
        {2, 0.5, 7.0, true, false, 2.5},
        {7, 0.5, 8.5, true, false, 0.0},  // whole turns back land on frame 0, not one past the end
        {7, 0.0, 16.0, true, false, 0.0},
    };
    TextureStrip strip;
    for (const Case& c : cases) {
        AnimDesc anim{c.numFrames, 1, c.frame, 8, 8, 1.0};
        // Drawing is off, so the empty strip does not matter and only the frame counter is tested.
        renderer.DrawAnimation(strip, &anim, 0, 0, 1.0, false, c.loop, c.step, false, c.forward);
        EXPECT_NEAR(anim.Frame, c.expected, 1e-9) << c.frame << " by " << c.step;
        if (!c.loop) {
            // Wrapping may leave a rounding error, but a frame held at either end must be exactly
            // that number.
            EXPECT_EQ(anim.Frame, c.expected);
        }
    }

    // dt -1 is the frame time and speed -1 the animation's own.
    g_FrameTime = 2.0;
    AnimDesc anim{7, 1, 0.0, 8, 8, 0.25};
    renderer.DrawAnimation(strip, &anim, 0, 0, -1.0, false, true, -1.0, false, true);
    // The frame time of 2.0 times the animation's own speed of 0.25 gives a step of 0.5.
    EXPECT_EQ(anim.Frame, 0.5);

    // The frame drawn is the one before the advance; with draw off nothing is drawn.
    TextureStrip tiles = MakeStrip(32, 2);
    AnimDesc walk{7, 1, 0.9, 32, 32, 1.0};
    // Each 32 x 32 tile holds one frame, so the tile shows which frame was used: 0.9 is frame 0,
    // whereas drawing after the step to 1.4 would pick the second tile.
    NullDraw quad = DrawOne([&] { renderer.DrawAnimation(tiles, &walk, 0, 0, 1.0, true, true, 0.5, false, true); });
    EXPECT_EQ(quad.texture, tiles.tiles[0].Get());
    EXPECT_DOUBLE_EQ(walk.Frame, 1.4);
    Draws().clear();
    renderer.DrawAnimation(tiles, &walk, 0, 0, 1.0, false, true, 0.5, false, true);
    EXPECT_TRUE(Draws().empty());
    EXPECT_DOUBLE_EQ(walk.Frame, 1.9);
}

TEST_F(SpriteRendererTest, FramesAreCutFromTheirTileRowByRow) {
    TextureStrip strip = MakeStrip(128, 2);
    // A 128-pixel tile holds 4 rows of 4 frames, 16 in all. Frame 21 is therefore number 5 of the
    // second tile, row 1 and column 1, and its u and v run from 32 / 128 = 0.25 to 0.5.
    AnimDesc anim{31, 4, 21.0, 32, 32, 0.0};
    NullDraw quad = DrawOne([&] { renderer.DrawAnimation(strip, &anim, 0, 0, 0.0, true, true, 0.0, false, true); });
    EXPECT_EQ(quad.texture, strip.tiles[1].Get());
    EXPECT_EQ(quad.vertices[0].u, 0.25f);
    EXPECT_EQ(quad.vertices[0].v, 0.25f);
    EXPECT_EQ(quad.vertices[2].u, 0.5f);
    EXPECT_EQ(quad.vertices[2].v, 0.5f);
    ExpectCorner(quad.vertices[2], -368.5f, 268.5f);

    // Frames the strip does not hold, and layouts no frame fits into, draw nothing.
    TextureStrip one = MakeStrip(128, 1);
    struct Case {
        const char* name;
        const TextureStrip* strip;
        AnimDesc anim;
    };
    // Each case breaks one thing. Frame 21 needs a second tile that the short strip lacks. Frame
    // -0.5 would become 0 if it were cut to a whole number before its sign was looked at. A
    // 200-pixel frame does not fit into 128, and a zero height or zero frames in a line must not
    // be divided by. Comparisons with a NaN are false, so a plain range check can let it through.
    const Case cases[] = {
        {"past the tiles", &one, {31, 4, 21.0, 32, 32, 1.0}},
        {"negative frame", &strip, {31, 4, -0.5, 32, 32, 1.0}},
        {"frame wider than the tile", &strip, {31, 1, 0.0, 200, 32, 1.0}},
        {"zero height", &strip, {31, 4, 0.0, 32, 0, 1.0}},
        {"no frames in a line", &strip, {31, 0, 0.0, 32, 32, 1.0}},
        {"frame not a number", &strip, {31, 4, std::nan(""), 32, 32, 1.0}},
    };
    for (const Case& c : cases) {
        Draws().clear();
        // DrawAnimation writes the advanced frame back, so it gets a copy and the table stays
        // constant.
        AnimDesc a = c.anim;
        renderer.DrawAnimation(*c.strip, &a, 0, 0, 0.0, true, true, 0.0, false, true);
        EXPECT_TRUE(Draws().empty()) << c.name;
    }
}

}  // namespace
