#include "platform/GLDevice.h"

#include <algorithm>
#include <cstring>

#include "platform/GLSystemFont.h"
#include "platform/GLTexture.h"
#include "platform/GLVertexBuffer.h"
#include "platform/Letterbox.h"

namespace platform {

namespace {

constexpr int kDefaultSceneWidth = 800;
constexpr int kDefaultSceneHeight = 600;

// The block formats kept in their blocks. A software rasteriser decodes blocks as it samples them:
// on Mesa's llvmpipe a level's frame cost 1.3 to 1.6 ms more CPU with its DXT1 pictures (the sky,
// drawn over the whole screen twice a frame) kept in blocks, and nothing measurable more with
// the DXT5 ones (the soft-edged sprites, panels and fonts, four times their size decoded). DXT3,
// which no picture of the data set uses, is decoded as before.
bool KeepsBlocks(PixelFormat format) { return format == PixelFormat::DXT5; }

// Screen pixel (px, py) lies at scene (px - width/2 - 0.5, height/2 - py + 0.5) and covers the
// unit square to its right and below; scene y grows upwards. A pixel whose centre lies exactly on
// a quad's left or top edge belongs to the quad, one on its right or bottom edge does not. Moving
// the picture up and left by a fraction of a pixel, too little to change which texel any pixel
// samples, gives the rasteriser that rule.
constexpr float kEdgeRuleShift = 1.0f / 256.0f;

// Pixels' centres in the scene, moved by that fraction from whole numbers.
constexpr PixelCentres kPixelCentres{kEdgeRuleShift, -kEdgeRuleShift};

// The order in which a quad's pieces are drawn: they do not overlap, so those of one shading go
// together into one draw.
constexpr Shading kPieceOrder[] = {Shading::Texels, Shading::Opaque, Shading::BlendedTexels, Shading::Blended,
                                   Shading::TestedBlend};

float Channel(uint32_t argb, int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255.0f; }

}  // namespace

std::unique_ptr<GLDevice> GLDevice::Create(GLWindow& window, const PresentParams& params, std::string& error) {
    std::shared_ptr<GLShared> shared = window.Context(error);
    if (!shared) return nullptr;
    std::unique_ptr<GLDevice> device(new GLDevice(window.Id(), std::move(shared)));
    if (!device->Init(params, error)) return nullptr;
    return device;
}

GLDevice::GLDevice(uint32_t windowId, std::shared_ptr<GLShared> shared)
    : windowId_(windowId), shared_(std::move(shared)), batch_(shared_->gl) {}

bool GLDevice::Init(const PresentParams& params, std::string& error) {
    const GLFunctions& gl = shared_->gl;
    for (int i = 0; i < kFragmentShaders; ++i)
        if (!CreateSceneProgram(gl, static_cast<FragmentShader>(i), programs_[i], error)) return false;
    if (!batch_.Create(programs_)) {
        error = "OpenGL vertex buffer not made";
        return false;
    }
    shared_->batch = &batch_;

    const uint32_t white = 0xFFFFFFFFu;
    gl.GenTextures(1, &whiteTexture_);
    gl.BindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    takesBlocks_ = HasExtension("GL_EXT_texture_compression_s3tc");

    gl.Disable(GL_FRAMEBUFFER_SRGB);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
    gl.ActiveTexture(GL_TEXTURE0 + kTextureUnit);

    sixteenBit_ = !params.windowed && params.backBufferFormat == PixelFormat::R5G6B5;
    int width = params.backBufferWidth > 0 ? params.backBufferWidth : kDefaultSceneWidth;
    int height = params.backBufferHeight > 0 ? params.backBufferHeight : kDefaultSceneHeight;
    InitScene(width, height);
    if (backBuffer_ == 0 || gl.GetError() != GL_NO_ERROR) {
        error = "OpenGL back buffer not made";
        return false;
    }
    Reset(params);

    // The first picture the window shows is black.
    Clear(0xFF000000u);
    Present();
    return true;
}

// The device's own objects go, and the quads still queued with them; the context, and the textures
// made in it, stay with the window.
GLDevice::~GLDevice() {
    if (shared_->batch == &batch_) shared_->batch = nullptr;
    SDL_Window* window = SDL_GetWindowFromID(windowId_);
    if (shared_->alive && window != nullptr && SDL_GL_MakeCurrent(window, shared_->context) == 0) {
        const GLFunctions& gl = shared_->gl;
        DeleteBackBuffer();
        batch_.Destroy();
        gl.DeleteTextures(1, &whiteTexture_);
        for (const GLSceneProgram& program : programs_) gl.DeleteProgram(program.program);
    }
    shared_->texture = nullptr;
}

bool GLDevice::CreateBackBuffer(int width, int height) {
    const GLFunctions& gl = shared_->gl;
    gl.GenTextures(1, &backBufferTexture_);
    gl.BindTexture(GL_TEXTURE_2D, backBufferTexture_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // A 16-bit full-screen device draws and blends in 5-6-5 bits, as such a screen does. Otherwise
    // the texture takes the layout of the texels handed over (B, G, R, A bytes), which is a window's
    // own layout on most displays: the present can then copy the picture without converting it.
    GLint format = sixteenBit_ ? GL_RGB565 : GL_RGBA;
    gl.TexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl.GenFramebuffers(1, &backBuffer_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backBufferTexture_, 0);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        DeleteBackBuffer();
        return false;
    }
    sceneWidth_ = width;
    sceneHeight_ = height;
    gl.Viewport(0, 0, width, height);
    return true;
}

void GLDevice::DeleteBackBuffer() {
    const GLFunctions& gl = shared_->gl;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.DeleteFramebuffers(1, &backBuffer_);
    gl.DeleteTextures(1, &backBufferTexture_);
    backBuffer_ = 0;
    backBufferTexture_ = 0;
    sceneWidth_ = 0;
    sceneHeight_ = 0;
}

std::unique_ptr<DeviceTexture> GLDevice::CreateTexture(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_ ||
        format == PixelFormat::Unknown)
        return nullptr;
    return GLTexture::Create(shared_, width, height, format);
}

std::unique_ptr<DeviceTexture> GLDevice::CreateBlockTexture(int width, int height, PixelFormat format) {
    if (!takesBlocks_ || !KeepsBlocks(format) || width <= 0 || height <= 0 || width > maxTextureSize_ ||
        height > maxTextureSize_)
        return nullptr;
    return GLTexture::CreateBlocks(shared_, width, height, format);
}

bool GLDevice::HasExtension(const char* name) const {
    const GLFunctions& gl = shared_->gl;
    GLint count = 0;
    gl.GetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension = reinterpret_cast<const char*>(gl.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension != nullptr && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

std::unique_ptr<VertexBuffer> GLDevice::CreateVertexBuffer(int bytes, int stride) {
    return GLVertexBuffer::Create(bytes, stride);
}

std::unique_ptr<SystemFont> GLDevice::CreateSystemFont() { return GLSystemFont::Create(*this, shared_); }

void GLDevice::InitScene(int width, int height) {
    batch_.Flush();
    if (width <= 0 || height <= 0) return;
    if (width != sceneWidth_ || height != sceneHeight_) {
        if (backBuffer_ != 0) DeleteBackBuffer();
        if (!CreateBackBuffer(width, height)) return;
    }
    float left = static_cast<float>(-(width / 2)) - 0.5f + kEdgeRuleShift;
    float right = left + static_cast<float>(width);
    float top = static_cast<float>(height / 2) + 0.5f - kEdgeRuleShift;
    float bottom = top - static_cast<float>(height);
    // The back buffer holds the picture top row first, as a window's pixels lie in memory, so
    // that the present can hand it over as it is (see Present): the scene's top goes to
    // OpenGL's y = 0.
    const float projection[16] = {
        2.0f / (right - left), 0, 0, 0,
        0, 2.0f / (bottom - top), 0, 0,
        0, 0, 0, 0,
        -(right + left) / (right - left), -(top + bottom) / (bottom - top), 0, 1,
    };
    for (const GLSceneProgram& program : programs_) {
        shared_->gl.UseProgram(program.program);
        shared_->gl.UniformMatrix4fv(program.projection, 1, GL_FALSE, projection);
    }
    SetBlend(BlendMode::Normal);
}

void GLDevice::SetBlend(BlendMode mode) {
    if (mode != blend_) batch_.Flush();
    blend_ = mode;
    if (mode == BlendMode::Glow)
        shared_->gl.BlendFunc(GL_DST_COLOR, GL_SRC_ALPHA);
    else
        shared_->gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The filter travels with each quad to its batch.
void GLDevice::SetFilter(Filter filter) { filter_ = filter; }

void GLDevice::SetTexture(DeviceTexture* texture) {
    shared_->texture = texture;
    auto* ours = dynamic_cast<GLTexture*>(texture);
    drawTexture_ = ours != nullptr && ours->Owner() == shared_.get() ? ours : nullptr;
}

void GLDevice::DrawQuad(VertexBuffer& buffer, const SpriteVertex vertices[4]) {
    // A texture of another device (one made before the device was re-created) draws nothing.
    if (!Fits(buffer, sizeof(SpriteVertex)) || (shared_->texture != nullptr && drawTexture_ == nullptr)) return;
    GLTexture* texture = shared_->texture != nullptr ? drawTexture_ : nullptr;
    const bool texelCentres = texture != nullptr && filter_ == Filter::Point &&
                              SamplesInside(vertices, texture->Width(), texture->Height(), kPixelCentres);
    // OpenGL may hold only the texture's picture (see GLTexture); a quad that needs more of the
    // square, or that could come out otherwise from it, makes it hold the whole square.
    if (texture != nullptr) texture->Cover(vertices, texelCentres);
    if (texture != nullptr && DrawTiles(*texture, vertices)) return;
    Queue(texture, vertices, QuadShading(texture, vertices, texelCentres));
}

void GLDevice::DrawQuad(VertexBuffer& buffer, const ColorVertex vertices[4]) {
    if (!Fits(buffer, sizeof(ColorVertex))) return;
    SpriteVertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {vertices[i].x, vertices[i].y, vertices[i].z, vertices[i].color, 0, 0};
    Queue(nullptr, corners, QuadShading(nullptr, corners, false));
}

void GLDevice::Queue(const GLTexture* texture, const SpriteVertex vertices[4], Shading shading) {
    if (texture == nullptr) {
        batch_.Add(whiteTexture_, vertices, filter_, shading);
        return;
    }
    SpriteVertex held[4] = {vertices[0], vertices[1], vertices[2], vertices[3]};
    texture->ToStorage(held);
    batch_.Add(texture->Name(), held, filter_, shading);
}

Shading GLDevice::QuadShading(const GLTexture* texture, const SpriteVertex vertices[4], bool texelCentres) const {
    if (texture == nullptr) return ShadingFor(true, vertices);  // the white texel
    if (texelCentres || CoversScene(vertices)) {
        const CoordinateBounds bounds = BoundsOf(vertices);
        if (texture->OpaqueWithin(bounds.u0, bounds.v0, bounds.u1, bounds.v1)) return ShadingFor(true, vertices);
    }
    return ShadingFor(false, vertices);
}

Shading GLDevice::ShadingFor(bool opaqueTexels, const SpriteVertex vertices[4]) const {
    if (blend_ != BlendMode::Normal) return Shading::TestedBlend;
    bool opaque = opaqueTexels && filter_ == Filter::Point, white = true;
    for (int i = 0; i < 4; ++i) {
        opaque = opaque && vertices[i].color >> 24 == 0xFF;
        white = white && vertices[i].color == 0xFFFFFFFFu;
    }
    if (opaque) return white ? Shading::Texels : Shading::Opaque;
    return white ? Shading::BlendedTexels : Shading::Blended;
}

// Texels of alpha 0 leave the pixels below as they are in the normal blend and are dropped by the
// alpha test in the others; the opaque shadings are given no such tile. So transparent tiles are
// left out, and the rest goes in rectangles of tiles of one shading: runs along each row of tiles,
// each run joined with the same run of the rows below it (a software rasteriser pays for every
// piece, so the fewer the better).
bool GLDevice::DrawTiles(const GLTexture& texture, const SpriteVertex vertices[4]) {
    const uint32_t color = vertices[0].color;
    if (filter_ != Filter::Point || vertices[1].color != color || vertices[2].color != color ||
        vertices[3].color != color ||
        !CutAlongTiles(vertices, texture.Width(), texture.Height(), AlphaTiles::kSide, kPixelCentres, cuts_))
        return false;
    const AlphaTiles& tiles = texture.Tiles();
    const size_t columns = cuts_.across.size() - 1, rows = cuts_.down.size() - 1;
    auto drawnWith = [&](size_t i, size_t j, Shading shading) {
        const TexelAlphas alphas = tiles.At(cuts_.across[i].tile, cuts_.down[j].tile);
        return alphas != TexelAlphas::Transparent && ShadingFor(alphas == TexelAlphas::Opaque, vertices) == shading;
    };
    auto draw = [&](const TileRun& run, size_t lastRow, Shading shading) {
        SpriteVertex corners[4];
        PieceCorners(cuts_, run.begin, run.end, run.firstRow, lastRow + 1, color, corners);
        Queue(&texture, corners, shading);
    };
    for (Shading shading : kPieceOrder) {
        open_.clear();
        for (size_t j = 0; j < rows; ++j) {
            row_.clear();
            for (size_t i = 0; i < columns;) {
                if (!drawnWith(i, j, shading)) {
                    ++i;
                    continue;
                }
                size_t end = i + 1;
                while (end < columns && drawnWith(end, j, shading)) ++end;
                row_.push_back({i, end, j});
                i = end;
            }
            // A run open since an earlier row goes on where this row has the same run, and is drawn
            // where not; both lists are in column order.
            size_t next = 0;
            for (TileRun& run : row_) {
                while (next < open_.size() && open_[next].begin < run.begin) draw(open_[next++], j - 1, shading);
                if (next < open_.size() && open_[next].begin == run.begin) {
                    if (open_[next].end == run.end)
                        run.firstRow = open_[next].firstRow;
                    else
                        draw(open_[next], j - 1, shading);
                    ++next;
                }
            }
            while (next < open_.size()) draw(open_[next++], j - 1, shading);
            std::swap(open_, row_);
        }
        for (const TileRun& run : open_) draw(run, rows - 1, shading);
    }
    return true;
}

// Pixels lie half a pixel or more inside every edge of such a quad, so each one samples its
// texture strictly inside the quad's texture coordinates.
bool GLDevice::CoversScene(const SpriteVertex v[4]) const {
    const bool rectangle = v[0].y == v[1].y && v[2].y == v[3].y && v[1].x == v[2].x && v[3].x == v[0].x;
    if (!rectangle) return false;
    const float left = -static_cast<float>(sceneWidth_ / 2) - 0.5f;
    const float top = static_cast<float>(sceneHeight_ / 2) + 0.5f;
    return std::min(v[0].x, v[1].x) <= left && std::max(v[0].x, v[1].x) >= left + static_cast<float>(sceneWidth_) &&
           std::max(v[0].y, v[2].y) >= top && std::min(v[0].y, v[2].y) <= top - static_cast<float>(sceneHeight_);
}

bool GLDevice::Fits(VertexBuffer& buffer, int stride) {
    auto* ours = dynamic_cast<GLVertexBuffer*>(&buffer);
    return ours != nullptr && ours->Stride() == stride;
}

void GLDevice::Clear(uint32_t argb) {
    batch_.Flush();
    const GLFunctions& gl = shared_->gl;
    gl.ClearColor(Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), Channel(argb, 24));
    gl.Clear(GL_COLOR_BUFFER_BIT);
}

void GLDevice::Present() {
    SDL_Window* window = SDL_GetWindowFromID(windowId_);
    batch_.Flush();
    if (window == nullptr) return;
    const GLFunctions& gl = shared_->gl;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    ScreenRect target = Letterbox(sceneWidth_, sceneHeight_, drawableWidth, drawableHeight);
    bool oneToOne = target.width == sceneWidth_ && target.height == sceneHeight_;

    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Black borders beside a picture that does not fill the window.
    if (!oneToOne) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    // The back buffer is upside down in OpenGL's terms, so the copy turns it over; a window's
    // pixels lie top row first too, so a copy of the same size is a plain copy of memory, which
    // a software rasteriser does without shading a pixel.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_);
    gl.BlitFramebuffer(0, sceneHeight_, sceneWidth_, 0, target.x, target.y, target.x + target.width,
                       target.y + target.height, GL_COLOR_BUFFER_BIT, oneToOne ? GL_NEAREST : GL_LINEAR);
    pacer_.BeforePresent();
    SDL_GL_SwapWindow(window);
    pacer_.AfterPresent();
    gl.BindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
}

void GLDevice::EndScene() { batch_.Flush(); }

bool GLDevice::Reset(const PresentParams& params) {
    batch_.Flush();
    // Presents wait for the display's refresh when asked to, windowed or not. A driver that cannot
    // change the interval (or that takes it and does not wait) has its presents paced instead.
    bool accepted = SDL_GL_SetSwapInterval(params.waitForRetrace ? 1 : 0) == 0;
    pacer_.Start(params.waitForRetrace, accepted, RefreshRate());
    return true;
}

int GLDevice::RefreshRate() const {
    SDL_Window* window = SDL_GetWindowFromID(windowId_);
    int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool GLDevice::ReadBack(std::vector<uint32_t>& argb, int& width, int& height) {
    batch_.Flush();
    if (backBuffer_ == 0) return false;
    width = sceneWidth_;
    height = sceneHeight_;
    argb.resize(static_cast<size_t>(width) * height);
    const GLFunctions& gl = shared_->gl;
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // The back buffer holds the top row first; its alpha means nothing on screen.
    gl.ReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
    for (uint32_t& word : argb) word |= 0xFF000000u;
    return gl.GetError() == GL_NO_ERROR;
}

}  // namespace platform
