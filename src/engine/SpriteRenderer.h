// The drawing layer every visible thing goes through: scene begin and end, clear, present, the
// full-screen colour quad, the frame-rate text, sprites and animation frames, the global
// brightness and the screen shakes.
//
// Callers give positions in screen pixels (origin at the top-left corner, y downwards). Quads are
// built on the CPU in scene space, where screen pixel (px, py) lies at (px - 400 - 0.5,
// 300 - py + 0.5) and y grows upwards, and drawn as a fan: top-left, top-right, bottom-right,
// bottom-left.
#pragma once

#include <array>
#include <cstdint>

#include "engine/ResourceLoader.h"
#include "engine/Timer.h"

struct ShakeChannel {
    int offsetX = 0;
    int offsetY = 0;
    double amplitude = 0.0;
    double decay = 0.0;
    double timer = 0.0;
};

constexpr int kShakeChannelCount = 30;

extern double g_Brightness;  // percent applied to the colour of every sprite
extern ShakeChannel g_ShakeChannels[kShakeChannelCount];
extern int g_ShakeActive;
extern int g_ShakeChannel;

// Drawing options, each given or not.
using CornerColours = std::array<uint32_t, 4>;  // ARGB of top-left, top-right, bottom-right, bottom-left
using Float2 = std::array<float, 2>;            // a scale (x, y) or a pivot (x to the right, y upwards)
using CornerOffsets = std::array<float, 8>;     // (dx, dy) per corner in the order above, dy upwards

// A 4 x 4 transform for row vectors: a point (x, y, z, 1) times the matrix.
struct SpriteMatrix {
    float m[4][4];
};

struct Trail;

class SpriteRenderer : public ResourceLoader {
public:
    void BeginScene();
    void EndScene();
    void Present();
    void Clear(uint32_t argb);
    // An untextured quad of the colour over the whole screen; brightness does not apply.
    void DrawRect(uint32_t argb);
    // Counts a frame and draws the frame rate with its top-left corner at (x, y).
    void DrawFPS(int x, int y, uint32_t argb);
    void SetBrightness(double percent);

    void ResetShakes();
    // A channel outside 0..29 is ignored.
    void SetShake(double amplitude, double decay, int channel);
    // Draws are displaced by the channel until EndShake (by nothing when it is outside 0..29).
    void BeginShake(int channel);
    void EndShake();
    // Once per frame, on game time: each channel loses its decay every 2 time units and takes new
    // random offsets.
    void UpdateShakes();

    // translation(-pivot) x scaling(scale) x rotation about z(angle) x translation(pivot).
    static void BuildSpriteMatrix(SpriteMatrix& out, float pivotX, float pivotY, float scaleX, float scaleY,
                                  float angle);

    // One textured quad of the texture (or of its `source` part, in picture pixels) with its
    // top-left corner, or its centre when centred, at (x, y). The colour (or the four corner
    // colours) multiplies the texels, alpha too, after the global brightness has scaled its red,
    // green and blue. The pivot of scale and rotation is an offset from the quad's top-left corner
    // with y upwards (so a pivot below the corner has a negative y); without one it is the quad's
    // centre in integer halves. The angle turns counter-clockwise on the screen, in radians;
    // mirror flips about the pivot. Offsets move the corners before scale and rotation. A texture
    // that is not loaded, or an empty or inverted source, draws nothing.
    void DrawSprite(const Texture& texture, double x, double y, bool mirror = false, bool centred = false,
                    uint32_t colour = 0xFFFFFFFFu, const CornerColours* cornerColours = nullptr,
                    const Rect* source = nullptr, const Float2* scale = nullptr, const Float2* pivot = nullptr,
                    float angle = 0.0f, bool bilinear = false, const CornerOffsets* offsets = nullptr);

    // Draws frame trunc(anim->Frame) of the strip as DrawSprite would (the quad is FrameWidth x
    // FrameHeight, a null pivot is the frame's centre), then advances the frame by dt x speed,
    // forward or back, wrapping round with loop and stopping at the last (or first) frame without.
    // dt -1 means g_FrameTime and speed -1 the animation's AnimSpeed. With draw off only the frame
    // advances. A frame that lies outside the strip's tiles, or a layout no frame fits, draws
    // nothing; the frame still advances.
    void DrawAnimation(const TextureStrip& strip, AnimDesc* anim, double x, double y, double dt, bool draw,
                       bool loop, double speed, bool mirror, bool forward, bool centred = false,
                       uint32_t colour = 0xFFFFFFFFu, const CornerColours* cornerColours = nullptr,
                       const Float2* scale = nullptr, const Float2* pivot = nullptr, float angle = 0.0f,
                       bool bilinear = false, const CornerOffsets* offsets = nullptr);

    // Draws the sprite with a fading trail of earlier copies of itself and ages the trail's points
    // by dt (see Trail.h).
    void DrawTrail(const Texture& texture, Trail* trail, double x, double y, double dt, bool mirror = false,
                   bool centred = false, uint32_t colour = 0xFFFFFFFFu, const CornerColours* cornerColours = nullptr,
                   const Rect* source = nullptr, const Float2* scale = nullptr, const Float2* pivot = nullptr,
                   float angle = 0.0f, bool bilinear = false, const CornerOffsets* offsets = nullptr);

private:
    Timer m_Timer;
};

// The colour's red, green and blue with the alpha, truncated and held to 0..255, as its top byte.
uint32_t ColourWithAlpha(uint32_t colour, double alpha);

extern SpriteRenderer g_Renderer;
