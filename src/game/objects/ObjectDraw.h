// What the small objects of a level share when they draw: the step their animations advance by in
// this pass, the camera's offset, random start frames and the glow blend.
#pragma once

#include "engine/SpriteRenderer.h"

// The sub-step in the update pass (g_DrawPass 0), nothing in the draw pass.
double PassStep();
// A world position on the screen: minus the camera, truncated toward zero.
double ScreenX(double x);
double ScreenY(double y);
// The description starting at a random frame, rand() % NumFrames; a single frame starts at 0.
AnimDesc WithRandomFrame(AnimDesc anim);

// One animation of an object centred on the world point (x, y), white, unmirrored, advancing by
// the pass step at its own speed and drawn only in the draw pass.
struct ObjectAnim {
    double scale = 1.0;
    float angle = 0.0f;
    bool bilinear = false;
};
void DrawObjectAnim(SpriteRenderer& renderer, const TextureStrip& strip, AnimDesc& anim, double x, double y,
                    bool loop, const ObjectAnim& look = {});

// The glow blend (destination colour, source alpha) on, or the normal blend back.
void SetGlowBlend(bool on);
