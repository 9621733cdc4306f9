/*
 * Flies a killed monster's body along a thrown path until it is far below the view. The
 * constructor takes the throw and the shared fall values, Update slows the sideways speed and
 * moves the body, and Render draws the sheet that matches the animation chosen at construction.
 */
#include "game/monsters/MonsterDeath.h"

#include <algorithm>
#include <cmath>

#include "game/SubStep.h"
#include "game/resources/ResourceSets.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

namespace {

constexpr double kDampStep = 0.005;
constexpr double kLeaveDepth = 600.0;  // below the view's top: the body is gone
constexpr int kChasingKind = 1;

bool IsWalkingKind(int kind) { return kind == 2 || kind == 3; }

}  // namespace

// The clamp at 0 keeps the speed from changing sign: 0.02 at rate 0.01 over a dt of 3 ends at 0,
// not -0.01.
void DampSpeed(double& speed, double rate, double dt) {
    if (speed > 0.0)
        speed = std::max(0.0, speed - dt * rate);
    else if (speed < 0.0)
        speed = std::min(0.0, speed + dt * rate);
}

MonsterDeath::MonsterDeath(double x, double y, double vx, double vy, int kind) {
    this->kind = kind;
    // Either 0.010 or 0.015, so bodies thrown alike may drift apart.
    dampRate = (platform::Rand() % 2 + 2) * kDampStep;
    this->vx = vx;
    this->vy = vy;
    posx = x;
    posy = y;
    fallAccel = g_MonsterDeathFall.vy_fall;
    fallSpeedMax = g_MonsterDeathFall.vy_maxfall;
    if (kind == kChasingKind) deathAnim = g_MonsterSmartSet.anims[smart_sheet::Death];
    if (IsWalkingKind(kind)) deathAnim = g_MonsterStonemanSet.anims[stoneman_sheet::Death];
}

void MonsterDeath::Update() {
    DampSpeed(vx, dampRate, g_StepTime);
    if (g_StepTime != 0.0) Move();
}

// No cell is tested, so the body falls through blocks.
void MonsterDeath::Move() {
    const double dt = g_StepTime;
    posx += dt * vx;
    if (vy < fallSpeedMax) vy = std::min(vy + dt * fallAccel, fallSpeedMax);
    posy += dt * vy;
    if (posy < 0.0) {
        posy = 0.0;  // turned back at the top of the level
        vy = 1.0;
    }
    if (posy - g_CameraY > kLeaveDepth) dead = 1;
}

void MonsterDeath::Render() {
    const TextureStrip* sheet = nullptr;
    if (kind == kChasingKind) sheet = &g_MonsterSmartSet.sheets[smart_sheet::Death];
    if (IsWalkingKind(kind)) sheet = &g_MonsterStonemanSet.sheets[stoneman_sheet::Death];
    if (!sheet) return;
    // Only pass 0 advances the animation; a further pass in the same frame redraws the same
    // picture.
    double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    renderer.DrawAnimation(*sheet, &deathAnim, posx - std::trunc(g_CameraX), posy - std::trunc(g_CameraY), step,
                           g_DrawPass == 1, true, -1, false, true, true);
}
