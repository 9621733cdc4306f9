/*
 * Moves and draws one letter in two phases, chosen by comparing time with lifetime. In the first,
 * x and y reach the target independently, and time only starts to count once both have arrived and
 * released is set, so a letter that lands early waits. In the second, the fling, spin and growth
 * values rolled in the constructor take over until the letter leaves the screen and is marked
 * dead.
 */
#include "game/effects/MessageLetter.h"

#include <algorithm>
#include <cmath>

#include "engine/EffectRenderer.h"
#include "engine/ObjectId.h"
#include "engine/Sound.h"
#include "game/SubStep.h"
#include "platform/Random.h"

namespace {

constexpr double kDropSpeed = 15.0;
constexpr double kLeastRebound = 3.0;
constexpr double kFastestFling = 40.0;
constexpr double kFallCap = 6.0;

}  // namespace

// Both quads are read at once and must not be null. Of start only x is used, since the starting
// height is random.
MessageLetter::MessageLetter(const GlyphQuad* target, const GlyphQuad* start, int lifetime, int baseAngle)
    : lifetime(lifetime), targetX(target->x), targetY(target->y), x(start->x) {
    y = 200 - platform::Rand() % 400;
    vy = kDropSpeed;
    fallGravity = 0.25;
    // A hundredth of the distance per time unit, so near and far letters alike take about 100
    // units to cross.
    speedX = (targetX - start->x) * 0.01;
    spin = (platform::Rand() % 30 - 15) * 0.002;
    if (platform::Rand() % 2 == 0) spin = -spin;
    alpha = 255.0;
    scaleRate = (platform::Rand() % 3 + 1) / 150.0;
    sourceRect = target->source;
    int a = platform::Rand() % 30 + baseAngle - 15;
    if (a > 359) a %= 359;
    double speed = (platform::Rand() % 21 + 140) * 0.1;
    fallVX = g_CosTable[a] * speed;
    fallVY = g_SinTable[a] * speed;
    trail.maxAlpha = 74.0;
    trail.ageDivisor = 0.9;
    trail.alphaScale = 3.5;
    trail.maxPoints = 9;
    trail.minDistance = 15.0;
    trail.drawHead = true;
    trail.id = NextObjectId();
}

void MessageLetter::DampDrift() {
    const double step = 0.005 * g_StepTime;
    if (fallVX > 0.0)
        fallVX = std::max(0.0, fallVX - step);
    else if (fallVX < 0.0)
        fallVX = std::min(0.0, fallVX + step);
}

void MessageLetter::Update() {
    const double dt = g_StepTime;
    if (dt == 0.0) return;
    if (time < lifetime) {
        if (flyingX) {
            x += dt * speedX;
            // The side tested follows the sign of speedX. A letter with no distance to cross has
            // speed 0 and arrives in its first step.
            if (speedX >= 0.0 ? x >= targetX : x <= targetX) {
                x = targetX;
                flyingX = false;
            }
        }
        if (flyingY) {
            if (vy < kDropSpeed) vy = std::min(vy + 0.6 * dt, kDropSpeed);
            y += dt * vy;
            if (y >= targetY) {
                y = targetY;
                // A landing at 15 rebounds at -10. One slower than 4.5 would rebound at less than
                // 3, which ends the bouncing with y exactly on the target.
                vy = -vy * 2.0 / 3.0;
                if (vy > -kLeastRebound) flyingY = false;
            }
        }
        if (!flyingX && !flyingY && released) {
            time += dt;
            y -= 0.4 * dt;
        }
        return;
    }
    bilinear = true;
    x += dt * fallVX;
    if (fallVY < kFastestFling) {
        fallVY += dt * fallGravity;
        if (fallVY > 0.0) fallGravity += 0.8 * dt;
        fallVY = std::min(fallVY, kFastestFling);
    }
    y += dt * fallVY;
    angle += dt * spin;
    scale += dt * scaleRate;
    DampDrift();
    // The stored speed is held to 6 after every step; the growing gravity alone makes the fall fast.
    fallVY = std::min(fallVY + 0.1 * dt, kFallCap);
    // Tested only after the fling: an arriving letter may start as high as -199 and would
    // otherwise die at once.
    if (x > 850.0 || x < -50.0 || y > 650.0 || y < -50.0) dead = 1;
    if (!silent) {
        if (sounds::hints_explode < static_cast<int>(g_Sounds.size()) && g_Sounds[sounds::hints_explode])
            g_Sounds[sounds::hints_explode]->Play(false, 0, 10, true);
        silent = true;
    }
}

void MessageLetter::Draw(const Texture& page) {
    const uint32_t colour = ColourWithAlpha(0xFFFFFFFFu, alpha);
    const Float2 size{static_cast<float>(scale), static_cast<float>(scale)};
    const float turn = static_cast<float>(angle);
    if (time < lifetime)
        renderer.DrawTrail(page, &trail, x, y, g_FrameTime, false, true, colour, nullptr, &sourceRect, &size, nullptr,
                           turn, bilinear, nullptr);
    else
        renderer.DrawSprite(page, x, y, false, true, colour, nullptr, &sourceRect, &size, nullptr, turn, bilinear,
                            nullptr);
}
