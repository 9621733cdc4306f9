// The common effects' update rules, run once per game sub-step, and their drawing in one fixed
// order with its blend states.
#include "game/effects/CommonEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/GraphicsDevice.h"
#include "game/SubStep.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"

namespace {

using List = std::vector<Particle>;

// The index must stay below effect_list::Count because the array access is unchecked. The
// reference is the shared list itself, not a copy, so changes made through it reach the lists the
// spawners fill.
List& Effects(size_t list) { return g_EffectParticles[list]; }

// Brings the value toward 0 by step without crossing it.
void TowardZero(double& value, double step) {
    // The clamp keeps a large step from reversing the motion: 0.03 with a step of 0.05 ends at 0,
    // not at -0.02.
    if (value > 0.0)
        value = std::max(0.0, value - step);
    else if (value < 0.0)
        value = std::min(0.0, value + step);
}

// Drift and fall: the motion shared by leaves, dust and splinters (motion[2] the gravity,
// motion[3] the largest falling speed, motion[4] the horizontal damping).
void Drift(Particle& p, double dt) {
    p.x += dt * p.motion[0];
    TowardZero(p.motion[0], dt * p.motion[4]);
    // Gravity is added before the move, and only the falling speed is capped. A particle thrown
    // upward at -1.0 with gravity 0.04 needs 25 time units to turn.
    p.motion[1] = std::min(p.motion[1] + dt * p.motion[2], p.motion[3]);
    p.y += dt * p.motion[1];
}

// Ages the particle (params[0]) and shrinks it at its rate, not below 0, once it is older than
// its lifetime in params[lifetime].
void AgeAndShrink(Particle& p, double dt, size_t lifetime) {
    p.params[0] += dt;
    // The test is strict, so shrinking starts in the first sub-step past the lifetime. A leaf of
    // size 0.5 with rate 0.01 and lifetime 50 is gone after about 100 time units.
    if (p.params[0] > p.params[lifetime]) p.scale = std::max(0.0, p.scale - dt * p.scaleRate);
}

// The same, fading out instead.
void AgeAndFade(Particle& p, double dt, size_t lifetime) {
    p.params[0] += dt;
    if (p.params[0] > p.params[lifetime]) p.alpha = std::max(0.0, p.alpha - dt * p.fadeRate);
}

// The points of the nine steps of the second blast field, offsets from the field.
struct BlastStep {
    // How many of the two points are used; where it is 1, the second pair is filler and throws
    // nothing.
    int count;
    int points[2][2];
};
// The steps hold 13 different points on a 40 pixel grid, all with |x| + |y| at most 80, which
// makes the diamond. At four splinters a point, one blast throws 52.
constexpr BlastStep kBlastSteps[] = {
    {2, {{-80, 0}, {0, -80}}}, {2, {{-40, -40}, {40, -40}}}, {2, {{-40, 0}, {0, -40}}},
    {2, {{0, 0}, {40, 0}}},    {1, {{80, 0}, {0, 0}}},       {1, {{-40, 40}, {0, 0}}},
    {1, {{0, 40}, {0, 0}}},    {1, {{40, 40}, {0, 0}}},      {1, {{0, 80}, {0, 0}}},
};
constexpr int kBlastStepCount = static_cast<int>(std::size(kBlastSteps));

constexpr double kVortexEndPhase = 5.28;

void SetBlend(platform::BlendMode mode) {
    if (pd3dDevice) pd3dDevice->SetBlend(mode);
}

}  // namespace

void CommonEffects::UpdateEdgeFoam() {
    for (Particle& p : Effects(effect_list::EdgeFoam)) {
        const int cx = static_cast<int>(p.params[0]);
        const int ry = static_cast<int>(p.params[1]);
        const double e = p.params[2];
        const int code = static_cast<int>(p.params[3]);
        bool vanish = false;
        // Wall foam needs an edge at level e: one cell dug past it, the other not. With e = 20,
        // depths 30 and 0 keep the foam, while 30 and 25 or 10 and 0 end it. A depth equal to e
        // counts for neither side.
        if (code == 0 && p.params[5] == 0.0) {
            const int beside = p.params[4] == 0.0 ? cx - 1 : cx + 1;
            const int here = GetHoleDepth(cx, ry);
            const int there = GetHoleDepth(beside, ry);
            vanish = (there < e && here < e) || (there > e && here > e);
        } else if (code == 1) {
            // Floor foam lasts while the watched hole is at its full 40 and the cell below it is
            // undug. Side 4 foam stores the row above its own, so the same test fits it.
            vanish = GetHoleDepth(cx, ry) < 40 || GetHoleDepth(cx, ry + 1) > 0;
        } else if (code == 2 || code == 3) {
            // This foam goes when the watched hole has closed, or when the cell above it is dug
            // through to 40.
            vanish = GetHoleDepth(cx, ry) == 0 || GetHoleDepth(cx, ry - 1) == 40;
        }
        if (vanish) {
            // Only the wall test reads this flag, which keeps a vanished particle from being
            // judged again.
            p.params[5] = 1.0;
            p.alpha = 0.0;
        }
    }
}

void CommonEffects::UpdateFoam() {
    for (Particle& p : Effects(effect_list::Foam)) {
        if (p.params[0] == 0.0) {
            // The growing is done by the generic update in Run, so the reached target is seen here
            // one sub-step later. The new rate of 0.025 to 0.04 shrinks foam of size 1 in 25 to 40
            // time units.
            if (p.scale >= p.scaleTarget) {
                p.scaleDir = -1;
                p.scaleTarget = 0.0;
                p.scaleRate = RandomRange(250, 400, 1) * 0.0001;
                p.params[0] = 1.0;
            }
        } else if (p.scale <= 0.0) {
            p.alpha = 0.0;
        }
    }
}

void CommonEffects::UpdateGemStars() {
    const double dt = g_StepTime;
    for (Particle& p : Effects(effect_list::GemStar)) {
        p.params[1] += p.params[3] == 0.0 ? -0.01 * dt : 0.01 * dt;
        p.params[2] += 0.03 * dt;
        // At the starting phase of 0.5 the sine is 0, so the star leaves from the centre. The
        // radius would reach motion[0], here a distance and not a speed, near phase 2.0, about 50
        // time units later.
        const double rho = std::sin((p.params[2] * 3.14 - 1.57) * 0.33) * p.motion[0];
        // The place is computed anew from the start point each time, so the generic move must stay
        // off for this list. The sine is subtracted because y grows downward.
        p.x = p.startX + rho * std::cos(p.params[1]);
        p.y = p.startY - rho * std::sin(p.params[1]);
        AgeAndShrink(p, dt, 4);
    }
}

void CommonEffects::UpdateMonsterStars() {
    for (Particle& p : Effects(effect_list::MonsterStar)) AgeAndShrink(p, g_StepTime, 1);
}

void CommonEffects::UpdateVortex() {
    const double dt = g_StepTime;
    for (Particle& p : Effects(effect_list::Vortex)) {
        // One test per step: the phase runs to its end value and the vortex ends there.
        if (p.params[0] < kVortexEndPhase) {
            // The rate eases from 0.2 to 0.1, so the way from phase -1 to the end takes a little
            // under 60 time units.
            p.params[0] += dt * p.params[3];
            if (p.params[0] >= kVortexEndPhase) {
                p.params[0] = kVortexEndPhase;
                p.scale = 0.0;
                p.scaleDir = -1;
                p.scaleTarget = 0.0;
            }
        }
        // An ended vortex must not be computed again: at the end phase 0.3 + swell can still be
        // above 0 and would bring it back.
        if (p.scaleDir != 1) continue;
        if (p.params[3] > 0.1) p.params[3] = std::max(0.1, p.params[3] - 0.01 * dt);
        // The sine is about -1 at phase -1 and 1 near phase 2.0. With params[1] = 0.3 the first
        // vortex swells from 0 to 0.6, with alpha 153, and sinks again. A larger params[1] would
        // give negative sizes, hence the clamp below.
        const double swell = p.params[1] * std::sin((p.params[0] * 3.14 - 1.57) * 0.33);
        double v = p.params[2] == 0.0 ? 0.3 + swell : p.params[2] == 1.0 ? 0.2 + swell : 0.0;
        v = std::max(v, 0.0);
        p.scale = v;
        p.alpha = std::min(v * 255.0, 255.0);
    }
}

void CommonEffects::UpdateLeaves() {
    const double dt = g_StepTime;
    for (size_t i = 0; i < effect_list::kLeafLists; ++i) {
        for (Particle& p : Effects(effect_list::Leaf + i)) {
            Drift(p, dt);
            AgeAndShrink(p, dt, 4);
        }
    }
    for (Particle& p : Effects(effect_list::BigLeaf)) {
        Drift(p, dt);
        AgeAndShrink(p, dt, 4);
    }
}

void CommonEffects::UpdateSmallStars() {
    const double dt = g_StepTime;
    for (Particle& p : Effects(effect_list::SmallStar)) {
        p.params[1] += 0.05 * dt;
        const double sway = 0.5 * std::sin((p.params[1] * 3.14 - 1.57) * 0.33);
        // The added 1.57, a quarter turn, puts the sway across the flight direction in params[2].
        // The flight itself comes from the generic move in Run.
        p.x += sway * std::cos(p.params[2] + 1.57) * dt;
        p.y += sway * std::sin(p.params[2] + 1.57) * dt;
        AgeAndFade(p, dt, 3);
    }
}

void CommonEffects::UpdateDust() {
    const double dt = g_StepTime;
    for (Particle& p : Effects(effect_list::Dust)) {
        Drift(p, dt);
        AgeAndFade(p, dt, 1);
    }
}

void CommonEffects::UpdateBombField() {
    for (Particle& p : Effects(effect_list::BombField)) {
        p.params[0] += g_StepTime;
        if (p.params[0] > p.params[1]) {
            // The new field goes to another list, so this loop stays valid. Alpha 0 ends the old
            // one; if it stayed, its age would still be over the limit and make a further field
            // next sub-step.
            AddBombField2(static_cast<int>(p.x), static_cast<int>(p.y));
            p.alpha = 0.0;
        }
    }
}

void CommonEffects::UpdateBombField2() {
    for (Particle& p : Effects(effect_list::BombField2)) {
        p.params[2] += g_StepTime;
        // The counter is spawned equal to its limit, so the first step fires at once; each later
        // one waits until more than 13 time units have passed.
        if (p.params[2] <= p.params[3]) continue;
        p.params[2] = 0.0;
        const int step = static_cast<int>(p.params[4]);
        if (step >= 0 && step < kBlastStepCount) {
            const BlastStep& points = kBlastSteps[step];
            for (int i = 0; i < points.count; ++i)
                AddSplinterIce2(static_cast<int>(p.x + points.points[i][0]), static_cast<int>(p.y + points.points[i][1]));
        }
        p.params[4] += 1.0;
        // After the last step, index 8, the value is 9 and the field ends. At 8 it must live on,
        // as that step is still to come.
        if (p.params[4] > kBlastStepCount - 1) p.alpha = 0.0;
    }
}

void CommonEffects::UpdateSplinterIce1() {
    for (size_t i = 0; i < effect_list::kSplinterLists; ++i) {
        for (Particle& p : Effects(effect_list::SplinterIce1 + i)) {
            Drift(p, g_StepTime);
            AgeAndShrink(p, g_StepTime, 1);
        }
    }
}

void CommonEffects::UpdateSplinterIce2() {
    for (size_t i = 0; i < effect_list::kSplinterLists; ++i) {
        for (Particle& p : Effects(effect_list::SplinterIce2 + i)) {
            Drift(p, g_StepTime);
            AgeAndShrink(p, g_StepTime, 1);
        }
    }
}

// A flag is off where the list's own rule already does that part, or it would be done twice. Lists
// run with mode 2 are ended by alpha 0 in their rules, those with mode 1 by scale 0; the waves,
// with mode 0, have no rule.
void CommonEffects::Run(size_t list, bool move, bool scale, bool rotate, bool fade, int removeMode) {
    renderer.UpdateEffects(Effects(list), g_StepTime, move, scale, rotate, fade);
    renderer.RemoveFinishedEffects(Effects(list), removeMode);
}

void CommonEffects::Update() {
    using namespace effect_list;
    UpdateEdgeFoam();
    Run(EdgeFoam, false, true, false, false, 2);
    UpdateFoam();
    Run(Foam, true, true, false, false, 2);
    UpdateGemStars();
    Run(GemStar, false, false, true, false, 1);
    UpdateVortex();
    Run(Vortex, false, false, true, false, 1);
    UpdateLeaves();
    Run(BigLeaf, false, false, true, false, 1);
    for (size_t i = 0; i < kLeafLists; ++i) Run(Leaf + i, false, false, true, false, 1);
    for (size_t wave : {TeleportWave1, ExitWave, LifeWave}) Run(wave, false, false, false, false, 0);
    UpdateSmallStars();
    Run(SmallStar, true, true, true, false, 2);
    UpdateDust();
    Run(Dust, false, true, true, false, 2);
    // The order lets a blast pass on within one sub-step: the first field adds the second, whose
    // first splinters are then moved by UpdateSplinterIce2.
    UpdateBombField();
    Run(BombField, false, false, false, false, 2);
    UpdateBombField2();
    Run(BombField2, false, false, false, false, 2);
    UpdateSplinterIce1();
    UpdateSplinterIce2();
    for (size_t i = 0; i < kSplinterLists; ++i) {
        Run(SplinterIce1 + i, false, false, true, false, 1);
        Run(SplinterIce2 + i, false, false, true, false, 1);
    }
    Run(HeroWave, false, false, false, false, 0);
    UpdateMonsterStars();
    Run(MonsterStar, true, false, false, false, 1);
}

void CommonEffects::Render(int layer) {
    if (layer != 0) return;
    using namespace effect_list;
    using platform::BlendMode;
    const bool draw = g_DrawPass != 0;
    // Drawing passes a step of 0, so the animation speed doesn't depend on how often the effects
    // are drawn.
    const double step = draw ? 0.0 : g_StepTime;
    const CommonEffectsSet& set = g_CommonEffectsSet;
    auto drawList = [&](size_t list, const TextureStrip& sheet) {
        renderer.DrawEffects(Effects(list), sheet, step, draw, true, g_CameraX, g_CameraY);
    };

    renderer.BeginShake(0);
    // The two foams alternate so that the first sheets of both lie under the second sheets of
    // both.
    drawList(EdgeFoam, set.edgeFoam[0]);
    drawList(Foam, set.foam[0]);
    drawList(EdgeFoam, set.edgeFoam[1]);
    drawList(Foam, set.foam[1]);
    renderer.EndShake();

    SetBlend(BlendMode::Glow);
    drawList(GemStar, set.gemStarField);
    drawList(MonsterStar, set.monsterStarField);

    SetBlend(BlendMode::Normal);
    drawList(GemStar, set.gemStar);
    drawList(MonsterStar, set.monsterStar);
    drawList(Vortex, set.vortex);
    drawList(BigLeaf, set.bigLeaf);
    for (size_t i = 0; i < kLeafLists; ++i) drawList(Leaf + i, set.leaves[i]);
    drawList(TeleportWave1, set.teleportWave1);
    drawList(LifeWave, set.lifeWave);
    drawList(Dust, set.dust);

    SetBlend(BlendMode::Glow);
    drawList(ExitWave, set.exitWave);
    drawList(SmallStar, set.smallStar);
    drawList(HeroWave, set.heroWave);

    // Normal is also the blend state left behind for whatever is drawn next.
    SetBlend(BlendMode::Normal);
    drawList(BombField, set.bombField[0]);
    drawList(BombField2, set.bombField[1]);
    for (size_t i = 0; i < kSplinterLists; ++i) {
        drawList(SplinterIce1 + i, set.splinterIce[i]);
        drawList(SplinterIce2 + i, set.splinterIce[i]);
    }
}
