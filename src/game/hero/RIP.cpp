/*
 * Drops the tombstone from above its landing line, then holds it there while its animation runs
 * and a countdown ends in the dead flag. Update owns the movement and the timing, while Render
 * advances the animation in pass 0 and draws in pass 1. The two depend on each other: Render waits
 * for hasLanded, and Update waits for the last frame.
 */
#include "game/hero/RIP.h"

#include <algorithm>
#include <cmath>

#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"

namespace {

constexpr int kHeight = 16;
constexpr double kDropHeight = 120.0;
constexpr double kStartSpeed = 2.0;
constexpr double kFadeSpeed = 10.0;
constexpr double kShakeAmplitude = 10.0;
constexpr double kShakeDecay = 0.5;
constexpr int kShakeChannel = 0;

}  // namespace

RIP::RIP(int col, int row) {
    anim = g_HeroSet.anims[hero_sheet::RIP];
    Height = kHeight;
    fallAcceleration = g_RIPFall.vy_fall;
    fallCap = g_RIPFall.vy_maxfall;
    vy = kStartSpeed;
    posx = col * kCellSize + 20;
    // The stone's bottom rests on the top edge of the cell: with 40-pixel cells, row 5 gives 200 -
    // 16 = 184, and the fall starts at 64.
    groundY = row * kCellSize - kHeight;
    posy = groundY - kDropHeight;
}

void RIP::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (vy < fallCap) vy = std::min(vy + fallAcceleration * dt, fallCap);
    posy += vy * dt;
    if (posy >= groundY) {
        posy = groundY;
        // Tested before hasLanded is set, so the shake starts once.
        if (!hasLanded) renderer.SetShake(kShakeAmplitude, kShakeDecay, kShakeChannel);
        hasLanded = true;
        if (anim.Frame == anim.NumFrames) {
            lingerTime -= dt;
            if (lingerTime <= 0.0) dead = 1;
        }
    }
    colourAlpha = std::min(colourAlpha + kFadeSpeed * dt, 255.0);
}

void RIP::Render() {
    const double step = hasLanded && g_DrawPass == 0 ? g_StepTime : 0.0;
    const uint32_t colour = static_cast<uint32_t>(std::trunc(colourAlpha)) << 24 | 0xFFFFFFu;
    renderer.BeginShake(kShakeChannel);
    renderer.DrawAnimation(g_HeroSet.sheets[hero_sheet::RIP], &anim, posx - g_CameraX, posy - g_CameraY, step,
                           g_DrawPass == 1, false, -1, false, true, true, colour);
    renderer.EndShake();
}
