/*
 * Turns an object's world position, size and angle into one sprite-renderer call, led by the
 * global pass, step and camera.
 */
#include "game/objects/ObjectDraw.h"

#include <cmath>

#include "engine/GraphicsDevice.h"
#include "game/SubStep.h"
#include "game/world/WorldCamera.h"
#include "platform/Random.h"

// The same draw call serves both passes: pass 0 moves the frame on unseen, pass 1 draws it without
// moving it on.
double PassStep() { return g_DrawPass == 0 ? g_StepTime : 0.0; }

// With the camera at 12.7, x = 100 comes out at 88.
double ScreenX(double x) { return x - std::trunc(g_CameraX); }
double ScreenY(double y) { return y - std::trunc(g_CameraY); }

AnimDesc WithRandomFrame(AnimDesc anim) {
    // The test keeps the modulo from dividing by zero.
    anim.Frame = anim.NumFrames > 0 ? platform::Rand() % anim.NumFrames : 0;
    return anim;
}

void DrawObjectAnim(SpriteRenderer& renderer, const TextureStrip& strip, AnimDesc& anim, double x, double y,
                    bool loop, const ObjectAnim& look) {
    const Float2 scale{static_cast<float>(look.scale), static_cast<float>(look.scale)};
    renderer.DrawAnimation(strip, &anim, ScreenX(x), ScreenY(y), PassStep(), g_DrawPass == 1, loop, -1, false, true,
                           true, 0xFFFFFFFFu, nullptr, &scale, nullptr, look.angle, look.bilinear);
}

void SetGlowBlend(bool on) {
    if (pd3dDevice) pd3dDevice->SetBlend(on ? platform::BlendMode::Glow : platform::BlendMode::Normal);
}
