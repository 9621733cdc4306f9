/*
 * Throws a body with a given speed, slows it sideways and pulls it down up to a capped speed. Init
 * must run before the first Update, since it supplies the fall values. Kinds 0 and 1 also get an
 * animation there; other kinds move but draw nothing.
 */
#include "game/hero/HeroDeath.h"

#include <algorithm>
#include <cmath>

#include "game/SubStep.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

void KeepFalling(FallParams& fall, const FallParams& defaults) {
    // One unusable value replaces the whole set, so the two stay matched.
    if (fall.vy_maxfall <= 0.0 || fall.vy_fall <= 0.0) fall = defaults;
}

HeroDeath::HeroDeath(double x, double y, double speedX, double speedY, int part) {
    kind = part;
    // Either 0.010 or 0.015, so bodies thrown alike can drift apart.
    damping = (2 + platform::Rand() % 2) * 0.005;
    vx = speedX;
    vy = speedY;
    posx = x;
    posy = y;
}

int HeroDeath::Init() {
    fallAcceleration = g_HeroDeathFall.vy_fall;
    fallCap = g_HeroDeathFall.vy_maxfall;
    if (kind == 0 || kind == 1) {
        anim = g_HeroSet.anims[kind == 0 ? hero_sheet::Death : hero_sheet::DeathHammer];
        hasAnim = true;
    }
    return 0;
}

void HeroDeath::DampSpeed() {
    const double dt = g_StepTime;
    if (vx > 0.0)
        vx = std::max(vx - damping * dt, 0.0);
    else if (vx < 0.0)
        vx = std::min(vx + damping * dt, 0.0);
}

void HeroDeath::Move() {
    const double dt = g_StepTime;
    posx += vx * dt;
    if (vy < fallCap) vy = std::min(vy + fallAcceleration * dt, fallCap);
    posy += vy * dt;
    // At the top edge the rise ends and a slow fall begins.
    if (posy < 0.0) {
        posy = 0.0;
        vy = 1.0;
    }
}

void HeroDeath::Update() {
    DampSpeed();
    if (g_StepTime != 0.0) Move();
}

void HeroDeath::Render() {
    if (!hasAnim) return;
    // Only pass 0 advances the animation, so further passes do not speed it up.
    const double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    renderer.DrawAnimation(g_HeroSet.sheets[kind == 0 ? hero_sheet::Death : hero_sheet::DeathHammer], &anim,
                           posx - std::trunc(g_CameraX), posy - std::trunc(g_CameraY), step, g_DrawPass == 1, true,
                           -1, false, true, true);
}
