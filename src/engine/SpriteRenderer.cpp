/*
 * Draws sprites, animation frames, a solid rectangle and the frame rate on the device, and keeps
 * the screen shakes. DrawSprite and DrawAnimation turn their input into a QuadSource and hand it
 * to DrawSpriteQuad, which places, transforms and colours the four corners itself before drawing.
 * Positions come in as pixels from the top left with y down and are converted to a centred system
 * with y up. SetShake loads a channel, UpdateShakes rolls its offsets as time passes, and sprite
 * quads drawn between BeginShake and EndShake are moved by them.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/TestScreenshot.h"
#include "platform/TestScript.h"

double g_Brightness = 100.0;
ShakeChannel g_ShakeChannels[kShakeChannelCount];
int g_ShakeActive = 0;
int g_ShakeChannel = 0;

SpriteRenderer g_Renderer;

namespace {

// Larger amplitudes (a damaged setting) would overflow the offsets' arithmetic; no screen shakes
// further than this anyway.
constexpr double kMaxShakeAmplitude = 10000.0;

// Truncates, so 127.9 gives 127. The negated test also sends NaN to 0, and both tests come before
// the cast because converting an out-of-range double is undefined.
uint32_t ChannelByte(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<uint32_t>(value);
}

// Red, green and blue times the global brightness, held to 0..255; alpha stays.
uint32_t Brighten(uint32_t argb) {
    auto channel = [](uint32_t value, int shift) {
        // Each channel is cut out and clamped before it is shifted back, so a bright one cannot
        // spill into its neighbour. At brightness 50 a channel of 128 becomes 64; at 150 a channel
        // of 200 would be 300 and is held to 255.
        return ChannelByte(static_cast<double>(value >> shift & 0xFF) * g_Brightness * 0.01) << shift;
    };
    return (argb & 0xFF000000u) | channel(argb, 16) | channel(argb, 8) | channel(argb, 0);
}

void Multiply(SpriteMatrix& out, const SpriteMatrix& a, const SpriteMatrix& b) {
    // Built apart from `out`, because BuildSpriteMatrix passes the same matrix as `out` and `a`;
    // writing in place would spoil values still to be read.
    SpriteMatrix product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            product.m[row][column] = a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] +
                                     a.m[row][2] * b.m[2][column] + a.m[row][3] * b.m[3][column];
        }
    }
    out = product;
}

SpriteMatrix Identity() {
    SpriteMatrix matrix{};
    for (int i = 0; i < 4; ++i) matrix.m[i][i] = 1.0f;
    return matrix;
}

// What a quad is cut from: the texture and the u, v of its left, top, right and bottom edges.
struct QuadSource {
    platform::DeviceTexture* texture;
    float u0, v0, u1, v1;
};

// The pointers are optional and borrowed for the call; null means the plain colour, scale 1, the
// centre as pivot and no offsets. DrawSprite and DrawAnimation fill this by position, so the field
// order must match their lists.
struct QuadOptions {
    bool mirror;
    bool centred;
    uint32_t colour;
    const CornerColours* cornerColours;
    const Float2* scale;
    const Float2* pivot;
    float angle;
    bool bilinear;
    const CornerOffsets* offsets;
};

// The quad set-up shared by sprites and animation frames: shake, placement, corner offsets,
// brightness, pivot, scale, mirror and rotation, then the draw.
void DrawSpriteQuad(const QuadSource& source, double x, double y, int w, int h, const QuadOptions& options) {
    if (!pd3dDevice || !pSpriteVB) return;
    // BeginShake stores its channel unchecked, so the range is tested here; an unknown channel
    // draws unshaken.
    if (g_ShakeActive && g_ShakeChannel >= 0 && g_ShakeChannel < kShakeChannelCount) {
        x += g_ShakeChannels[g_ShakeChannel].offsetX;
        y += g_ShakeChannels[g_ShakeChannel].offsetY;
    }
    // From top-left pixels to a centred origin with y up, moved half a pixel left and up. On an
    // 800 x 600 screen (100, 50) gives left -300.5 and top 250.5.
    double left = x - g_ScreenWidth / 2 - 0.5;
    double top = g_ScreenHeight / 2 - y + 0.5;
    if (options.centred) {
        // The integer halves keep the edges on the same half-pixel grid: a width of 33 moves the
        // quad by 16, not 16.5.
        left -= w / 2;
        top += h / 2;
    }
    double right = left + w;
    double bottom = top - h;

    // Corners run top left, top right, bottom right, bottom left. The offsets, corner colours and
    // u, v below follow the same order.
    float cornerX[4] = {static_cast<float>(left), static_cast<float>(right), static_cast<float>(right),
                        static_cast<float>(left)};
    float cornerY[4] = {static_cast<float>(top), static_cast<float>(top), static_cast<float>(bottom),
                        static_cast<float>(bottom)};
    if (options.offsets) {
        for (int i = 0; i < 4; ++i) {
            cornerX[i] += (*options.offsets)[2 * i];
            // Offsets are x, y pairs, and y grows upward here, so a positive one raises the
            // corner.
            cornerY[i] += (*options.offsets)[2 * i + 1];
        }
    }

    float pivotX, pivotY;
    // A given pivot counts from the top-left corner with y up, so a point inside the quad has a
    // negative y. Corner offsets do not move the pivot.
    if (options.pivot) {
        pivotX = static_cast<float>(left) + (*options.pivot)[0];
        pivotY = static_cast<float>(top) + (*options.pivot)[1];
    } else {
        pivotX = static_cast<float>(left + w / 2);
        pivotY = static_cast<float>(top - h / 2);
    }
    float scaleX = options.scale ? (*options.scale)[0] : 1.0f;
    float scaleY = options.scale ? (*options.scale)[1] : 1.0f;
    // Mirroring is a negative scale about the pivot, so an off-centre pivot also moves the quad:
    // with the pivot on its left edge, the quad lands to the left of it.
    if (options.mirror) scaleX = -scaleX;
    SpriteMatrix matrix;
    SpriteRenderer::BuildSpriteMatrix(matrix, pivotX, pivotY, scaleX, scaleY, options.angle);

    const float u[4] = {source.u0, source.u1, source.u1, source.u0};
    const float v[4] = {source.v0, source.v0, source.v1, source.v1};
    platform::SpriteVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        uint32_t colour = options.cornerColours ? (*options.cornerColours)[i] : options.colour;
        // The corner times the matrix as a row vector with z = 1, which is why row 2 is added
        // whole; row 3 holds the translation.
        vertices[i].x = cornerX[i] * matrix.m[0][0] + cornerY[i] * matrix.m[1][0] + matrix.m[2][0] + matrix.m[3][0];
        vertices[i].y = cornerX[i] * matrix.m[0][1] + cornerY[i] * matrix.m[1][1] + matrix.m[2][1] + matrix.m[3][1];
        vertices[i].z = 1.0f;
        vertices[i].color = Brighten(colour);
        vertices[i].u = u[i];
        vertices[i].v = v[i];
    }

    if (options.bilinear) pd3dDevice->SetFilter(platform::Filter::Bilinear);
    pd3dDevice->SetTexture(source.texture);
    pd3dDevice->DrawQuad(*pSpriteVB, vertices);
    // The filter stays set on the device, so it goes back to Point for the draws that follow.
    if (options.bilinear) pd3dDevice->SetFilter(platform::Filter::Point);
}

// The frame's cell of its tile, or false when the frame cannot be drawn: a layout without a whole
// frame in a tile, or a frame before the first or past the strip's tiles.
bool FrameSource(const TextureStrip& strip, const AnimDesc& anim, QuadSource& source) {
    if (anim.FrameWidth <= 0 || anim.FrameHeight <= 0 || anim.FramesInLine <= 0) return false;
    int framesPerTile = (strip.tileWidth / anim.FrameWidth) * (strip.tileHeight / anim.FrameHeight);
    if (framesPerTile <= 0) return false;
    // The negated test also refuses NaN, and the upper bound keeps the tile index below inside the
    // list.
    if (!(anim.Frame >= 0.0) || anim.Frame >= static_cast<double>(strip.tiles.size()) * framesPerTile) return false;
    int frame = static_cast<int>(anim.Frame);
    source.texture = strip.tiles[static_cast<size_t>(frame / framesPerTile)].Get();
    if (!source.texture) return false;
    // With 256 x 256 tiles, 64 x 32 frames and 4 to a line, a tile holds 32 frames. Frame 37 is
    // then in tile 1 with k = 5: column 1, row 1, so the cell starts at (64, 32) and u runs from
    // 0.25 to 0.5.
    int k = frame % framesPerTile;
    int cellLeft = k % anim.FramesInLine * anim.FrameWidth;
    int cellTop = k / anim.FramesInLine * anim.FrameHeight;
    float tileWidth = static_cast<float>(strip.tileWidth);
    float tileHeight = static_cast<float>(strip.tileHeight);
    source.u0 = static_cast<float>(cellLeft) / tileWidth;
    source.u1 = static_cast<float>(cellLeft + anim.FrameWidth) / tileWidth;
    source.v0 = static_cast<float>(cellTop) / tileHeight;
    source.v1 = static_cast<float>(cellTop + anim.FrameHeight) / tileHeight;
    return true;
}

// Moves the frame by the step. Looping wraps round by whole turns of the animation's length, so a
// step longer than the animation still lands on a frame of it.
void AdvanceFrame(AnimDesc& anim, double step, bool loop, bool forward) {
    // NumFrames is the last index, so the length is one more. With NumFrames 7, frame 7.5 plus a
    // step of 1 wraps from 8.5 to 0.5 when looping, and otherwise stops at 7.
    double length = anim.NumFrames + 1.0;
    if (forward) {
        anim.Frame += step;
        if (loop) {
            if (length > 0.0 && anim.Frame >= length) anim.Frame = std::fmod(anim.Frame, length);
        } else if (anim.Frame > anim.NumFrames) {
            anim.Frame = anim.NumFrames;
        }
    } else {
        anim.Frame -= step;
        if (loop) {
            if (length > 0.0 && anim.Frame < 0.0) {
                // fmod keeps the sign of the frame, so the length is added to come back into
                // range: with a length of 8, -9 leaves -1 and becomes 7.
                anim.Frame = std::fmod(anim.Frame, length) + length;
                // A whole number of turns back leaves fmod at -0, which would land one past the end.
                if (anim.Frame >= length) anim.Frame = 0.0;
            }
        } else if (anim.Frame < 0.0) {
            anim.Frame = 0.0;
        }
    }
}

}  // namespace

void SpriteRenderer::BeginScene() {
    if (pd3dDevice) pd3dDevice->BeginScene();
}

void SpriteRenderer::EndScene() {
    if (pd3dDevice) pd3dDevice->EndScene();
}

void SpriteRenderer::Present() {
    if (!pd3dDevice) return;
    // The frame time limit is in time units; the division turns it into milliseconds.
    platform::TickTestClock(kMaxFrameTime / kTimeUnitsPerMs);
    platform::CaptureTestScreenshot(*pd3dDevice);
    // g_Log may be null, and the reference passed on needs a string that exists either way.
    static const std::string kNoLog;
    platform::RunTestScript(*pd3dDevice, g_Log ? g_Log->Path() : kNoLog);
    pd3dDevice->Present();
    std::string notice = pd3dDevice->TakeNotice();
    // LogText, not LogWrite, so that a % in the notice is not taken as a format.
    if (!notice.empty()) LogText(notice);
}

void SpriteRenderer::Clear(uint32_t argb) {
    if (pd3dDevice) pd3dDevice->Clear(argb);
}

// Fills a fixed 800 x 600 area around the centre, whatever the screen size. Shakes and brightness
// do not apply, since it bypasses DrawSpriteQuad.
void SpriteRenderer::DrawRect(uint32_t argb) {
    if (!pd3dDevice || !pViewportVB) return;
    const platform::ColorVertex quad[4] = {
        {-400.0f, 300.0f, 1.0f, argb},
        {400.0f, 300.0f, 1.0f, argb},
        {400.0f, -300.0f, 1.0f, argb},
        {-400.0f, -300.0f, 1.0f, argb},
    };
    // The last sprite's texture is still set on the device and would otherwise be used for this
    // quad.
    pd3dDevice->SetTexture(nullptr);
    pd3dDevice->DrawQuad(*pViewportVB, quad);
}

void SpriteRenderer::DrawFPS(int x, int y, uint32_t argb) {
    double fps = m_Timer.GetFps();
    if (pSystemFont) pSystemFont->DrawText(platform::FormatGcvt(fps, 4), x, y, argb);
}

void SpriteRenderer::SetBrightness(double percent) { g_Brightness = percent; }

// Also zeroes the offsets at once, where SetShake leaves the old ones until the next roll. An open
// BeginShake stays open.
void SpriteRenderer::ResetShakes() {
    for (ShakeChannel& channel : g_ShakeChannels) channel = ShakeChannel{};
}

// Timer and offsets are left alone, so a new shake first shows when UpdateShakes next completes a
// step of the channel.
void SpriteRenderer::SetShake(double amplitude, double decay, int channel) {
    if (channel < 0 || channel >= kShakeChannelCount) return;
    g_ShakeChannels[channel].amplitude = amplitude;
    g_ShakeChannels[channel].decay = decay;
}

void SpriteRenderer::BeginShake(int channel) {
    g_ShakeActive = 1;
    g_ShakeChannel = channel;
}

void SpriteRenderer::EndShake() { g_ShakeActive = 0; }

void SpriteRenderer::UpdateShakes() {
    for (ShakeChannel& channel : g_ShakeChannels) {
        channel.timer += g_FrameTime;
        // A channel steps once its timer reaches 2 time units, whether or not it is being drawn
        // with. The decay is therefore per step, and since the timer restarts at 0, a long frame
        // still counts as one step.
        if (channel.timer < 2.0) continue;
        channel.amplitude -= channel.decay;
        if (channel.amplitude < 0.0) channel.amplitude = 0.0;
        // Only the local copy is capped; the stored amplitude goes on decaying from its full
        // value.
        double amplitude = std::min(channel.amplitude, kMaxShakeAmplitude);
        // Below 1 the offsets are zero, which also keeps the remainder below from dividing by 0.
        int n = amplitude >= 1.0 ? static_cast<int>(amplitude) : 0;
        if (n > 0) {
            // With amplitude 9 a remainder of 0 to 8 less 4.5 gives -4.5 to 3.5, truncated to
            // offsets of -4 to 3.
            channel.offsetX = static_cast<int>((platform::Rand() % n) - amplitude * 0.5);
            channel.offsetY = static_cast<int>((platform::Rand() % n) - amplitude * 0.5);
        } else {
            channel.offsetX = 0;
            channel.offsetY = 0;
        }
        channel.timer = 0.0;
    }
}

// Points are row vectors, so the steps apply in the order multiplied: pivot to the origin, scale,
// rotate, move back. Scaling before rotating stretches the sprite along its own axes; the other
// order would skew it. With y up a positive angle turns counter-clockwise: at a quarter turn a
// point 10 to the right of the pivot goes 10 above it.
void SpriteRenderer::BuildSpriteMatrix(SpriteMatrix& out, float pivotX, float pivotY, float scaleX, float scaleY,
                                       float angle) {
    SpriteMatrix toPivot = Identity();
    toPivot.m[3][0] = -pivotX;
    toPivot.m[3][1] = -pivotY;
    SpriteMatrix scaling = Identity();
    scaling.m[0][0] = scaleX;
    scaling.m[1][1] = scaleY;
    SpriteMatrix rotation = Identity();
    float c = std::cos(angle), s = std::sin(angle);
    rotation.m[0][0] = c;
    rotation.m[0][1] = s;
    rotation.m[1][0] = -s;
    rotation.m[1][1] = c;
    SpriteMatrix back = Identity();
    back.m[3][0] = pivotX;
    back.m[3][1] = pivotY;

    Multiply(out, toPivot, scaling);
    Multiply(out, out, rotation);
    Multiply(out, out, back);
}

void SpriteRenderer::DrawSprite(const Texture& texture, double x, double y, bool mirror, bool centred,
                                uint32_t colour, const CornerColours* cornerColours, const Rect* source,
                                const Float2* scale, const Float2* pivot, float angle, bool bilinear,
                                const CornerOffsets* offsets) {
    QuadSource quad{texture.texture.Get(), 0, 0, 0, 0};
    if (!quad.texture || texture.width <= 0 || texture.height <= 0) return;
    const Rect& part = source ? *source : texture.rect;
    if (part.right <= part.left || part.bottom <= part.top) return;
    float width = static_cast<float>(texture.width);
    float height = static_cast<float>(texture.height);
    // The picture fills only part of its square texture, hence the extent. For a picture 100 wide
    // on a side of 128, pixel 50 gives 0.5 * 0.78125 = 0.390625, which is 50 / 128.
    quad.u0 = static_cast<float>(part.left) / width * texture.uExtent;
    quad.u1 = static_cast<float>(part.right) / width * texture.uExtent;
    quad.v0 = static_cast<float>(part.top) / height * texture.vExtent;
    quad.v1 = static_cast<float>(part.bottom) / height * texture.vExtent;
    DrawSpriteQuad(quad, x, y, part.right - part.left, part.bottom - part.top,
                   {mirror, centred, colour, cornerColours, scale, pivot, angle, bilinear, offsets});
}

// Draws the current frame first and advances afterwards, so the step shows at the next call. The
// animation also advances when `draw` is false or the frame cannot be drawn.
void SpriteRenderer::DrawAnimation(const TextureStrip& strip, AnimDesc* anim, double x, double y, double dt,
                                   bool draw, bool loop, double speed, bool mirror, bool forward, bool centred,
                                   uint32_t colour, const CornerColours* cornerColours, const Float2* scale,
                                   const Float2* pivot, float angle, bool bilinear, const CornerOffsets* offsets) {
    if (!anim) return;
    // -1 stands for the default: the global frame time here, the animation's own speed below.
    if (dt == -1.0) dt = g_FrameTime;
    if (speed == -1.0) speed = anim->AnimSpeed;
    QuadSource quad{};
    if (draw && FrameSource(strip, *anim, quad)) {
        DrawSpriteQuad(quad, x, y, anim->FrameWidth, anim->FrameHeight,
                       {mirror, centred, colour, cornerColours, scale, pivot, angle, bilinear, offsets});
    }
    AdvanceFrame(*anim, dt * speed, loop, forward);
}

// The alpha replaces the top byte and is held to 0..255: 0xFFFF8000 with alpha 127.9 gives
// 0x7FFF8000.
uint32_t ColourWithAlpha(uint32_t colour, double alpha) {
    return ChannelByte(alpha) << 24 | (colour & 0x00FFFFFFu);
}
