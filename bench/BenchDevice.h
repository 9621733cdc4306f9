// The device the benchmarks draw on, null or OpenGL, made for an 800 x 600 window as the game makes
// it, and the 1,000-sprite scene loaded on it: every sprite the same 32 x 32 picture with soft
// edges, or a frame of an eight-frame animation sheet, laid out in overlapping rows over the
// whole screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "platform/NullVideo.h"

enum class DeviceKind { None, Null, OpenGL };

constexpr int kSceneSprites = 1000;

// Plain: position only. Transformed: every other one mirrored, each rotated, scaled and in corner
// colours. Filtered: transformed and filtered bilinear, which each sprite switches on and off.
enum class SpriteStyle { Plain, Transformed, Filtered };
constexpr SpriteStyle kSpriteStyles[] = {SpriteStyle::Plain, SpriteStyle::Transformed, SpriteStyle::Filtered};

class SpriteScene {
public:
    // Makes the pictures on the current device.
    void Load();
    void Release();
    // kSceneSprites calls of DrawSprite.
    void DrawSprites(SpriteStyle style);
    // kSceneSprites calls of DrawAnimation, each advancing its own animation by a quarter frame.
    void DrawAnimations(SpriteStyle style);
    const Texture& Picture() const { return picture; }

private:
    SpriteRenderer renderer;
    Texture picture;
    TextureStrip strip;
    std::vector<AnimDesc> anims;
};

// Makes the device of that kind current, with the scene loaded, unless it already is; false with
// the reason on stderr when it cannot be made (no display for OpenGL).
bool UseDevice(DeviceKind kind);
void StopDevice();

SpriteScene& Scene();
// What the null device recorded; valid while it is the current device.
platform::NullVideoControl& NullControl();
