// The level's sky: clouds of three depth layers drifting right, each layer at its own pace, height,
// size, opacity and vertical parallax.
#include "game/level/Level.h"

#include "engine/Timer.h"
#include "game/GameState.h"
#include "platform/Random.h"

namespace {

struct CloudLayer {
    int nextMin, nextMax;    // time units until the next cloud
    int speedMin, speedMax;  // times speedUnit: pixels per time unit
    double speedUnit;
    double baseY;
    double scale;
    double divisor;  // of the camera's y: the nearer the layer, the smaller
};

constexpr CloudLayer kCloudLayerTable[kCloudLayers] = {
    {1400, 1700, 6, 7, 0.1, 50.0, 1.0, 2.0},
    {1000, 1200, 40, 45, 0.01, 160.0, 0.7, 3.0},
    {1000, 1200, 20, 23, 0.01, 270.0, 0.4, 3.76},
};

constexpr double kCloudStartX = -300.0;  // off the left of the view
constexpr double kCloudEndX = 1150.0;    // past the right of the view at any camera
constexpr int kCloudHeightSpread = 70;
constexpr int kDivisorParam = 0;  // where a cloud keeps its layer's divisor

}  // namespace

void Level::Update() {
    if (!WorldHasClouds(g_WorldIndex)) return;
    SpawnClouds(g_FrameTime);
    UpdateClouds(g_FrameTime);
}

void Level::SpawnClouds(double dt) {
    for (int i = 0; i < kCloudLayers; ++i) {
        cloudTimers[i] -= dt;
        if (cloudTimers[i] > 0.0) continue;
        const CloudLayer& layer = kCloudLayerTable[i];
        cloudTimers[i] = RandomRange(layer.nextMin, layer.nextMax, 1);
        // The picture is the list the cloud joins.
        std::vector<Particle>& list = clouds[platform::Rand() % kCloudLayers];
        const double y = layer.baseY + (platform::Rand() % kCloudHeightSpread - kCloudHeightSpread / 2);
        const ParticleMotion motion{RandomRange(layer.speedMin, layer.speedMax, 1) * layer.speedUnit};
        const ParticleScale scale{layer.scale, 0.0, 1.0, 1};
        // Rate 0: the alpha stays put, and a cloud set to 0 counts as finished.
        const ParticleFade fade{static_cast<double>(cloudAlphas[i]), 0.0, -1};
        ParticleParams params{};
        params[kDivisorParam] = layer.divisor;
        renderer.AddEffect(list, cloudAnim, kCloudStartX, y, &motion, &scale, nullptr, &fade, 0, 0, 0xFFFFFFFFu,
                           &params);
    }
}

void Level::UpdateClouds(double dt) {
    for (std::vector<Particle>& list : clouds)
        for (Particle& cloud : list)
            if (cloud.x > kCloudEndX) cloud.alpha = 0.0;
    for (std::vector<Particle>& list : clouds) {
        renderer.UpdateEffects(list, dt, true, true, false, true);
        renderer.RemoveFinishedEffects(list, 2);
    }
}

void Level::RenderClouds(std::vector<Particle>& list, const TextureStrip& strip, double dt, bool draw,
                         bool bilinear, double xOffset, double yOffset) {
    if (dt == -1.0) dt = g_FrameTime;
    for (Particle& cloud : list) {
        cloud.colour = ColourWithAlpha(cloud.colour, cloud.alpha);
        const Float2 scale{static_cast<float>(cloud.scale), static_cast<float>(cloud.scale)};
        renderer.DrawAnimation(strip, &cloud.anim, cloud.x - xOffset, cloud.y - yOffset / cloud.params[kDivisorParam],
                               dt, draw, cloud.loop != 0, -1.0, cloud.mirror != 0, true, true, cloud.colour, nullptr,
                               &scale, nullptr, static_cast<float>(cloud.angle), bilinear);
    }
}
