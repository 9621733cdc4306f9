// The particle record of the effect lists, and the optional records a particle is made from.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ResourceLoader.h"

// [0] horizontal and [1] vertical speed in pixels per time unit (used by the generic update);
// [2] to [4] are free for an effect's own update.
using ParticleMotion = std::array<double, 5>;

// Effect-specific values.
using ParticleParams = std::array<double, 20>;

struct ParticleScale {
    double scale = 1.0;
    double rate = 0.0;
    double target = 1.0;
    int direction = 1;  // 1 grows toward the target, -1 shrinks toward it, anything else holds
};

struct ParticleSpin {
    double angle = 0.0;  // radians
    double spin = 0.0;   // per time unit
};

struct ParticleFade {
    double alpha = 255.0;
    double rate = 0.0;
    int direction = -1;  // 1 fades in toward 255, -1 out toward 0, anything else holds
};

struct Particle {
    double x = 0.0;  // pixels, in the world or on the screen (see EffectRenderer::DrawEffects)
    double y = 0.0;
    double startX = 0.0;  // where the particle was added
    double startY = 0.0;
    ParticleMotion motion{};
    double scale = 1.0;  // drawn on both axes
    double scaleRate = 0.0;
    double scaleTarget = 1.0;
    int scaleDir = 1;
    double angle = 0.0;
    double spin = 0.0;
    double alpha = 255.0;
    double fadeRate = 0.0;
    int fadeDir = -1;
    uint32_t colour = 0xFFFFFFFFu;  // its top byte becomes the alpha at every draw
    int mirror = 0;
    int loop = 0;  // a looping particle never ends by its animation
    ParticleParams params{};
    AnimDesc anim;  // advanced when the particle is drawn
};
