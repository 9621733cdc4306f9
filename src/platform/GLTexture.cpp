/*
 * Keeps a texture's texels in OpenGL, as plain 32-bit texels or as S3TC blocks, together with
 * notes on where they are opaque. The storage may be smaller than the texture's nominal size: a
 * first fill from the corner shrinks it to fit, and a later fill or draw reaching further makes
 * Store swap in a full-sized one. Fills, swaps and the destructor first flush queued quads that
 * use the texture, since those must still see the old texels. Before a draw, Cover makes sure the
 * storage suffices and ToStorage then rescales the coordinates to it.
 */
#include "platform/GLTexture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/GLQuadBatch.h"
#include "platform/Image.h"
#include "platform/QuadTiles.h"
#include "platform/Texels.h"

namespace platform {

namespace {

// The default stands for DXT5 only because CreateBlocks turns away formats without blocks.
GLenum BlockFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::DXT1: return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case PixelFormat::DXT3: return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    default: return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    }
}

// A block of transparent black: DXT1's fourth colour in its three-colour order, or no alpha.
std::vector<uint8_t> ClearBlock(PixelFormat format) {
    if (format == PixelFormat::DXT1) return {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    return std::vector<uint8_t>(DxtBlockBytes(format), 0);
}

}  // namespace

// Returns a texture cleared to transparent, or 0 on failure. On success it is left bound,
// replacing whatever was bound before.
GLuint GLTexture::Make(const GLFunctions& gl, int width, int height, PixelFormat format, bool blocks) {
    GLuint name = 0;
    // Takes away an error left by an earlier call, which the check at the end would otherwise
    // blame on this texture.
    gl.GetError();
    gl.GenTextures(1, &name);
    if (name == 0) return 0;
    gl.BindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is given; without this limit a filter that uses mipmaps would find the texture
    // incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (blocks) {
        const std::vector<uint8_t> block = ClearBlock(format);
        std::vector<uint8_t> clear;
        // One block covers 4 by 4 texels: 64 by 32 texels take 16 * 8 = 128 blocks.
        const size_t count = static_cast<size_t>(width / 4) * (height / 4);
        clear.reserve(count * block.size());
        for (size_t i = 0; i < count; ++i) clear.insert(clear.end(), block.begin(), block.end());
        gl.CompressedTexImage2D(GL_TEXTURE_2D, 0, BlockFormat(format), width, height, 0,
                                static_cast<GLsizei>(clear.size()), clear.data());
    } else {
        // The texture takes the layout of the texels handed over, B, G, R, A bytes, as the back
        // buffer does (see GLDevice::CreateBackBuffer): a software rasteriser then samples it and
        // writes the back buffer without reordering a channel, on a path of its own that shades
        // several times faster (Mesa's llvmpipe; named GL_RGBA8, its texels are kept R, G, B, A).
        std::vector<uint32_t> clear(static_cast<size_t>(width) * height, 0);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                      clear.data());
    }
    if (gl.GetError() != GL_NO_ERROR) {
        gl.DeleteTextures(1, &name);
        return 0;
    }
    return name;
}

std::unique_ptr<GLTexture> GLTexture::Create(std::shared_ptr<GLShared> shared, int width, int height,
                                             PixelFormat format) {
    GLuint name = Make(shared->gl, width, height, format, false);
    if (name == 0) return nullptr;
    return std::unique_ptr<GLTexture>(new GLTexture(std::move(shared), name, width, height, format, false));
}

std::unique_ptr<GLTexture> GLTexture::CreateBlocks(std::shared_ptr<GLShared> shared, int width, int height,
                                                   PixelFormat format) {
    // Block storage is handled in whole blocks, so sides that are not multiples of 4 are refused.
    if (DxtBlockBytes(format) == 0 || width % 4 != 0 || height % 4 != 0) return nullptr;
    GLuint name = Make(shared->gl, width, height, format, true);
    if (name == 0) return nullptr;
    return std::unique_ptr<GLTexture>(new GLTexture(std::move(shared), name, width, height, format, true));
}

GLTexture::GLTexture(std::shared_ptr<GLShared> shared, GLuint name, int width, int height, PixelFormat format,
                     bool blocks)
    : shared_(std::move(shared)),
      name_(name),
      width_(width),
      height_(height),
      storedWidth_(width),
      storedHeight_(height),
      format_(format),
      blocks_(blocks),
      tiles_(width, height) {}

GLTexture::~GLTexture() {
    // Once the context is gone its textures are gone too, and no entry point may be called.
    if (!shared_->alive) return;
    if (shared_->texture == this) shared_->texture = nullptr;
    // The batch holds only the texture's name, so its quads have to be drawn before that name is
    // deleted.
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    shared_->gl.DeleteTextures(1, &name_);
}

bool GLTexture::OpaqueWithin(float u0, float v0, float u1, float v1) const {
    // A coordinate strictly inside (k / side, m / side) samples texels k to m - 1.
    return u0 * width_ >= opaque_.x0 && u1 * width_ <= opaque_.x1 && v0 * height_ >= opaque_.y0 &&
           v1 * height_ <= opaque_.y1 && opaque_.x0 < opaque_.x1 && opaque_.y0 < opaque_.y1;
}

void GLTexture::Alphas::Add(const uint32_t* texels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t alpha = texels[i] >> 24;
        opaque = opaque && alpha == 0xFF;
    }
}

// Remembers a single rectangle known to be opaque, which may be less than the truth but never
// more. A larger opaque fill replaces it and a smaller one changes nothing. A fill with any other
// alpha that overlaps it empties it altogether; one that only shares an edge does not, as the
// right and bottom bounds are exclusive.
void GLTexture::NoteFilled(const TexelRect& filled, const Alphas& alphas) {
    const bool opaque = alphas.opaque;
    auto area = [](const TexelRect& r) { return int64_t{r.x1 - r.x0} * (r.y1 - r.y0); };
    if (opaque && area(filled) > area(opaque_))
        opaque_ = filled;
    else if (!opaque && filled.x0 < opaque_.x1 && opaque_.x0 < filled.x1 && filled.y0 < opaque_.y1 &&
             opaque_.y0 < filled.y1)
        opaque_ = {};
}

void GLTexture::Fill(int x, int y, int w, int h, const uint32_t* argb, int pitch) {
    TexelBlock block{x, y, w, h, argb, pitch};
    if (blocks_ || !shared_->alive || !ClipBlock(block, width_, height_)) return;
    // A 256 by 256 texture first filled with 100 by 80 texels at the corner gets storage of just
    // that size. A later fill that reaches beyond it brings back the full size, with the first
    // texels carried over.
    if (block.x == 0 && block.y == 0) FitStorage(block.w, block.h);
    if ((block.x + block.w > storedWidth_ || block.y + block.h > storedHeight_) && !Store(width_, height_)) return;
    filled_ = true;
    std::vector<uint32_t> texels = ToTexels(format_, block);
    Alphas alphas;
    alphas.Add(texels.data(), texels.size());
    NoteFilled({block.x, block.y, block.x + block.w, block.y + block.h}, alphas);
    tiles_.Note(block.x, block.y, block.w, block.h, texels.data(), block.w);
    // Queued quads were meant to show the old texels, so they are drawn before the upload. This
    // comes after any Store, which changes name_ and flushes the old name itself.
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    const GLFunctions& gl = shared_->gl;
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.w, block.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texels.data());
}

// Takes whole blocks at a texel position that is a multiple of 4; `across` is also the length of a
// source row in blocks, even where part of it is cut off.
void GLTexture::FillBlocks(int x, int y, int across, int down, const uint8_t* blocks) {
    if (!blocks_ || !shared_->alive || blocks == nullptr || x < 0 || y < 0 || x % 4 != 0 || y % 4 != 0) return;
    const size_t blockBytes = DxtBlockBytes(format_);
    // With width 64 and x = 48 only (64 - 48) / 4 = 4 of 8 blocks across are kept. A position at
    // or past the edge leaves none.
    const int shownAcross = std::min(across, (width_ - x) / 4), shownDown = std::min(down, (height_ - y) / 4);
    if (shownAcross <= 0 || shownDown <= 0) return;
    if (x == 0 && y == 0) FitStorage(4 * shownAcross, 4 * shownDown);
    if ((x + 4 * shownAcross > storedWidth_ || y + 4 * shownDown > storedHeight_) && !Store(width_, height_))
        return;
    filled_ = true;
    // The blocks kept, tightly in rows, and their texels, to learn what they make of the alpha.
    const int w = 4 * shownAcross, h = 4 * shownDown;
    std::vector<uint8_t> kept;
    kept.reserve(static_cast<size_t>(shownAcross) * shownDown * blockBytes);
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int row = 0; row < shownDown; ++row) {
        // Steps by the full source row, not the part kept, or a clipped fill would read its second
        // row from the wrong place.
        const uint8_t* source = blocks + static_cast<size_t>(row) * across * blockBytes;
        kept.insert(kept.end(), source, source + static_cast<size_t>(shownAcross) * blockBytes);
        for (int column = 0; column < shownAcross; ++column) {
            uint32_t decoded[16];
            DecodeDxtBlock(source + column * blockBytes, format_, decoded);
            for (int line = 0; line < 4; ++line)
                std::copy(decoded + 4 * line, decoded + 4 * line + 4,
                          texels.begin() + static_cast<ptrdiff_t>(4 * row + line) * w + 4 * column);
        }
    }
    Alphas alphas;
    alphas.Add(texels.data(), texels.size());
    tiles_.Note(x, y, w, h, texels.data(), w);
    NoteFilled({x, y, x + w, y + h}, alphas);
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    const GLFunctions& gl = shared_->gl;
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.CompressedTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 4 * shownAcross, 4 * shownDown, BlockFormat(format_),
                               static_cast<GLsizei>(kept.size()), kept.data());
}

// Acts only before the first fill, when there is nothing to lose. The result can be ignored: if
// Store fails, the full-sized storage stays.
void GLTexture::FitStorage(int right, int bottom) {
    if (!filled_) Store(right, bottom);
}

bool GLTexture::Store(int width, int height) {
    if (width == storedWidth_ && height == storedHeight_) return true;
    const GLFunctions& gl = shared_->gl;
    // The new texture is made before the old one is given up, so a failure leaves the old one
    // usable.
    const GLuint name = Make(gl, width, height, format_, blocks_);
    if (name == 0) return false;
    // Queued quads carry the old name and coordinates scaled to the old storage, so they have to
    // be drawn before either changes.
    if (shared_->batch != nullptr) shared_->batch->FlushIfUses(name_);
    // With nothing filled in, the cleared texture from Make is already right.
    if (filled_) {
        // What was filled in so far goes over to the new texture (which is the larger).
        const int keptWidth = std::min(width, storedWidth_), keptHeight = std::min(height, storedHeight_);
        gl.BindTexture(GL_TEXTURE_2D, name_);
        gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (blocks_) {
            std::vector<uint8_t> kept(static_cast<size_t>(storedWidth_ / 4) * (storedHeight_ / 4) *
                                      DxtBlockBytes(format_));
            // OpenGL hands back the whole level, so the buffer is sized by the old storage. Once
            // filled, storage only grows, so the kept size is that same size and the rows line up.
            gl.GetCompressedTexImage(GL_TEXTURE_2D, 0, kept.data());
            gl.BindTexture(GL_TEXTURE_2D, name);
            gl.CompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, keptWidth, keptHeight, BlockFormat(format_),
                                       static_cast<GLsizei>(kept.size()), kept.data());
        } else {
            std::vector<uint32_t> kept(static_cast<size_t>(storedWidth_) * storedHeight_);
            gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, kept.data());
            gl.BindTexture(GL_TEXTURE_2D, name);
            gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, keptWidth, keptHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                             kept.data());
        }
    }
    gl.DeleteTextures(1, &name_);
    name_ = name;
    storedWidth_ = width;
    storedHeight_ = height;
    return true;
}

// Smaller storage will do only for point sampling well inside texels that are stored. Otherwise a
// sample could wrap round at the storage's edge, where the full texture has clear texels. With
// width 256 and 100 columns stored, u1 = 0.5 reaches column 128 and brings in the full size.
void GLTexture::Cover(const SpriteVertex corners[4], bool texelCentres) {
    if (HoldsSquare()) return;
    const CoordinateBounds bounds = BoundsOf(corners);
    if (!texelCentres || bounds.u1 * static_cast<float>(width_) > static_cast<float>(storedWidth_) ||
        bounds.v1 * static_cast<float>(height_) > static_cast<float>(storedHeight_))
        Store(width_, height_);
}

void GLTexture::ToStorage(SpriteVertex corners[4]) const {
    if (HoldsSquare()) return;
    const double across = static_cast<double>(width_) / storedWidth_, down = static_cast<double>(height_) / storedHeight_;
    for (int i = 0; i < 4; ++i) {
        corners[i].u = static_cast<float>(corners[i].u * across);
        corners[i].v = static_cast<float>(corners[i].v * down);
    }
}

}  // namespace platform
