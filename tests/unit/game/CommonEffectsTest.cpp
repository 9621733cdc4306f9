// The common effects on the null device with a seeded random generator and a fixed step: what
// each spawner makes and how long it lives, the paused step, the bomb blast's timing, the edge
// foam's rules and the draw order with its blend states.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioHarness.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/effects/CommonEffects.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"
#include "platform/Random.h"

namespace {

using platform::BlendMode;

// Four frames (0 to 3) at half a frame per time unit: a wave lives 7 sub-steps.
AnimDesc TestAnim() { return AnimDesc{3, 1, 0.0, 16, 16, 0.5}; }

// Runs the effects on top of the scenario harness with one small test animation in place of the
// real ones, so that lifetimes counted in sub-steps do not depend on game content. The particles
// live in the global g_EffectParticles, not in the effects object, so the lists are emptied before
// and after each test.
class CommonEffectsTest : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        CommonEffectsSet& set = g_CommonEffectsSet;
        // Has to follow Scenario::SetUp and precede any spawning, so that new particles start with
        // the test animation.
        for (AnimDesc* anim : {&set.EdgeFoam, &set.Foam, &set.GemStar, &set.GemStarField, &set.BigLeaf, &set.Vortex,
                               &set.Leaf, &set.TeleportWave1, &set.SmallStar, &set.ExitWave, &set.LifeWave, &set.Dust,
                               &set.BombField, &set.BombField2, &set.SplinterIce, &set.HeroWave, &set.MonsterStar,
                               &set.MonsterStarField})
            *anim = TestAnim();
        g_GameWorld.FreeLevelLists();
        g_StepTime = 1.0;
    }
    void TearDown() override {
        g_GameWorld.FreeLevelLists();
        // The set is global as well; going back to a default one keeps the test animations out of
        // later tests.
        g_CommonEffectsSet = CommonEffectsSet{};
        Scenario::TearDown();
    }

    // One game sub-step of the effects as the world runs it: the update, then the update pass.
    void Step(double dt = 1.0) {
        // The step time is a global that the effects read, so it must be set before Update and
        // Render run.
        g_StepTime = dt;
        effects.Update();
        // Pass 0 makes Render advance the particles without drawing. Both layers are run.
        g_DrawPass = 0;
        effects.Render(0);
        effects.Render(1);
    }

    // Adds up neighbouring lists, because leaves and splinters are spread over one list per sheet.
    static size_t Count(size_t first, size_t lists = 1) {
        size_t n = 0;
        for (size_t i = first; i < first + lists; ++i) n += g_EffectParticles[i].size();
        return n;
    }
    static size_t Total() { return Count(0, effect_list::Count); }

    // Sub-steps until the lists are empty (the step in which the last particle went).
    int StepsToEmpty(size_t first, size_t lists, int limit = 1000) {
        // Counting starts at 1, so the result is the number of steps run. If the lists are still
        // filled at the limit the result is -1, which fails the lower bound in the test that uses
        // it.
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (Count(first, lists) == 0) return step;
        }
        return -1;
    }

    // Separate from the world's own effects object, but both fill the same global lists.
    CommonEffects effects;
};

// The bounds of each kind's life follow from its random ranges: the last particle of the list
// goes after its longest lifetime and its slowest shrink or fade, the first one can go no earlier
// than the shortest of them. Each of twenty seeds keeps inside them.
TEST_F(CommonEffectsTest, EachKindMakesItsParticlesAndEndsInItsTime) {
    struct Case {
        const char* name;
        std::function<void(CommonEffects&)> spawn;
        size_t first, lists;
        size_t leastCount, mostCount;
        int shortest, longest;  // sub-steps of dt 1 until the last particle is gone
    };
    using namespace effect_list;
    const Case cases[] = {
        // Growing from 0.05 to 0.5..1 at 0.05..0.1 (5 to 19 steps), shrinking at 0.025..0.04
        // (13 to 40), gone the step after.
        {"foam digging", [](CommonEffects& e) { e.AddFoam(3, 2, 20.0, 0); }, Foam, 1, 6, 6, 19, 61},
        {"foam refilling", [](CommonEffects& e) { e.AddFoam(3, 2, 20.0, 1); }, Foam, 1, 6, 6, 19, 61},
        // 13 to 36 stars: past a lifetime of 25..40, from 0.6 at 0.05 (12 steps).
        {"gem star", [](CommonEffects& e) { e.AddGemStar(100, 100); }, GemStar, 1, 13, 36, 38, 54},
        // Past 20..40, from 0.4..0.7 at 0.05 (8 to 14 steps).
        {"monster star", [](CommonEffects& e) { e.AddMonsterStar(100, 100); }, MonsterStar, 1, 1, 1, 29, 55},
        {"vortex", [](CommonEffects& e) { e.AddVortex(100, 100, 2); }, Vortex, 1, 2, 2, 58, 58},
        // Past 40..70, the big leaf from 0.4..0.8 and the others from 0.15..0.7 at 0.008..0.015.
        {"leaves", [](CommonEffects& e) { e.AddLeaves(100, 100, 3); }, BigLeaf, 1 + kLeafLists, 7, 7, 68, 172},
        {"teleport wave", [](CommonEffects& e) { e.AddTeleportWave(100, 100); }, TeleportWave1, 1, 1, 1, 7, 7},
        {"exit wave", [](CommonEffects& e) { e.AddExitWave(100, 100); }, ExitWave, 1, 1, 1, 7, 7},
        {"life wave", [](CommonEffects& e) { e.AddLifeWave(100, 100); }, LifeWave, 1, 1, 1, 7, 7},
        {"hero wave", [](CommonEffects& e) { e.AddHeroWave(100, 100); }, HeroWave, 1, 1, 1, 7, 7},
        // Past 100, fading from 255 at 3..4.5 (57 to 85 steps); four stars: past 50 at 4.5..6.
        {"three small stars", [](CommonEffects& e) { e.AddSmallStars3(100, 100); }, SmallStar, 1, 3, 3, 158, 187},
        {"four small stars", [](CommonEffects& e) { e.AddSmallStars4(100, 100); }, SmallStar, 1, 4, 4, 94, 109},
        // Past 30..40, fading from 255 at 2.5..10 (26 to 102 steps).
        {"dust", [](CommonEffects& e) { e.AddDust(100, 100); }, Dust, 1, 24, 24, 57, 144},
        // Past 30..80, from 1 at 0.03 (34 steps).
        {"ice splinters", [](CommonEffects& e) { e.AddSplinterIce1(100, 100); }, SplinterIce1, kSplinterLists, 10, 10,
         65, 116},
        {"blast splinters", [](CommonEffects& e) { e.AddSplinterIce2(100, 100); }, SplinterIce2, kSplinterLists, 4, 4,
         65, 116},
    };
    for (const Case& c : cases) {
        for (unsigned seed = kSeed; seed < kSeed + 20; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            g_GameWorld.FreeLevelLists();
            platform::SRand(seed);
            c.spawn(effects);
            EXPECT_GE(Count(c.first, c.lists), c.leastCount);
            EXPECT_LE(Count(c.first, c.lists), c.mostCount);
            EXPECT_EQ(Total(), Count(c.first, c.lists)) << "particles in another kind's list";
            int steps = StepsToEmpty(c.first, c.lists);
            EXPECT_GE(steps, c.shortest);
            EXPECT_LE(steps, c.longest);
        }
    }
}

// Looks at the particles straight after spawning, before any step has moved them. What a slot of
// motion or params means depends on the kind of particle, so the indices used for one kind do not
// carry over to another.
TEST_F(CommonEffectsTest, SpawnersStartTheirParticlesAsDescribed) {
    using namespace effect_list;
    effects.AddFoam(3, 2, 20.0, 1);
    for (const Particle& p : g_EffectParticles[Foam]) {
        // The refill foam rises at 4/30 to 8/30, upward.
        double speed = std::hypot(p.motion[0], p.motion[1]);
        // The direction is random, so the test checks the length of the motion vector; the small
        // margin covers rounding in the sine, cosine and root.
        EXPECT_GE(speed, 4.0 / 30.0 - 1e-9);
        EXPECT_LE(speed, 8.0 / 30.0 + 1e-9);
        EXPECT_LT(p.motion[1], 0.0);
        EXPECT_EQ(p.scale, 0.05);
        // Cells are 40 pixels wide, so column 3 starts at 120 and the foam may start from 118 to
        // 161, slightly over both edges. Row 2 starts at 80, which puts y between 95 and 98.
        EXPECT_GE(p.x, 3 * 40 - 2);
        EXPECT_LE(p.x, 3 * 40 + 41);
        EXPECT_GE(p.y, 2 * 40 + 15);
        EXPECT_LE(p.y, 2 * 40 + 18);
    }
    effects.AddGemStar(100, 50);
    for (const Particle& p : g_EffectParticles[GemStar]) {
        EXPECT_EQ(p.scale, 0.6);
        EXPECT_EQ(p.scaleDir, -1);
        EXPECT_GE(p.motion[0], 35);
        EXPECT_LE(p.motion[0], 42);
        EXPECT_GE(p.params[4], 25);
        EXPECT_LE(p.params[4], 40);
        EXPECT_EQ(p.params[2], 0.5);
    }
    effects.AddTeleportWave(10, 20);
    effects.AddLifeWave(10, 20);
    // The two waves share a spawn position but not a starting size. Index 0 is the new particle
    // because both lists were empty until now.
    EXPECT_EQ(g_EffectParticles[TeleportWave1][0].scale, 2.0);
    EXPECT_EQ(g_EffectParticles[LifeWave][0].scale, 1.0);
    effects.AddSplinterIce1(0, 0);
    for (size_t i = 0; i < kSplinterLists; ++i)
        for (const Particle& p : g_EffectParticles[SplinterIce1 + i]) EXPECT_EQ(p.loop, 1);
}

TEST_F(CommonEffectsTest, LeavesGoToTheListOfTheirColourAndVorticesTakeTheirTypesColours) {
    using namespace effect_list;
    // Types 1 to 9 are red, yellow, blue, orange, white, white2, green, bluered, yellowred; the
    // lists are blue, bluered, green, orange, red, white, white2, yellow, yellowred.
    const size_t listOfType[] = {4, 7, 0, 3, 5, 6, 2, 1, 8};
    // Types 0 and 10 lie just outside the table. They must still give the big leaf but no small
    // ones, and the range check on type keeps them from indexing listOfType out of bounds.
    for (int type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        g_GameWorld.FreeLevelLists();
        effects.AddLeaves(50, 50, type);
        EXPECT_EQ(Count(BigLeaf), 1u);
        for (size_t list = 0; list < kLeafLists; ++list) {
            // Type 3, blue, for example, looks up listOfType[2] = 0, so only list 0 may hold its
            // six leaves.
            bool ofType = type >= 1 && type <= 9 && list == listOfType[type - 1];
            EXPECT_EQ(Count(Leaf + list), ofType ? 6u : 0u) << "list " << list;
        }
    }
    // Each vortex is a pair of particles with a colour of its own for each. Types outside 1 to 9
    // get plain white for both.
    const std::pair<int, std::pair<uint32_t, uint32_t>> vortices[] = {
        {4, {0xFFFFFF3F, 0xFFFFC100}}, {9, {0xFFFFFF9F, 0xFFFF7A9B}}, {0, {0xFFFFFFFF, 0xFFFFFFFF}},
        {10, {0xFFFFFFFF, 0xFFFFFFFF}}};
    for (const auto& [type, colours] : vortices) {
        g_GameWorld.FreeLevelLists();
        effects.AddVortex(50, 50, type);
        ASSERT_EQ(Count(Vortex), 2u);
        EXPECT_EQ(g_EffectParticles[Vortex][0].colour, colours.first) << type;
        EXPECT_EQ(g_EffectParticles[Vortex][1].colour, colours.second) << type;
    }
}

TEST_F(CommonEffectsTest, APausedStepChangesNothingAndEndsNothing) {
    LoadLevel({"#.#", "###"});
    // Half-deep open hole between two bricks: the edge foam needs the walls to appear and an
    // unchanged depth of 20 to outlive the steps below.
    g_HoleDepth[GridIndex(1, 0)] = 20;
    g_Level[GridIndex(1, 0)] = cell::HoleOpen;
    effects.AddEdgeFoam(1, 0, 20.0, 0);
    effects.AddFoam(1, 0, 20.0, 0);
    effects.AddGemStar(100, 100);
    effects.AddMonsterStar(100, 100);
    effects.AddVortex(100, 100, 1);
    effects.AddLeaves(100, 100, 1);
    effects.AddTeleportWave(100, 100);
    effects.AddExitWave(100, 100);
    effects.AddLifeWave(100, 100);
    effects.AddHeroWave(100, 100);
    effects.AddSmallStars3(100, 100);
    effects.AddDust(100, 100);
    effects.AddBombField(100, 100);
    effects.AddBombField2(200, 100);
    effects.AddSplinterIce1(100, 100);
    // A few normal steps first move the values away from their starting state, so a paused step
    // that reset something would show up as well.
    for (int i = 0; i < 3; ++i) Step();
    const auto before = g_EffectParticles;
    // With a step time of 0 the update and the render pass still run in full, including their
    // checks for ended particles.
    for (int i = 0; i < 5; ++i) Step(0.0);
    for (size_t list = 0; list < effect_list::Count; ++list) {
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(g_EffectParticles[list].size(), before[list].size()) << "list " << list;
        for (size_t i = 0; i < before[list].size(); ++i) {
            const Particle& now = g_EffectParticles[list][i];
            const Particle& then = before[list][i];
            EXPECT_EQ(now.x, then.x);
            EXPECT_EQ(now.y, then.y);
            EXPECT_EQ(now.scale, then.scale);
            EXPECT_EQ(now.alpha, then.alpha);
            EXPECT_EQ(now.angle, then.angle);
            EXPECT_EQ(now.anim.Frame, then.anim.Frame);
            EXPECT_EQ(now.params, then.params);
        }
    }
}

TEST_F(CommonEffectsTest, AVortexWhosePhaseLandsOnItsEndEnds) {
    effects.AddVortex(100, 100, 1);
    Particle& first = g_EffectParticles[effect_list::Vortex][0];
    // For a vortex params[0] is the phase and params[3] what one time unit adds to it: 5.03 + 0.25
    // gives 5.28. A comparison that ended the vortex only beyond 5.28 would keep it for one more
    // step.
    first.params[3] = 0.25;
    first.params[0] = 5.28 - 0.25;  // exact in binary: the step lands on 5.28 itself
    // The other particle of the pair is nowhere near its end and would keep the list from becoming
    // empty.
    g_EffectParticles[effect_list::Vortex].pop_back();
    Step();
    EXPECT_TRUE(g_EffectParticles[effect_list::Vortex].empty());
}

// Follows the whole chain: the first field ages and ends, a second field takes over in the same
// sub-step, and that one fires its steps and then goes. Firings are not visible directly, so they
// are read from changes of the step index in params[4].
TEST_F(CommonEffectsTest, TheBombBlastFiresItsNineStepsFourteenSubStepsApart) {
    using namespace effect_list;
    effects.AddBombField(400, 400);
    std::vector<int> firings;
    std::vector<size_t> splintersAtFirstFiring;
    int fieldEnded = -1;
    int secondFieldEnded = -1;
    // No real step index is -1, so the first sight of the second field counts as a firing.
    double lastStep = -1.0;
    for (int s = 0; s < 200; ++s) {
        // Taken before the step, so that the difference afterwards is what this one sub-step
        // added.
        size_t splintersBefore = Count(SplinterIce2, kSplinterLists);
        Step();
        if (fieldEnded < 0 && Count(BombField) == 0) fieldEnded = s;
        if (!g_EffectParticles[BombField2].empty()) {
            double stepIndex = g_EffectParticles[BombField2][0].params[4];
            if (stepIndex != lastStep) firings.push_back(s);
            lastStep = stepIndex;
            if (firings.size() == 1 && splintersAtFirstFiring.empty())
                splintersAtFirstFiring.push_back(Count(SplinterIce2, kSplinterLists) - splintersBefore);
        } else if (fieldEnded >= 0 && secondFieldEnded < 0 && s > fieldEnded) {
            secondFieldEnded = s;
            // With the field gone there is no index left to compare, so this firing has to be
            // recorded by hand.
            firings.push_back(s);  // the ninth step fires in the sub-step that removes the field
        }
    }
    EXPECT_EQ(fieldEnded, 35);  // its 36th update: age 36 > 35
    std::vector<int> expected;
    // Gives 35, 49, 63 and so on up to 35 + 14 * 8 = 147, the sub-step in which the second field
    // disappears.
    for (int k = 0; k < 9; ++k) expected.push_back(35 + 14 * k);
    EXPECT_EQ(firings, expected);
    EXPECT_EQ(secondFieldEnded, 147);
    ASSERT_EQ(splintersAtFirstFiring.size(), 1u);
    EXPECT_EQ(splintersAtFirstFiring[0], 8u);  // step 0: two points, four splinters each
}

TEST_F(CommonEffectsTest, EdgeFoamWatchesItsEdgeUntilTheEdgeIsGone) {
    using namespace effect_list;
    // A hole at (2, 1) between bricks, over a brick floor.
    LoadLevel({"#####", "##.##", "#####"});
    g_Level[GridIndex(2, 1)] = cell::HoleOpen;
    // The watched depth is held to 1..39.
    for (auto [depth, watched] : {std::pair{0.0, 1.0}, {0.5, 1.0}, {20.0, 20.0}, {40.0, 39.0}}) {
        g_GameWorld.FreeLevelLists();
        effects.AddEdgeFoam(2, 1, depth, 0);
        ASSERT_EQ(Count(EdgeFoam), 2u) << depth;  // both walls are bricks
        // params[2] holds the depth the foam watches, and params[4] tells the right-hand wall from
        // the left.
        EXPECT_EQ(g_EffectParticles[EdgeFoam][0].params[2], watched);
        EXPECT_EQ(g_EffectParticles[EdgeFoam][1].params[4], 1.0);  // the right-hand one
    }
    struct Side {
        int side;
        size_t count;
    };
    // Side 0 above made one particle for each wall. In this level sides 1 and 3 make eight each,
    // and sides 2 and 4 make none.
    for (Side s : {Side{1, 8}, Side{2, 0}, Side{3, 8}, Side{4, 0}}) {
        g_GameWorld.FreeLevelLists();
        effects.AddEdgeFoam(2, 1, 20.0, s.side);
        EXPECT_EQ(Count(EdgeFoam), s.count) << "side " << s.side;
    }

    // Wall foam at depth 20 lives while the surface stays at its level on one side at least.
    struct Rule {
        int here, beside;  // hole depths of its cell and of the cell beside it
        bool survives;
    };
    // The neighbour becomes an open hole too, so that its depth counts in the rules below.
    g_Level[GridIndex(1, 1)] = cell::HoleOpen;
    // The foam watches depth 20. It stays where 20 lies within the span of the two depths, as with
    // 0 to 20 or 10 to 30, and goes when both are above it (10 and 10) or both below it (30 and
    // 30).
    for (Rule r : {Rule{20, 0, true}, Rule{10, 10, false}, Rule{30, 30, false}, Rule{30, 10, true}}) {
        g_GameWorld.FreeLevelLists();
        g_HoleDepth[GridIndex(2, 1)] = 20;
        effects.AddEdgeFoam(2, 1, 20.0, 0);
        g_EffectParticles[EdgeFoam].pop_back();  // keep the left-hand one, watching column 1
        // The depths change only after spawning, so the result comes from the check made in each
        // step and not from the spawner.
        g_HoleDepth[GridIndex(2, 1)] = r.here;
        g_HoleDepth[GridIndex(1, 1)] = r.beside;
        Step();
        EXPECT_EQ(Count(EdgeFoam), r.survives ? 1u : 0u) << r.here << " beside " << r.beside;
    }
    // Floor foam goes as soon as its hole is no longer 40 deep.
    g_GameWorld.FreeLevelLists();
    g_HoleDepth[GridIndex(2, 1)] = 40;
    effects.AddEdgeFoam(2, 1, 40.0, 1);
    Step();
    EXPECT_EQ(Count(EdgeFoam), 8u);
    g_HoleDepth[GridIndex(2, 1)] = 39;
    Step();
    EXPECT_EQ(Count(EdgeFoam), 0u);
}

// Gives each sheet a texture of its own and puts one particle into each list, so the recorded
// draws show which list was drawn when, with which sheet and in which blend mode.
TEST_F(CommonEffectsTest, TheListsAreDrawnInTheirOrderWithTheirBlendStates) {
    using namespace effect_list;
    CommonEffectsSet& set = g_CommonEffectsSet;
    std::vector<TextureStrip*> sheets = {&set.edgeFoam[0], &set.edgeFoam[1], &set.foam[0], &set.foam[1],
                                         &set.gemStar, &set.gemStarField, &set.monsterStar, &set.monsterStarField,
                                         &set.vortex, &set.bigLeaf, &set.teleportWave1, &set.lifeWave, &set.dust,
                                         &set.exitWave, &set.smallStar, &set.heroWave, &set.bombField[0],
                                         &set.bombField[1]};
    for (auto& leaf : set.leaves) sheets.push_back(&leaf);
    for (auto& splinter : set.splinterIce) sheets.push_back(&splinter);
    // One tile is enough, as the particles are drawn at frame 0; its texture pointer then
    // identifies the sheet.
    for (TextureStrip* sheet : sheets) *sheet = MakeStrip(16, 1);
    for (auto& list : g_EffectParticles) {
        Particle p;
        p.anim = TestAnim();
        list.push_back(p);
    }
    auto tile = [](const TextureStrip& strip) { return strip.tiles[0].Get(); };
    using Expect = std::pair<platform::DeviceTexture*, BlendMode>;
    std::vector<Expect> expected = {
        {tile(set.edgeFoam[0]), BlendMode::Normal}, {tile(set.foam[0]), BlendMode::Normal},
        {tile(set.edgeFoam[1]), BlendMode::Normal}, {tile(set.foam[1]), BlendMode::Normal},
        {tile(set.gemStarField), BlendMode::Glow},  {tile(set.monsterStarField), BlendMode::Glow},
        {tile(set.gemStar), BlendMode::Normal},     {tile(set.monsterStar), BlendMode::Normal},
        {tile(set.vortex), BlendMode::Normal},      {tile(set.bigLeaf), BlendMode::Normal}};
    for (auto& leaf : set.leaves) expected.push_back({tile(leaf), BlendMode::Normal});
    expected.insert(expected.end(), {{tile(set.teleportWave1), BlendMode::Normal}, {tile(set.lifeWave), BlendMode::Normal},
                                     {tile(set.dust), BlendMode::Normal},        {tile(set.exitWave), BlendMode::Glow},
                                     {tile(set.smallStar), BlendMode::Glow},     {tile(set.heroWave), BlendMode::Glow},
                                     {tile(set.bombField[0]), BlendMode::Normal}, {tile(set.bombField[1]), BlendMode::Normal}});
    // The ice and the blast splinters share their sheets, so each sheet is expected twice in a
    // row.
    for (auto& splinter : set.splinterIce) expected.insert(expected.end(), 2, {tile(splinter), BlendMode::Normal});

    // The update pass only advances; the lists drawn twice advance twice.
    Draws().clear();
    g_StepTime = 1.0;
    g_DrawPass = 0;
    effects.Render(0);
    EXPECT_TRUE(Draws().empty());
    // Edge foam is drawn with two sheets, so its list is advanced twice: 2 * 0.5 = 1.0. The vortex
    // list is passed once and reaches 0.5.
    EXPECT_EQ(g_EffectParticles[EdgeFoam][0].anim.Frame, 1.0);
    EXPECT_EQ(g_EffectParticles[Vortex][0].anim.Frame, 0.5);

    // The update pass moved the frames on, and edge foam at frame 1 would already be past the only
    // tile of its sheet.
    for (auto& list : g_EffectParticles) list[0].anim.Frame = 0.0;
    g_DrawPass = 1;
    // Layer 1 comes first so that its empty result can be checked before layer 0 fills the draw
    // list.
    effects.Render(1);
    EXPECT_TRUE(Draws().empty());
    effects.Render(0);
    std::vector<Expect> drawn;
    for (const auto& draw : Draws()) drawn.push_back({draw.texture, draw.blend});
    EXPECT_EQ(drawn, expected);
    // The glow lists in the middle change the blend state, and whatever is drawn after the effects
    // relies on finding it back at Normal.
    EXPECT_EQ(pd3dDevice->Blend(), BlendMode::Normal);
    EXPECT_EQ(g_EffectParticles[Vortex][0].anim.Frame, 0.0) << "the draw pass does not advance";
    for (TextureStrip* sheet : sheets) ReleaseTextureStrip(*sheet);
}

TEST_F(CommonEffectsTest, AStarPastTheFramesOfItsFieldSheetDrawsOnlyTheStar) {
    CommonEffectsSet& set = g_CommonEffectsSet;
    set.gemStar = MakeStrip(16, 4);
    set.gemStarField = MakeStrip(16, 1);
    effects.AddGemStar(100, 100);
    // Frame 2 exists among the four tiles of the star sheet but not in the field sheet, which has
    // a single tile.
    for (Particle& p : g_EffectParticles[effect_list::GemStar]) p.anim.Frame = 2.0;
    // The number of stars is random, so it is read here and not written as a constant. One draw
    // for each star means that no field was drawn.
    const size_t stars = g_EffectParticles[effect_list::GemStar].size();
    Draws().clear();
    g_DrawPass = 1;
    effects.Render(0);
    ASSERT_EQ(Draws().size(), stars);
    for (const auto& draw : Draws()) EXPECT_EQ(draw.texture, set.gemStar.tiles[2].Get());
    ReleaseTextureStrip(set.gemStar);
    ReleaseTextureStrip(set.gemStarField);
}

// Spawns through the world's own effects object, since Restart is what has to clear the shared
// lists.
TEST_F(CommonEffectsTest, TheWorldEmptiesTheListsAtARestart) {
    LoadLevel({"S"});
    StartLevel();
    g_GameWorld.effects->AddDust(10, 10);
    g_GameWorld.effects->AddGemStar(10, 10);
    ASSERT_GT(Total(), 0u);
    g_GameWorld.Restart();
    EXPECT_EQ(Total(), 0u);
    // Clearing a vector keeps its memory, so a capacity of 0 shows that the storage was given back
    // too.
    for (const auto& list : g_EffectParticles) EXPECT_EQ(list.capacity(), 0u);
}

}  // namespace
