/*
 * Checks the particle effects and sprite trails by their stored state and by the quads the null
 * renderer records. Particles are added to a plain list with optional records, then updated,
 * removed by mode and drawn, each step working on the same list. The trail tests call DrawTrail
 * once per frame and follow the points kept in the Trail between calls, since their age, fading
 * and removal depend on the number of calls. Expected numbers follow from small inputs and can be
 * traced by hand.
 */
#include "engine/EffectRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Trail.h"
#include "RendererTestBase.h"

namespace {

class EffectRendererTest : public RendererTest {
protected:
    EffectRenderer effects;
    std::vector<Particle> list;
};

TEST_F(EffectRendererTest, TrigTablesUseThreePointOneFourOneFiveNineWithThreeZerosForced) {
    EXPECT_EQ(g_SinTable[0], 0.0f);
    EXPECT_EQ(g_CosTable[0], 1.0f);
    EXPECT_EQ(g_SinTable[1], 0.0174523909f);
    // The shortened pi makes each angle a little too small, so sin 30 is just under 0.5 and cos 60
    // just over. Values at a peak, such as sin 90, are so flat that they still round to 1.
    EXPECT_EQ(g_SinTable[30], 0.499999613f);
    EXPECT_EQ(g_CosTable[60], 0.500000775f);
    EXPECT_EQ(g_SinTable[90], 1.0f);
    EXPECT_EQ(g_CosTable[180], -1.0f);
    EXPECT_EQ(g_SinTable[270], -1.0f);
    // Unforced, the shortened pi would leave about 0.0000013 here, about -0.000004 at cos 270 and
    // 0.0000027 at sin 180.
    EXPECT_EQ(g_CosTable[90], 0.0f);
    EXPECT_EQ(g_CosTable[270], 0.0f);
    EXPECT_EQ(g_SinTable[180], 0.0f);
    EXPECT_EQ(g_SinTable[359], static_cast<float>(std::sin(359 * 3.14159 / 180)));
}

TEST_F(EffectRendererTest, AddEffectTakesTheRecordsOrTheirDefaults) {
    AnimDesc anim{5, 2, 1.0, 16, 16, 0.5};
    // Null records mean defaults. The two numbers before the colour are the loop and mirror flags,
    // and this call sets only the first.
    effects.AddEffect(list, anim, 10, 20, nullptr, nullptr, nullptr, nullptr, 1, 0, 0xFF112233u);
    const ParticleMotion motion{1, 2, 3, 4, 5};
    // Start scale, change per time unit, target and direction. The fade record is built alike from
    // alpha, rate and direction, and the spin record holds the angle and then its rate.
    const ParticleScale scale{0.5, 0.1, 2.0, 1};
    const ParticleSpin spin{0.25, 0.5};
    const ParticleFade fade{0.0, 8.0, 1};
    ParticleParams params{};
    params[19] = 7.0;
    effects.AddEffect(list, anim, -3, 4, &motion, &scale, &spin, &fade, 0, 1, 0x80FFFFFFu, &params);
    ASSERT_EQ(list.size(), 2u);

    const Particle& plain = list[0];
    EXPECT_EQ(plain.x, 10.0);
    EXPECT_EQ(plain.startY, 20.0);
    EXPECT_EQ(plain.motion, ParticleMotion{});
    EXPECT_EQ(plain.scale, 1.0);
    EXPECT_EQ(plain.scaleRate, 0.0);
    EXPECT_EQ(plain.scaleTarget, 1.0);
    EXPECT_EQ(plain.scaleDir, 1);
    EXPECT_EQ(plain.angle, 0.0);
    EXPECT_EQ(plain.alpha, 255.0);
    EXPECT_EQ(plain.fadeRate, 0.0);
    // The default direction is fading out, but with a rate of 0 the alpha stays at 255.
    EXPECT_EQ(plain.fadeDir, -1);
    EXPECT_EQ(plain.params, ParticleParams{});
    EXPECT_EQ(plain.loop, 1);
    EXPECT_EQ(plain.anim.Frame, 1.0);

    const Particle& full = list[1];
    EXPECT_EQ(full.startX, -3.0);
    EXPECT_EQ(full.motion, motion);
    EXPECT_EQ(full.scale, 0.5);
    EXPECT_EQ(full.scaleTarget, 2.0);
    EXPECT_EQ(full.spin, 0.5);
    EXPECT_EQ(full.alpha, 0.0);
    EXPECT_EQ(full.fadeDir, 1);
    EXPECT_EQ(full.mirror, 1);
    EXPECT_EQ(full.colour, 0x80FFFFFFu);
    EXPECT_EQ(full.params[19], 7.0);
}

TEST_F(EffectRendererTest, UpdatesMoveScaleTurnAndFadeWithTheirClamps) {
    // Starts from a default particle and applies one change, so each case shows only the fields
    // that matter to it.
    auto particle = [](auto change) {
        Particle p;
        change(p);
        return p;
    };
    struct Case {
        const char* name;
        Particle before;
        double dt;
        double x, scale, angle, alpha;
    };
    // The last five numbers are dt and the expected x, scale, angle and alpha. Scale snaps to its
    // target once it is past it in its direction, and alpha stops at 0 or 255: 250 + 10 gives 255
    // and 5 - 10 gives 0. A direction of 0 switches the change off whatever the rate.
    const Case cases[] = {
        {"move", particle([](Particle& p) { p.motion = {2, -1, 0, 0, 0}; }), 1.5, 3.0, 1.0, 0.0, 255.0},
        {"grow", particle([](Particle& p) { p.scale = 0.5; p.scaleRate = 0.2; p.scaleTarget = 2.0; }), 1.0, 0.0, 0.7, 0.0,
         255.0},
        {"grow snaps even at dt 0", particle([](Particle& p) { p.scale = 2.0; }), 0.0, 0.0, 1.0, 0.0, 255.0},
        {"shrink snaps up", particle([](Particle& p) { p.scale = 0.5; p.scaleDir = -1; }), 0.0, 0.0, 1.0, 0.0, 255.0},
        {"no scaling", particle([](Particle& p) { p.scale = 3.0; p.scaleDir = 0; p.scaleRate = 1; }), 1.0, 0.0, 3.0, 0.0,
         255.0},
        {"turn", particle([](Particle& p) { p.spin = 0.5; }), 2.0, 0.0, 1.0, 1.0, 255.0},
        {"fade in to exactly 255", particle([](Particle& p) { p.alpha = 250; p.fadeRate = 10; p.fadeDir = 1; }), 1.0, 0.0,
         1.0, 0.0, 255.0},
        {"fade out to exactly 0", particle([](Particle& p) { p.alpha = 5; p.fadeRate = 10; }), 1.0, 0.0, 1.0, 0.0, 0.0},
        {"no fading", particle([](Particle& p) { p.alpha = 100; p.fadeRate = 10; p.fadeDir = 0; }), 1.0, 0.0, 1.0, 0.0,
         100.0},
    };
    for (const Case& c : cases) {
        list = {c.before};
        effects.UpdateEffects(list, c.dt, true, true, true, true);
        EXPECT_EQ(list[0].x, c.x) << c.name;
        // 0.5 + 0.2 need not be exactly the double 0.7, so the scale alone is compared with a
        // tolerance.
        EXPECT_DOUBLE_EQ(list[0].scale, c.scale) << c.name;
        EXPECT_EQ(list[0].angle, c.angle) << c.name;
        EXPECT_EQ(list[0].alpha, c.alpha) << c.name;
    }

    // Each part only with its flag.
    list = {particle([](Particle& p) { p.motion = {1, 1, 0, 0, 0}; p.spin = 1; p.fadeRate = 1; p.scale = 2; })};
    // The scale of 2 lies past the default target of 1 and would snap with its flag set, so
    // staying at 2 shows that the clamp is skipped too.
    effects.UpdateEffects(list, 1.0, false, false, false, false);
    EXPECT_EQ(list[0].x, 0.0);
    EXPECT_EQ(list[0].scale, 2.0);
    EXPECT_EQ(list[0].angle, 0.0);
    EXPECT_EQ(list[0].alpha, 255.0);
}

TEST_F(EffectRendererTest, RemovalModesEraseFinishedParticlesKeepingTheOrder) {
    Particle plain;
    Particle ended;  // a non-looping animation at its last frame
    ended.anim.NumFrames = 4;
    // An animation has ended when its frame reaches the frame count: 4.0 of 4 has, 3.999 has not.
    ended.anim.Frame = 4.0;
    Particle looping = ended;
    looping.loop = 1;
    Particle nearlyEnded = ended;
    nearlyEnded.anim.Frame = 3.999;
    Particle faded = plain;
    faded.alpha = 0.0;
    Particle fadedIn = plain;
    fadedIn.fadeDir = 1;
    // Alpha 0 and scale 1 would both count as finished, but directions of 0 mean that nothing is
    // under way, so modes 1 and 2 keep it.
    Particle steady = faded;
    steady.fadeDir = 0;
    steady.scaleDir = 0;
    Particle shrunk = plain;
    // Shrinking and already below the target of 1, so mode 1 takes it as finished.
    shrunk.scaleDir = -1;
    shrunk.scale = 0.5;
    Particle growing = plain;
    growing.scale = 0.5;

    struct Case {
        int mode;
        std::vector<Particle> particles;
        std::vector<size_t> survivors;  // indexes into `particles`
    };
    // Mode 0 removes ended animations, and a default particle counts as one. Mode 1 removes those
    // whose scale has reached its target, mode 2 those whose alpha has reached its end, and mode 3
    // none. The last case has two neighbours to remove, which catches a loop that skips the
    // element after an erased one.
    const Case cases[] = {
        {0, {ended, looping, nearlyEnded, plain}, {1, 2}},
        {1, {plain, growing, shrunk, steady}, {1, 3}},
        {2, {plain, faded, fadedIn, steady}, {0, 3}},
        {3, {ended, faded, plain}, {0, 1, 2}},
        {2, {faded, faded, plain}, {2}},
    };
    for (const Case& c : cases) {
        list = c.particles;
        // Marks each particle with its index, so the check shows which ones survived and in which
        // order.
        for (size_t i = 0; i < list.size(); ++i) list[i].x = static_cast<double>(i);
        effects.RemoveFinishedEffects(list, c.mode);
        ASSERT_EQ(list.size(), c.survivors.size()) << "mode " << c.mode;
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].x, static_cast<double>(c.survivors[i]));
    }
}

TEST_F(EffectRendererTest, DrawEffectsPutsTheAlphaInTheColourAndPlacesByTheCamera) {
    TextureStrip strip = MakeStrip(32, 1);
    AnimDesc anim{3, 2, 0.0, 16, 16, 0.5};
    effects.AddEffect(list, anim, 100.9, 50.2, nullptr, nullptr, nullptr, nullptr, 1, 0, 0x12345678u);
    // Truncated to 127, which is 0x7F, and put in place of the colour's top byte 0x12.
    list[0].alpha = 127.9;

    Draws().clear();
    effects.DrawEffects(list, strip, 1.0, true, false, 10.5, -20.5);
    EXPECT_EQ(list[0].colour, 0x7F345678u);
    ASSERT_EQ(Draws().size(), 1u);
    // Centred on trunc(100.9 - 10.5) = 90 and trunc(50.2 + 20.5) = 70.
    EXPECT_EQ(ScreenX(Draws()[0].vertices[0]), 82.0f);
    // A 16-pixel frame reaches 8 to each side of its centre, so its corner is at 90 - 8 = 82 and
    // 70 - 8 = 62.
    EXPECT_EQ(ScreenY(Draws()[0].vertices[0]), 62.0f);
    EXPECT_EQ(Draws()[0].vertices[0].color, 0x7F345678u);
    EXPECT_EQ(list[0].anim.Frame, 0.5);  // advanced by the animation's own speed

    // Without a camera the stored position is used, whatever the other coordinate says.
    for (const auto& [cameraX, cameraY] : {std::pair{kNoCamera, 300.0}, std::pair{-40.0, kNoCamera}}) {
        Draws().clear();
        effects.DrawEffects(list, strip, 0.0, true, true, cameraX, cameraY);
        ASSERT_EQ(Draws().size(), 1u);
        // No truncation on this path: 100.9 - 8 = 92.9.
        EXPECT_FLOAT_EQ(ScreenX(Draws()[0].vertices[0]), 92.9f);
        EXPECT_EQ(Draws()[0].filter, platform::Filter::Bilinear);
    }

    // dt -1 is the frame time; with draw off only the frames move.
    g_FrameTime = 2.0;
    Draws().clear();
    effects.DrawEffects(list, strip, -1.0, false, false, 0, 0);
    EXPECT_TRUE(Draws().empty());
    // Two time units at speed 0.5 add one frame to the 0.5 reached before; the calls with dt 0
    // added nothing.
    EXPECT_EQ(list[0].anim.Frame, 1.5);

    // Alphas outside 0..255 are held to it.
    struct Case {
        double alpha;
        uint32_t top;
    };
    for (const Case& c : {Case{300.0, 0xFF}, Case{-4.0, 0x00}, Case{std::nan(""), 0x00}, Case{255.0, 0xFF}}) {
        list[0].alpha = c.alpha;
        effects.DrawEffects(list, strip, 0.0, false, false, 0, 0);
        // The colour is brought up to date even with drawing off. Its lower 24 bits are kept.
        EXPECT_EQ(list[0].colour, c.top << 24 | 0x345678u) << c.alpha;
    }
}

// Trails are stepped by calls, so each test sets the limits and fading it needs on a new Trail.
class TrailTest : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        texture = MakeTexture(8, 8, 8);
    }

    // The alphas of this call's trail quads (the head drawn with an opaque colour is left out).
    std::vector<uint32_t> Step(double x, double y) {
        Draws().clear();
        renderer.DrawTrail(texture, &trail, x, y, 1.0, false, true);
        std::vector<uint32_t> alphas;
        // The top byte of a vertex colour is its alpha. Quads come in drawing order, newest point
        // first.
        for (const platform::NullDraw& draw : Draws()) alphas.push_back(draw.vertices[0].color >> 24);
        return alphas;
    }

    SpriteRenderer renderer;
    Texture texture;
    Trail trail;
};

TEST_F(TrailTest, AStillSpriteKeepsOnePointUntilItFadesOut) {
    trail.maxAlpha = 255;
    trail.ageDivisor = 1;
    trail.alphaScale = 10;
    trail.maxPoints = 9;
    trail.minDistance = 2;
    // The point loses 10 of alpha per call, from 255 in call 1 to 5 in call 26. The sprite does
    // not move by the minimum distance, so no second point is added meanwhile.
    for (int call = 1; call <= 26; ++call) {
        EXPECT_EQ(Step(50, 50), (std::vector<uint32_t>{static_cast<uint32_t>(255 - 10 * (call - 1))})) << call;
        EXPECT_EQ(Draws()[0].vertices[0].color & 0xFFFFFFu, 0xFFFFFFu);
    }
    // Call 27 would give 255 - 260, below 0, so the point is removed and nothing is drawn. The
    // call after it finds no points and starts a new one at full alpha.
    EXPECT_TRUE(Step(50, 50).empty());
    EXPECT_TRUE(trail.points.empty());
    EXPECT_EQ(Step(50, 50), (std::vector<uint32_t>{255}));
}

TEST_F(TrailTest, AMovingSpriteDrawsAtMostMaxPointsOldestOnTop) {
    trail.maxAlpha = 200;
    trail.ageDivisor = 1;
    trail.alphaScale = 1;
    trail.maxPoints = 9;
    // Each call moves the sprite by 10, more than this distance, so each call adds a point.
    trail.minDistance = 3;
    trail.drawHead = true;
    for (int call = 1; call <= 12; ++call) {
        Draws().clear();
        renderer.DrawTrail(texture, &trail, 10.0 * call, 0, 1.0, false, false, 0xFF00FF00u);
        size_t trailQuads = static_cast<size_t>(std::min(call, 9));
        // One quad per trail point, up to nine, plus the head, which is drawn last and so lies on
        // top.
        ASSERT_EQ(Draws().size(), trailQuads + 1) << call;
        EXPECT_LE(trail.points.size(), 9u);
        // Newest first: the alphas fall with age, so the last trail quad is the oldest point.
        for (size_t i = 1; i < trailQuads; ++i)
            EXPECT_GT(Draws()[i - 1].vertices[0].color >> 24, Draws()[i].vertices[0].color >> 24);
        const platform::NullDraw& head = Draws().back();
        // The head takes the colour passed in, without any fading.
        EXPECT_EQ(head.vertices[0].color, 0xFF00FF00u);
        EXPECT_EQ(ScreenX(head.vertices[0]), 10.0f * call);
        if (call >= 10) {
            // The point added in this call is not among the nine drawn: the nearest one drawn lies
            // a step behind the head.
            EXPECT_EQ(ScreenX(Draws()[0].vertices[0]), 10.0f * (call - 1));
            // Nine points in steps of 10 end at 10 x (call - 9): in call 12 they run from 110 back
            // to 30.
            EXPECT_EQ(ScreenX(Draws()[trailQuads - 1].vertices[0]), 10.0f * (call - 9));
        }
    }
    EXPECT_EQ(trail.points.size(), 9u);
}

TEST_F(TrailTest, PointsKeepTruncatedPositionsAndTheirOptions) {
    trail.maxAlpha = 255;
    // A divisor of 0 is allowed and means that age takes nothing from the alpha.
    trail.ageDivisor = 0;  // no fade
    trail.alphaScale = 10;
    trail.maxPoints = 4;
    trail.minDistance = 0.5;
    const Float2 scale{2.0f, 3.0f};
    const Rect part{0, 0, 4, 4};
    renderer.DrawTrail(texture, &trail, -3.7, 5.9, 1.0, true, false, 0xFFFFFFFFu, nullptr, &part, &scale);
    ASSERT_EQ(trail.points.size(), 1u);
    const TrailPoint& point = trail.points[0];
    // Truncation goes towards zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(point.x, -3);
    EXPECT_EQ(point.y, 5);
    EXPECT_TRUE(point.mirror);
    ASSERT_TRUE(point.scale && point.source);
    EXPECT_EQ((*point.scale)[1], 3.0f);
    EXPECT_EQ(point.source->right, 4);
    // Options that were passed as null, or left out, stay unset in the point.
    EXPECT_FALSE(point.pivot);
    EXPECT_FALSE(point.cornerColours);

    // The distance is measured from the float position to the stored whole point.
    renderer.DrawTrail(texture, &trail, -3.4, 5.0, 1.0);
    // From (-3.4, 5.0) to the stored (-3, 5) is 0.4, under the minimum of 0.5, so no point is
    // added. Measured to the first position (-3.7, 5.9) it would be about 0.95 and would add one.
    EXPECT_EQ(trail.points.size(), 1u);
    // With a divisor of 1 the point would have faded out within 26 calls, so 30 calls at 255 show
    // that it does not age away.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Step(-3.4, 5.0), (std::vector<uint32_t>{255}));

    trail.ageDivisor = 1;
    trail.maxAlpha = 1000;  // held to 255
    // Fading is on again, but after some 30 calls at 10 each the result is still far above 255 and
    // is held there.
    EXPECT_EQ(Step(-3.4, 5.0), (std::vector<uint32_t>{255}));
}

}  // namespace
