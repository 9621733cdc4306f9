// A texture of the OpenGL device: an RGBA8 texture with one level whose texels keep the precision
// of the format the game asked for. It knows whether every texel's alpha is 0 or 255, and a
// rectangle of texels of alpha 255 (the device leaves blending and the alpha test out where that
// gives the same pixels).
#pragma once

#include <memory>

#include "platform/GLShared.h"

namespace platform {

class GLTexture : public DeviceTexture {
public:
    // Null when the texture cannot be made.
    static std::unique_ptr<GLTexture> Create(std::shared_ptr<GLShared> shared, int width, int height,
                                             PixelFormat format);
    ~GLTexture() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    void Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) override;

    GLuint Name() const { return name_; }
    // True while no texel with an alpha between 0 and 255 was filled in.
    bool HardAlpha() const { return hardAlpha_; }
    // True when every texel that a point sampler takes for texture coordinates strictly inside
    // (u0, v0) to (u1, v1) has alpha 255.
    bool OpaqueWithin(float u0, float v0, float u1, float v1) const;
    const GLShared* Owner() const { return shared_.get(); }

private:
    GLTexture(std::shared_ptr<GLShared> shared, GLuint name, int width, int height, PixelFormat format);

    std::shared_ptr<GLShared> shared_;
    GLuint name_;
    int width_;
    int height_;
    PixelFormat format_;
    bool hardAlpha_ = true;  // made transparent black
    // Texels [x0, x1) x [y0, y1) have alpha 255; empty at first.
    struct TexelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    } opaque_;
};

}  // namespace platform
