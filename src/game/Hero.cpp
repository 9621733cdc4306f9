/*
 * Places the hero on a cell and draws him standing: Reset copies animations, height and speeds
 * from g_HeroSet, SetPosition derives position and cell from the feet, and Render draws at the
 * camera-relative offset. g_HeroSet must be filled before Reset.
 */
#include "game/Hero.h"

#include <cmath>

#include "game/GameState.h"
#include "game/LevelGrids.h"
#include "game/ResourceSets.h"

int Hero::Reset(int col, int row) {
    keyState.fill(0);
    prevKeyState.fill(0);
    standAnim = g_HeroSet.anims[hero_sheet::Stand_Ground];
    teleportAnim = g_HeroSet.anims[hero_sheet::Teleport];
    const MotionParams& motion = g_HeroSet.motion;
    Height = motion.Height;
    vx_run_ground = motion.vx_run_ground;
    vx_run_ice = motion.vx_run_ice;
    vy_climbup = motion.vy_climbup;
    vy_climbdown = motion.vy_climbdown;
    vy_maxfall = motion.vy_maxfall;
    vy_fall = motion.vy_fall;
    vy_startfall = motion.vy_startfall;
    dead = 0;
    g_HeroDead = 0;
    busy = 0;
    alpha = 1.0;
    teleporting = teleportOutbound = teleportArrived = 0;
    landed = 0;
    caught = 0;
    g_GodMode = 0;
    SetPosition(col * kCellSize + 20, row * kCellSize + kCellSize);
    return 0;
}

void Hero::SetPosition(double x, double footY) {
    posx = x;
    posy_ground = footY;
    posy = footY - Height;
    prevx = posx;
    prevy = posy;
    CollideRect_Width = g_HeroSet.motion.CollideRect_Width;
    CollideRect_Height = g_HeroSet.motion.CollideRect_Height;
    vx = 0.0;
    vy = vy_startfall;
    groundY = static_cast<int>(footY);
    ceilingY = static_cast<int>(footY - Height);
    column = static_cast<int>(posx * 0.025);
    // The pixel less keeps feet on a bottom edge in their own cell: 160 gives row 3, not 4.
    row = static_cast<int>((posy_ground - 1) * 0.025);
    g_HeroDead = 0;
    OnGround = 1;
    OnLadder = OnHBar = 0;
    actRight = actLeft = facingLeft = actUp = actDown = 0;
}

void Hero::Render() {
    // Only the update pass passes time on, so drawing leaves the animation where it was.
    double step = g_DrawPass == 0 ? g_StepTime : 0.0;
    double x = 400 + std::trunc(g_HeroScreenOffsetX);
    double y = 300 + std::trunc(g_HeroScreenOffsetY);
    Float2 scale{static_cast<float>(alpha), static_cast<float>(alpha)};
    renderer.DrawAnimation(g_HeroSet.sheets[hero_sheet::Stand_Ground], &standAnim, x, y, step, g_DrawPass == 1,
                           true, -1, facingLeft != 0, true, true, 0xFFFFFFFFu, nullptr, &scale);
}
