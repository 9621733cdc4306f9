#include "platform/GLTexture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/GLQuadBatch.h"
#include "platform/Texels.h"

namespace platform {

std::unique_ptr<GLTexture> GLTexture::Create(std::shared_ptr<GLShared> shared, int width, int height,
                                             PixelFormat format) {
    const GLFunctions& gl = shared->gl;
    GLuint name = 0;
    gl.GetError();
    gl.GenTextures(1, &name);
    if (name == 0) return nullptr;
    std::vector<uint32_t> clear(static_cast<size_t>(width) * height, 0);
    gl.BindTexture(GL_TEXTURE_2D, name);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, clear.data());
    if (gl.GetError() != GL_NO_ERROR) {
        gl.DeleteTextures(1, &name);
        return nullptr;
    }
    return std::unique_ptr<GLTexture>(new GLTexture(std::move(shared), name, width, height, format));
}

GLTexture::GLTexture(std::shared_ptr<GLShared> shared, GLuint name, int width, int height, PixelFormat format)
    : shared_(std::move(shared)), name_(name), width_(width), height_(height), format_(format) {}

GLTexture::~GLTexture() {
    if (!shared_->alive) return;
    if (shared_->texture == this) shared_->texture = nullptr;
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    shared_->gl.DeleteTextures(1, &name_);
}

bool GLTexture::OpaqueWithin(float u0, float v0, float u1, float v1) const {
    // A coordinate strictly inside (k / side, m / side) samples texels k to m - 1.
    return u0 * width_ >= opaque_.x0 && u1 * width_ <= opaque_.x1 && v0 * height_ >= opaque_.y0 &&
           v1 * height_ <= opaque_.y1 && opaque_.x0 < opaque_.x1 && opaque_.y0 < opaque_.y1;
}

void GLTexture::Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) {
    TexelBlock block{x, y, w, h, argb, pitch};
    if (!shared_->alive || !ClipBlock(block, width_, height_)) return;
    std::vector<uint32_t> texels = ToTexels(format_, block);
    const bool opaque = std::all_of(texels.begin(), texels.end(), [](uint32_t texel) { return texel >> 24 == 0xFF; });
    hardAlpha_ = hardAlpha_ && (opaque || std::all_of(texels.begin(), texels.end(), [](uint32_t texel) {
                                    return texel >> 24 == 0 || texel >> 24 == 0xFF;
                                }));
    const TexelRect filled{block.x, block.y, block.x + block.w, block.y + block.h};
    auto area = [](const TexelRect& r) { return int64_t{r.x1 - r.x0} * (r.y1 - r.y0); };
    if (opaque && area(filled) > area(opaque_))
        opaque_ = filled;
    else if (!opaque && filled.x0 < opaque_.x1 && opaque_.x0 < filled.x1 && filled.y0 < opaque_.y1 && opaque_.y0 < filled.y1)
        opaque_ = {};
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    const GLFunctions& gl = shared_->gl;
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.w, block.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texels.data());
}

}  // namespace platform
