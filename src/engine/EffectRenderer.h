// The drawing member of every game object: the sprite renderer with particle lists. The lists
// belong to their users, who fill, advance, thin out and draw them through these operations; the
// effects' own motion is done by the users on the same records.
#pragma once

#include <vector>

#include "engine/Particle.h"
#include "engine/SpriteRenderer.h"

// Sine and cosine of whole degrees 0 to 359, with pi taken as 3.14159; cos 90, cos 270 and sin 180
// are exactly 0. Filled by every EffectRenderer constructor.
constexpr int kTrigTableSize = 360;
extern float g_SinTable[kTrigTableSize];
extern float g_CosTable[kTrigTableSize];

// DrawEffects draws at the stored positions when either camera coordinate is this.
constexpr double kNoCamera = -10000000.0;

class EffectRenderer : public SpriteRenderer {
public:
    EffectRenderer();

    // Appends a particle at (x, y): motion all 0, scale 1 toward 1 growing, no spin and alpha 255
    // fading out at rate 0 unless the records say otherwise; params all 0 unless given.
    void AddEffect(std::vector<Particle>& list, const AnimDesc& anim, double x, double y,
                   const ParticleMotion* motion, const ParticleScale* scale, const ParticleSpin* spin,
                   const ParticleFade* fade, int loop, int mirror, uint32_t colour,
                   const ParticleParams* params = nullptr);

    // Moves, scales toward the target, turns and fades every particle by dt, each part when its
    // flag is on.
    void UpdateEffects(std::vector<Particle>& list, double dt, bool move, bool scale, bool rotate, bool fade);

    // Erases, keeping the order of the rest, the particles whose animation ended (mode 0: not
    // looping and at its last frame), whose scaling reached its target (mode 1) or whose fade
    // reached 255 or 0 (mode 2). Any other mode erases nothing.
    void RemoveFinishedEffects(std::vector<Particle>& list, int mode);

    // Runs every particle's animation, centred at its position less the camera (truncated toward
    // zero), with its alpha as the colour's top byte, its scale on both axes and its angle. dt -1
    // means g_FrameTime; with draw off the frames only advance.
    void DrawEffects(std::vector<Particle>& list, const TextureStrip& strip, double dt, bool draw, bool bilinear,
                     double cameraX, double cameraY);

private:
    Particle m_Particle;  // where AddEffect assembles the new particle
};
