// A texture of the OpenGL device with one level: 8 bits a channel (in the back buffer's B, G, R, A
// layout) whose texels keep the precision of the format the game asked for, or one of the DXT
// formats kept in its blocks. It knows a rectangle of texels of alpha 255 and the alphas of each
// tile (the device leaves blending and the alpha test out where that gives the same pixels).
//
// The game asks for squares of a power of two and fills a picture into their top left corner, so
// much of a texture is never more than transparent black. OpenGL holds only the texels of the
// first picture filled in at the corner, and quads drawn with the texture have their texture
// coordinates carried from the square to the texels held. Carried coordinates come out a little
// off, which can change a filtered pixel or one whose centre lies on the edge between two texels,
// but not the texel a pixel takes whose centre lies well inside it. So a point-sampled quad drawn
// at one texel a pixel within the texels held (see SamplesInside) is drawn from them; any other
// quad, or a picture filled in past them, makes OpenGL hold the whole square from then on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/AlphaTiles.h"
#include "platform/GLShared.h"

namespace platform {

class GLTexture : public DeviceTexture {
public:
    // Null when the texture cannot be made.
    static std::unique_ptr<GLTexture> Create(std::shared_ptr<GLShared> shared, int width, int height,
                                             PixelFormat format);
    // Kept in blocks of the DXT format; sides are multiples of 4. Null when it cannot be made.
    static std::unique_ptr<GLTexture> CreateBlocks(std::shared_ptr<GLShared> shared, int width, int height,
                                                   PixelFormat format);
    ~GLTexture() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    void Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) override;
    void FillBlocks(int x, int y, int across, int down, const uint8_t* blocks) override;

    GLuint Name() const { return name_; }
    // The texels OpenGL holds, from the top left corner of the square.
    int HeldWidth() const { return storedWidth_; }
    int HeldHeight() const { return storedHeight_; }
    // Before a quad of these corners is drawn: makes OpenGL hold the whole square unless the quad
    // lies within the texels held and takes each pixel's texel at its centre (texelCentres).
    void Cover(const SpriteVertex corners[4], bool texelCentres);
    // Carries the corners' texture coordinates from the square to the texels OpenGL holds.
    void ToStorage(SpriteVertex corners[4]) const;
    // True when every texel that a point sampler takes for texture coordinates strictly inside
    // (u0, v0) to (u1, v1) has alpha 255.
    bool OpaqueWithin(float u0, float v0, float u1, float v1) const;
    const AlphaTiles& Tiles() const { return tiles_; }
    const GLShared* Owner() const { return shared_.get(); }

private:
    // Texels [x0, x1) x [y0, y1).
    struct TexelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    GLTexture(std::shared_ptr<GLShared> shared, GLuint name, int width, int height, PixelFormat format,
              bool blocks);
    // Whether the texels seen so far all have alpha 255.
    struct Alphas {
        bool opaque = true;
        void Add(const uint32_t* texels, size_t count);
    };

    // The name of a new texture of that size, cleared to transparent black, in RGBA8 or kept in
    // blocks of the format; 0 when OpenGL cannot make it.
    static GLuint Make(const GLFunctions& gl, int width, int height, PixelFormat format, bool blocks);
    // What texels of these alphas filled into the rectangle make of the alpha the texture knows.
    void NoteFilled(const TexelRect& filled, const Alphas& alphas);
    bool HoldsSquare() const { return storedWidth_ == width_ && storedHeight_ == height_; }
    // At the first filling, of the texels up to (right, bottom): OpenGL holds those.
    void FitStorage(int right, int bottom);
    // OpenGL holds the first width x height texels (blocks) of the square from now on, keeping
    // those held so far; false (and nothing changed) when OpenGL cannot.
    bool Store(int width, int height);

    std::shared_ptr<GLShared> shared_;
    GLuint name_;
    int width_;
    int height_;
    int storedWidth_;        // the texels (in blocks) OpenGL holds, from the top left
    int storedHeight_;
    bool filled_ = false;    // a picture was filled in
    PixelFormat format_;
    bool blocks_;            // kept in DXT blocks
    TexelRect opaque_;       // of alpha 255; empty at first
    AlphaTiles tiles_;
};

}  // namespace platform
