// The spawners of the common effects: each appends its particles with a fixed pattern of random
// values and a copy of its kind's animation description.
#include <algorithm>
#include <cmath>

#include "game/CellCodes.h"
#include "game/effects/CommonEffects.h"
#include "game/resources/ResourceSets.h"
#include "platform/Random.h"

std::array<std::vector<Particle>, effect_list::Count> g_EffectParticles;

namespace {

// Gives 0 to n - 1 for the non-negative values of Rand; n must not be 0.
int Rnd(int n) { return platform::Rand() % n; }
int Range(int lo, int hi) { return GameObject::RandomRange(lo, hi, 1); }
// Negates the value on an odd random number, so each direction is about equally likely.
double RandomSign(double value) { return platform::Rand() % 2 ? -value : value; }

constexpr double kDegreesPerRadian = 57.29;

// The vortex colours of bonus types 1 to 9 (first and second vortex); row 0 serves any other type.
constexpr uint32_t kVortexColours[10][2] = {
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFE060C0, 0xFFE060C0}, {0xFFFFFF64, 0xFFFFFF64}, {0xFFFFBA1A, 0xFFFFBA1A},
    {0xFFFFFF3F, 0xFFFFC100}, {0xFFFFFFFF, 0xFF00A103}, {0xFFFFFF1F, 0xFFFFFFFF}, {0xFF5FDF5F, 0xFFFFFF1F},
    {0xFFFF00A0, 0xFF1FE0FF}, {0xFFFFFF9F, 0xFFFF7A9B},
};

// The leaf list of bonus types 1 to 9: red, yellow, blue, orange, white, white2, green, bluered,
// yellowred, against the lists' sheet order.
constexpr size_t kLeafListOfType[9] = {4, 7, 0, 3, 5, 6, 2, 1, 8};

// The one place an edge foam particle stands and what it watches.
void AddEdgeFoamParticle(EffectRenderer& renderer, double x, double y, int column, int row, double depth, int code,
                         int rightHand) {
    // The foam grows from 0 at 0.05 per time unit to a size of 0.85 to 1.0, which takes 17 to 20
    // time units, and then stays until UpdateEdgeFoam ends it.
    ParticleScale scale{0.0, 0.05, Range(85, 100) * 0.01, 1};
    ParticleParams params{};
    // These slots are what UpdateEdgeFoam reads: watched cell, level, code and side. params[5],
    // its vanished flag, starts at 0 from the empty initialiser.
    params[0] = column;
    params[1] = row;
    params[2] = depth;
    params[3] = code;
    params[4] = rightHand;
    renderer.AddEffect(g_EffectParticles[effect_list::EdgeFoam], g_CommonEffectsSet.EdgeFoam, x, y, nullptr, &scale,
                       nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &params);
}

// A hole beside the cell counts too, since two neighbouring holes of different depth still share a
// wall between their two levels.
bool BearsWallFoam(int code) {
    return GameObject::IsSolid(code, 0) || code == cell::FalseBrick || cell::IsHole(code);
}

}  // namespace

void CommonEffects::AddEdgeFoam(int column, int row, double depth, int side) {
    // The level is kept off both ends so the strict comparisons in UpdateEdgeFoam can still work:
    // a depth of 40 counts as deeper than 39 and a depth of 0 as shallower than 1. Only the
    // watched level is clamped; the foam is placed at the real depth.
    const double watched = std::clamp(depth, 1.0, 39.0);
    const int left = column * 40;
    const int top = row * 40;
    // Each wall is judged by itself, so this side adds two, one or no particles, each shifted
    // sideways by -2 to 1 pixels.
    if (side == 0) {
        if (BearsWallFoam(GetBlock(column - 1, row)))
            AddEdgeFoamParticle(renderer, left + Rnd(4) - 2, top + depth, column, row, watched, 0, 0);
        if (BearsWallFoam(GetBlock(column + 1, row)))
            AddEdgeFoamParticle(renderer, left + 40 + Rnd(4) - 2, top + depth, column, row, watched, 0, 1);
        return;
    }
    // The row that is watched can differ from the row where the foam is drawn; sides 2 and 4
    // change it below.
    int watchedRow = row;
    int code = 0;
    bool onTop = false;
    switch (side) {
        case 1:
            if (!IsSolid(GetBlock(column, row + 1), 0)) return;
            code = 1;
            break;
        case 2:
            if (!cell::IsHole(GetBlock(column, row + 1))) return;
            // The hole below is watched, so the foam ends when that hole closes or when this cell,
            // now the one above it, reaches 40.
            watchedRow = row + 1;
            code = 2;
            break;
        case 3:
            if (!IsSolid(GetBlock(column, row - 1), 0)) return;
            code = 3;
            onTop = true;
            break;
        case 4:
            // The upper hole must be open and fully dug, because the rule for code 1 would
            // otherwise remove the foam in the next update.
            if (GetBlock(column, row - 1) != cell::HoleOpen || GetHoleDepth(column, row - 1) != 40) return;
            watchedRow = row - 1;
            // Seen from the upper hole this is foam on its floor, so it shares code 1 with side 1:
            // it ends when the upper hole gets shallower than 40 or this cell is dug at all.
            code = 1;
            break;
        default:
            return;
    }
    // Eight flecks 5 pixels apart cover the 40 pixel cell. In column 3 they start at 120, 125 and
    // so on to 155, each shifted by -1 or 0.
    for (int k = 0; k < 8; ++k) {
        double x = left + 5 * k + Rnd(2) - 1;
        double y = onTop ? top + Rnd(4) - 2 : top + depth + Rnd(4) - 2;
        AddEdgeFoamParticle(renderer, x, y, column, watchedRow, watched, code, 0);
    }
}

void CommonEffects::AddFoam(int column, int row, double depth, int kind) {
    // The flecks start 5 pixels below the surface when digging and 5 above it when refilling, on a
    // whole pixel. Row 2 at depth 12.5 while digging gives 80 + 12.5 + 5 = 97.5, cut to 97.
    const double baseY = std::trunc(row * 40 + depth + (kind == 0 ? 5 : -5));
    for (int i = 0; i < 6; ++i) {
        double x = column * 40 + Rnd(40) + Rnd(4) - 2;
        double y = baseY + Rnd(4);
        // Angles of 4.45 to 4.97 lie around 4.71, three quarters of a turn, which points straight
        // up as y grows downward.
        double heading = Range(445, 497) * 0.01;
        // Refilling foam rises at a third of the digging speed: about 0.13 to 0.27 pixels per time
        // unit against 0.4 to 0.8.
        double speed = kind == 0 ? Range(4, 8) * 0.1 : Range(4, 8) / 30.0;
        ParticleMotion motion{speed * std::cos(heading), speed * std::sin(heading), 0.0, 0.0, 0.0};
        double rate = Range(50, 100) * 0.001;
        ParticleScale scale{0.05, rate, Range(50, 100) * 0.01, 1};
        renderer.AddEffect(g_EffectParticles[effect_list::Foam], g_CommonEffectsSet.Foam, x, y, &motion, &scale,
                           nullptr, nullptr, 0, 0, 0xFFFFFFFFu);
    }
}

void CommonEffects::AddGemStar(int x, int y) {
    int a = 0;
    do {
        ParticleMotion motion{};
        // UpdateGemStars takes this as the largest distance from the gem in pixels, not as a
        // speed.
        motion[0] = Range(35, 42);
        // The shift stays in the running angle, so the gaps vary from 10 to 29 degrees. As the
        // angle grows by at least 10 each round the loop must end, after 13 to 36 stars.
        a += Rnd(20) - 10;
        ParticleScale scale{0.6, 0.05, 0.0, -1};
        ParticleParams params{};
        params[1] = a / 57.3;
        // Phase 0.5 makes the radius formula of UpdateGemStars give 0, so the ring opens from the
        // gem's centre without a jump.
        params[2] = 0.5;
        params[3] = Rnd(2);
        params[4] = Range(25, 40);
        renderer.AddEffect(g_EffectParticles[effect_list::GemStar], g_CommonEffectsSet.GemStar, x, y, &motion, &scale,
                           nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &params);
        a += 20;
    } while (a <= 359);
}

void CommonEffects::AddMonsterStar(int x, int y) {
    // The sparkle appears anywhere in a 40 pixel square around the point and drifts slowly in a
    // random direction until its lifetime in params[1] is over and it shrinks.
    double px = x + Rnd(40) - 20;
    double py = y + Rnd(40) - 20;
    double heading = Rnd(628) * 0.01;
    ParticleMotion motion{0.3 * std::cos(heading), 0.3 * std::sin(heading), 0.0, 0.0, 0.0};
    ParticleScale scale{Range(40, 70) * 0.01, 0.05, 0.0, -1};
    ParticleParams params{};
    params[1] = Range(20, 40);
    renderer.AddEffect(g_EffectParticles[effect_list::MonsterStar], g_CommonEffectsSet.MonsterStar, px, py, &motion,
                       &scale, nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &params);
}

void CommonEffects::AddVortex(int x, int y, int type) {
    // Size factor and turning direction are drawn once for both vortices, so the pair swells in
    // proportion and spins the same way, the second one faster.
    const double amp = Range(80, 130) * 0.01;
    const int m = platform::Rand() % 2;
    const auto& colours = kVortexColours[type >= 1 && type <= 9 ? type : 0];
    for (int second = 0; second < 2; ++second) {
        // UpdateVortex sets the size itself, so the target of 10 is never reached; the direction 1
        // is what marks the vortex as running.
        ParticleScale scale{0.0, 0.0, 10.0, 1};
        double angle = Rnd(628) / 100;
        double spin = (second ? Range(140, 160) : Range(80, 100)) * 0.001;
        ParticleSpin spinning{angle, m ? spin : -spin};
        ParticleParams params{};
        params[0] = -1.0;
        // These are the swells around the bases 0.3 and 0.2 that UpdateVortex picks by params[2].
        // A factor of 1.3 gives 0.39 and 0.26, peaks of about 0.69 and 0.46.
        params[1] = amp * (second ? 0.2 : 0.3);
        params[2] = second;
        params[3] = 0.2;
        renderer.AddEffect(g_EffectParticles[effect_list::Vortex], g_CommonEffectsSet.Vortex, x, y, nullptr, &scale,
                           &spinning, nullptr, 0, m, colours[second], &params);
    }
}

void CommonEffects::AddLeaves(int x, int y, int type) {
    // One falling leaf: its direction in degrees, speed and the ranges of its size and spin.
    auto leaf = [&](size_t list, const AnimDesc& anim, int degrees, double speed, int scaleLo, int scaleHi,
                    int spinLo, int spinHi) {
        // The degrees index the tables directly and must be valid indexes; the callers below pass
        // 0 to 350. After the two speeds come gravity, largest falling speed and damping, in the
        // order Drift reads them.
        ParticleMotion motion{speed * g_CosTable[degrees], speed * g_SinTable[degrees], Range(20, 40) * 0.001,
                              Range(8, 20) * 0.1, 0.02};
        double size = Range(scaleLo, scaleHi) * 0.01;
        ParticleScale scale{size, Range(8, 15) * 0.001, 0.0, -1};
        double angle = Rnd(628) / 100;
        ParticleSpin spin{angle, RandomSign(Range(spinLo, spinHi) * 0.001)};
        ParticleParams params{};
        params[4] = Range(40, 70);
        double px = x + Rnd(10) - 5;
        double py = y + Rnd(10) - 5;
        int mirror = Rnd(2);
        renderer.AddEffect(g_EffectParticles[list], anim, px, py, &motion, &scale, &spin, nullptr, 0, mirror,
                           0xFFFFFFFFu, &params);
    };
    if (type >= 1 && type <= 9) {
        // For example type 1 gives entry 4, the red list, and type 3 gives entry 0, the blue one.
        const size_t list = effect_list::Leaf + kLeafListOfType[type - 1];
        for (int degrees = 0; degrees < 360; degrees += 60)
            leaf(list, g_CommonEffectsSet.Leaf, degrees, (Rnd(11) + 15) * 0.1, 15, 70, 20, 40);
    }
    // With y growing downward these angles throw the big leaf up and to the right before it falls.
    int degrees = Range(280, 350);
    leaf(effect_list::BigLeaf, g_CommonEffectsSet.BigLeaf, degrees, (Rnd(11) + 5) * 0.1, 40, 80, 40, 80);
}

void CommonEffects::AddWave(size_t list, const AnimDesc& anim, int x, int y, double scale) {
    // Start and target size are equal and the rate is 0, so a wave keeps its size for its whole
    // life.
    ParticleScale fixed{scale, 0.0, scale, -1};
    renderer.AddEffect(g_EffectParticles[list], anim, x, y, nullptr, &fixed, nullptr, nullptr, 0, 0, 0xFFFFFFFFu);
}

void CommonEffects::AddTeleportWave(int x, int y) {
    AddWave(effect_list::TeleportWave1, g_CommonEffectsSet.TeleportWave1, x, y, 2.0);
}
void CommonEffects::AddExitWave(int x, int y) { AddWave(effect_list::ExitWave, g_CommonEffectsSet.ExitWave, x, y, 2.0); }
void CommonEffects::AddLifeWave(int x, int y) { AddWave(effect_list::LifeWave, g_CommonEffectsSet.LifeWave, x, y, 1.0); }
void CommonEffects::AddHeroWave(int x, int y) { AddWave(effect_list::HeroWave, g_CommonEffectsSet.HeroWave, x, y, 1.0); }

void CommonEffects::AddSmallStars(int x, int y, int count, int fadeLo, int fadeHi, double lifetime) {
    // The count must not be 0 and should divide 360: 3 gives steps of 120 and 4 steps of 90, but 7
    // would give 51 and an eighth star.
    const int step = 360 / count;
    for (int b = 0; b < 360; b += step) {
        double theta = (b + Rnd(30) - 15) / kDegreesPerRadian;
        double speed = Range(35, 50) * 0.01;
        ParticleMotion motion{speed * std::cos(theta), speed * std::sin(theta), 0.0, 0.0, 0.0};
        // Growing to full size takes 100 time units, so a star with a lifetime of 50 is only half
        // grown when it begins to fade.
        ParticleScale scale{0.0, 0.01, 1.0, 1};
        ParticleFade fade{255.0, Range(fadeLo, fadeHi) * 0.1, -1};
        ParticleParams params{};
        params[1] = Rnd(628) * 0.01;
        // The flight angle is kept so that UpdateSmallStars can sway the star at right angles to
        // it.
        params[2] = theta;
        params[3] = lifetime;
        renderer.AddEffect(g_EffectParticles[effect_list::SmallStar], g_CommonEffectsSet.SmallStar, x, y, &motion,
                           &scale, nullptr, &fade, 0, 0, 0xFFFFFFFFu, &params);
    }
}

void CommonEffects::AddSmallStars3(int x, int y) { AddSmallStars(x, y, 3, 30, 45, 100.0); }
void CommonEffects::AddSmallStars4(int x, int y) { AddSmallStars(x, y, 4, 45, 60, 50.0); }

void CommonEffects::AddDust(int x, int y) {
    for (int b = 0; b < 360; b += 15) {
        double speed = (Rnd(11) + 30) * 0.05;
        int degrees = b + Rnd(20) - 10;
        if (degrees < 0) degrees += 359;
        // The falling speed is capped at 0.2 to 0.5, far below the starting speed of 1.5 to 2.0.
        // Puffs thrown downward are therefore slowed in the first sub-step, while those thrown
        // upward rise freely until gravity turns them.
        ParticleMotion motion{speed * g_CosTable[degrees], speed * g_SinTable[degrees], 0.07, (Rnd(4) + 2) * 0.1,
                              0.05};
        double size = Range(15, 40) * 0.01;
        ParticleScale scale{size, 0.008, Range(5, 10) * 0.1, 1};
        ParticleSpin spin{static_cast<double>(Rnd(628) / 100), 0.01};
        ParticleFade fade{255.0, (Rnd(76) + 25) * 0.1, -1};
        ParticleParams params{};
        params[1] = Range(30, 40);
        renderer.AddEffect(g_EffectParticles[effect_list::Dust], g_CommonEffectsSet.Dust, x, y, &motion, &scale, &spin,
                           &fade, 0, 0, 0xFFFFFFFFu, &params);
    }
}

void CommonEffects::AddBombField(int x, int y) {
    ParticleParams params{};
    // The lifetime that UpdateBombField compares with the age in params[0]; no motion or scale is
    // given, so the field stands still.
    params[1] = 35.0;
    renderer.AddEffect(g_EffectParticles[effect_list::BombField], g_CommonEffectsSet.BombField, x, y, nullptr, nullptr,
                       nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &params);
}

void CommonEffects::AddBombField2(int x, int y) {
    ParticleParams params{};
    // Counter and limit start equal so that the first splinters fly in the very first update
    // instead of 13 time units later.
    params[2] = 13.0;
    params[3] = 13.0;
    renderer.AddEffect(g_EffectParticles[effect_list::BombField2], g_CommonEffectsSet.BombField2, x, y, nullptr,
                       nullptr, nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &params);
}

void CommonEffects::AddSplinters(int x, int y, int count, int speedLo, int speedHi, double gravity,
                                 size_t firstList) {
    // As with the small stars the count must divide 360 to be exact: 10 gives steps of 36 degrees
    // and 4 steps of 90, each direction shifted by up to 15 degrees.
    const int step = 360 / count;
    for (int b = 0; b < 360; b += step) {
        double theta = (b + Rnd(30) - 15) / kDegreesPerRadian;
        double speed = Range(speedLo, speedHi) * 0.1;
        ParticleMotion motion{speed * std::cos(theta), speed * std::sin(theta), gravity, 10.0, 0.01};
        // A splinter keeps full size through its lifetime of 30 to 80 time units and then shrinks
        // away in about 34 more.
        ParticleScale scale{1.0, 0.03, 0.0, -1};
        double angle = Rnd(10);
        ParticleSpin spin{angle, RandomSign(Range(6, 10) * 0.0025)};
        ParticleParams params{};
        params[1] = Range(30, 80);
        int mirror = Rnd(2);
        // The random list also picks the sheet, since Render draws list i of each kind with
        // splinter sheet i. The four lists from firstList on must belong to the same kind.
        size_t list = firstList + static_cast<size_t>(Rnd(effect_list::kSplinterLists));
        renderer.AddEffect(g_EffectParticles[list], g_CommonEffectsSet.SplinterIce, x, y, &motion, &scale, &spin,
                           nullptr, 1, mirror, 0xFFFFFFFFu, &params);
    }
}

void CommonEffects::AddSplinterIce1(int x, int y) { AddSplinters(x, y, 10, 40, 70, 0.08, effect_list::SplinterIce1); }
void CommonEffects::AddSplinterIce2(int x, int y) { AddSplinters(x, y, 4, 20, 35, 0.04, effect_list::SplinterIce2); }
