/*
 * Carries a bonus through waiting, fading in, falling and fading out, with appearing and lifetime
 * choosing the branch in Update. Init must follow the constructor, since it supplies the lifetime,
 * the fall speeds and the pictures and reads the vy stored there. Position is held as a centre for
 * drawing and the collision box, and as posy_ground for falling; centreY is derived from the
 * latter.
 */
#include "game/objects/Bonus.h"

#include <algorithm>

#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/objects/ObjectDraw.h"
#include "game/resources/ResourceSets.h"
#include "platform/Random.h"

namespace {

constexpr double kFadeIn = 0.05;
constexpr double kFadeOut = 0.03;
constexpr double kLightTurn = 0.03;
constexpr int kFallLimit = 1200;
constexpr size_t kScoresPerWorld = 3;

}  // namespace

Bonus::Bonus(double x, double footY, double vy, int height, int startDelay, int kind) {
    centreX = x;
    this->kind = kind;
    Height = height;
    centreY = footY - height;
    posy_ground = footY;
    this->vy = vy;
    this->startDelay = startDelay;
    appearing = 1;
    lightAnim = g_CommonEffectsSet.ItemLightfield;
    lightAngle = platform::Rand() % 10;
    CollideRect_Width = g_BonusSet.CollideRect_Width;
    CollideRect_Height = g_BonusSet.CollideRect_Height;
    CentreCollideRect();
}

int Bonus::Init() {
    lifetime = g_BonusSet.Life;
    lifeAnim = g_BonusSet.anims[bonus_sheet::Life];
    if (g_WorldIndex >= 0 && g_WorldIndex < 3) {
        // In world 1 first is 3, so entries 3 to 5 are filled, which Render uses for kinds 4 to 6.
        const size_t first = static_cast<size_t>(g_WorldIndex) * kScoresPerWorld;
        for (size_t i = first; i < first + kScoresPerWorld; ++i)
            scoreAnims[i] = WithRandomFrame(g_BonusSet.anims[bonus_sheet::Score1 + i]);
    }
    vy_maxfall = g_BonusSet.vy_maxfall;
    vy_fall = g_BonusSet.vy_fall;
    // Made rising it shows at once at half strength; made at rest it waits unseen.
    OnGround = vy < 0.0 ? 0 : 1;
    fade = vy < 0.0 ? 0.5 : 0.0;
    return 0;
}

void Bonus::CentreCollideRect() {
    collideRect = {static_cast<int>(centreX - CollideRect_Width / 2), static_cast<int>(centreY - CollideRect_Height / 2),
                   static_cast<int>(centreX + CollideRect_Width / 2), static_cast<int>(centreY + CollideRect_Height / 2)};
}

void Bonus::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    CentreCollideRect();
    lightAngle -= kLightTurn * dt;
    // Lifetime also runs during the start delay: with a life of 600 and a delay of 50, about 550
    // remain once the bonus shows.
    if (!dead) lifetime -= dt;
    if (lifetime > 0.0 && appearing) {
        startDelay -= dt;
        if (startDelay > 0.0) return;
        startDelay = 0.0;
        // From 0 the full fade-in takes 20 units of step time.
        fade = std::min(fade + kFadeIn * dt, 1.0);
        if (!OnGround) Fall(dt);
        centreY = posy_ground - Height;
        return;
    }
    // Reached when the lifetime is over or appearing has been cleared. The bonus no longer falls,
    // and from full strength it is dead after a little over 33 units.
    fade -= kFadeOut * dt;
    if (fade < 0.0) {
        fade = 0.0;
        dead = 1;
    }
}

// Gravity, then down onto the floor below or up while still rising. A bonus falls only once its
// start delay is over.
void Bonus::Fall(double dt) {
    if (vy < vy_maxfall) vy = std::min(vy + vy_fall * dt, vy_maxfall);
    if (vy > 0.0) {
        // The class name is needed because this class's own Fall hides the inherited one.
        OnGround = GameObject::Fall(centreX, posy_ground, vy, kFallLimit, dt) ? 1 : 0;
    } else {
        posy_ground += vy * dt;
    }
}

void Bonus::Render() {
    if (kind == 0) {
        SetGlowBlend(true);
        DrawObjectAnim(renderer, g_CommonEffectsSet.itemLightfield, lightAnim, centreX, centreY, false,
                       {.angle = static_cast<float>(lightAngle), .bilinear = true});
        // The glow blend is switched off before the life picture, which would otherwise be drawn
        // with it too.
        SetGlowBlend(false);
        DrawObjectAnim(renderer, g_BonusSet.sheets[bonus_sheet::Life], lifeAnim, centreX, centreY, true,
                       {.scale = fade});
        return;
    }
    if (kind < 1 || kind > 9) return;
    const size_t index = static_cast<size_t>(kind - 1);
    DrawObjectAnim(renderer, g_BonusSet.sheets[bonus_sheet::Score1 + index], scoreAnims[index], centreX, centreY,
                   true, {.scale = fade});
}
