/*
 * Runs particle lists that the callers own: one operation adds a particle, others advance it, draw
 * it and remove it when done. UpdateEffects changes position, scale, angle and alpha, while the
 * animation frame moves on only in DrawEffects. Removal by animation end therefore depends on
 * drawing calls, and removal by scale or fade on updates. The sine and cosine tables are shared
 * globals that every constructor fills with the same values.
 */
#include "engine/EffectRenderer.h"

#include <cmath>

float g_SinTable[kTrigTableSize];
float g_CosTable[kTrigTableSize];

EffectRenderer::EffectRenderer() {
    for (int i = 0; i < kTrigTableSize; ++i) {
        // The last factor is 1/180, so index 90 gives 1.570795 radians.
        double radians = i * 3.14159 * 0.005555555555555556;
        g_SinTable[i] = static_cast<float>(std::sin(radians));
        g_CosTable[i] = static_cast<float>(std::cos(radians));
    }
    // The shortened pi leaves tiny remainders at these angles, so the exact zeros are put in by
    // hand.
    g_CosTable[90] = 0.0f;
    g_CosTable[270] = 0.0f;
    g_SinTable[180] = 0.0f;
}

void EffectRenderer::AddEffect(std::vector<Particle>& list, const AnimDesc& anim, double x, double y,
                               const ParticleMotion* motion, const ParticleScale* scale, const ParticleSpin* spin,
                               const ParticleFade* fade, int loop, int mirror, uint32_t colour,
                               const ParticleParams* params) {
    // A null record pointer selects that record's default values.
    const ParticleScale scaling = scale ? *scale : ParticleScale{};
    const ParticleSpin turning = spin ? *spin : ParticleSpin{};
    const ParticleFade fading = fade ? *fade : ParticleFade{};
    Particle& p = m_Particle;
    p.x = p.startX = x;
    p.y = p.startY = y;
    p.motion = motion ? *motion : ParticleMotion{};
    p.scale = scaling.scale;
    p.scaleRate = scaling.rate;
    p.scaleTarget = scaling.target;
    p.scaleDir = scaling.direction;
    p.angle = turning.angle;
    p.spin = turning.spin;
    p.alpha = fading.alpha;
    p.fadeRate = fading.rate;
    p.fadeDir = fading.direction;
    p.colour = colour;
    p.mirror = mirror;
    p.loop = loop;
    p.params = params ? *params : ParticleParams{};
    p.anim = anim;
    // The list receives a copy, so reusing the scratch particle for the next effect does not
    // disturb this one.
    list.push_back(p);
}

void EffectRenderer::UpdateEffects(std::vector<Particle>& list, double dt, bool move, bool scale, bool rotate,
                                   bool fade) {
    for (Particle& p : list) {
        if (move) {
            p.x += dt * p.motion[0];
            p.y += dt * p.motion[1];
        }
        if (scale) {
            if (p.scaleDir == 1) {
                if (p.scale < p.scaleTarget) p.scale += dt * p.scaleRate;
                // A step may overshoot, so the scale is pulled back to the target: 0.9 growing at
                // rate 2 for 0.1 would reach 1.1 and ends at 1 when the target is 1.
                if (p.scale > p.scaleTarget) p.scale = p.scaleTarget;
            } else if (p.scaleDir == -1) {
                if (p.scale > p.scaleTarget) p.scale -= dt * p.scaleRate;
                if (p.scale < p.scaleTarget) p.scale = p.scaleTarget;
            }
        }
        if (rotate) p.angle += dt * p.spin;
        if (fade) {
            if (p.fadeDir == 1) {
                p.alpha += dt * p.fadeRate;
                // Removal mode 2 compares alpha for equality, so the clamp must land on exactly
                // 255, and on exactly 0 below.
                if (p.alpha > 255.0) p.alpha = 255.0;
            } else if (p.fadeDir == -1) {
                p.alpha -= dt * p.fadeRate;
                if (p.alpha < 0.0) p.alpha = 0.0;
            }
        }
    }
}

void EffectRenderer::RemoveFinishedEffects(std::vector<Particle>& list, int mode) {
    auto finished = [mode](const Particle& p) {
        switch (mode) {
            case 0: return !p.loop && p.anim.Frame == p.anim.NumFrames;
            // A direction other than 1 or -1 never counts as finished, in this mode or the next.
            case 1: return (p.scaleDir == 1 && p.scale >= p.scaleTarget) || (p.scaleDir == -1 && p.scale <= p.scaleTarget);
            case 2: return (p.fadeDir == 1 && p.alpha == 255.0) || (p.fadeDir == -1 && p.alpha == 0.0);
            default: return false;
        }
    };
    std::erase_if(list, finished);
}

void EffectRenderer::DrawEffects(std::vector<Particle>& list, const TextureStrip& strip, double dt, bool draw,
                                 bool bilinear, double cameraX, double cameraY) {
    if (dt == -1.0) dt = g_FrameTime;
    bool noCamera = cameraX == kNoCamera || cameraY == kNoCamera;
    for (Particle& p : list) {
        // The new alpha byte is written back into the particle, not just into the drawn colour.
        p.colour = ColourWithAlpha(p.colour, p.alpha);
        double x = noCamera ? p.x : std::trunc(p.x - cameraX);
        double y = noCamera ? p.y : std::trunc(p.y - cameraY);
        Float2 scale{static_cast<float>(p.scale), static_cast<float>(p.scale)};
        // The animation is passed by address so that its progress stays in the particle between
        // calls.
        DrawAnimation(strip, &p.anim, x, y, dt, draw, p.loop != 0, p.anim.AnimSpeed, p.mirror != 0, true, true,
                      p.colour, nullptr, &scale, nullptr, static_cast<float>(p.angle), bilinear, nullptr);
    }
}
