// A texture of the OpenGL device: an RGBA8 texture with one level whose texels keep the precision
// of the format the game asked for. It knows whether every texel's alpha is 0 or 255 (the device
// draws such textures without blending where that gives the same pixels).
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
    const GLShared* Owner() const { return shared_.get(); }

private:
    GLTexture(std::shared_ptr<GLShared> shared, GLuint name, int width, int height, PixelFormat format);

    std::shared_ptr<GLShared> shared_;
    GLuint name_;
    int width_;
    int height_;
    PixelFormat format_;
    bool hardAlpha_ = true;  // made transparent black
};

}  // namespace platform
