// The OpenGL device: draws in the 3.3 core context of the game's window. The scene is drawn into an
// off-screen back buffer of the scene's size, which each present scales into the window, kept in
// proportion and bordered in black. Quads wait in a batch until something needs the picture they
// make or would change it (another texture or blend, a clear, a present, a read-back, a new scene,
// a texture filled or released while the batch draws with it). With vsync asked for, presents come
// at the display's refresh, paced by the device where the driver does not wait.
#pragma once

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GLQuadBatch.h"
#include "platform/GLSceneProgram.h"
#include "platform/GLShared.h"
#include "platform/GLTexture.h"
#include "platform/GLWindow.h"
#include "platform/PresentPacer.h"
#include "platform/QuadTiles.h"

namespace platform {

class GLDevice : public RenderDevice {
public:
    // Null with the reason in `error` when no device can be made.
    static std::unique_ptr<GLDevice> Create(GLWindow& window, const PresentParams& params, std::string& error);
    ~GLDevice() override;

    int SceneWidth() const { return sceneWidth_; }
    int SceneHeight() const { return sceneHeight_; }

    int MaxTextureSize() const override { return maxTextureSize_; }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height, PixelFormat format) override;
    // Where OpenGL takes S3TC blocks, for the formats listed in KeepsBlocks.
    std::unique_ptr<DeviceTexture> CreateBlockTexture(int width, int height, PixelFormat format) override;
    std::unique_ptr<VertexBuffer> CreateVertexBuffer(int bytes, int stride) override;
    std::unique_ptr<SystemFont> CreateSystemFont() override;

    void InitScene(int width, int height) override;
    void SetBlend(BlendMode mode) override;
    BlendMode Blend() const override { return blend_; }
    void SetFilter(Filter filter) override;
    Filter CurrentFilter() const override { return filter_; }
    void SetTexture(DeviceTexture* texture) override;
    DeviceTexture* Texture() const override { return shared_->texture; }

    void DrawQuad(VertexBuffer& buffer, const SpriteVertex vertices[4]) override;
    void DrawQuad(VertexBuffer& buffer, const ColorVertex vertices[4]) override;

    void Clear(uint32_t argb) override;
    void BeginScene() override {}
    void EndScene() override;
    void Present() override;
    std::string TakeNotice() override { return pacer_.TakeNotice(); }

    DeviceState TestCooperativeLevel() override { return DeviceState::Ok; }
    bool Reset(const PresentParams& params) override;

    bool ReadBack(std::vector<uint32_t>& argb, int& width, int& height) override;

private:
    GLDevice(uint32_t windowId, std::shared_ptr<GLShared> shared);
    bool Init(const PresentParams& params, std::string& error);
    bool CreateBackBuffer(int width, int height);
    void DeleteBackBuffer();
    // The refresh rate of the window's display; 0 when unknown.
    int RefreshRate() const;
    // True when OpenGL names the extension.
    bool HasExtension(const char* name) const;
    // True when the buffer is one of ours with the stride.
    static bool Fits(VertexBuffer& buffer, int stride);
    // Queues a quad of the texture (null: untextured), its texture coordinates those of the texture's
    // square, in the current filter.
    void Queue(const GLTexture* texture, const SpriteVertex vertices[4], Shading shading);
    // How a quad of these vertices and texture (null: untextured) is drawn in the current blend
    // and filter; texelCentres: it is point-sampled and each pixel's centre lies well inside a
    // texel (see SamplesInside).
    Shading QuadShading(const GLTexture* texture, const SpriteVertex vertices[4], bool texelCentres) const;
    // How a quad of these vertices is drawn, whose texels all have alpha 255 or not.
    Shading ShadingFor(bool opaqueTexels, const SpriteVertex vertices[4]) const;
    // Draws a large point-sampled quad in pieces along its texture's tiles where that keeps every
    // pixel: transparent tiles left out, opaque ones without blending; false where it does not.
    bool DrawTiles(const GLTexture& texture, const SpriteVertex vertices[4]);
    // True for a rectangle with sides along the axes that reaches over the whole scene.
    bool CoversScene(const SpriteVertex vertices[4]) const;

    uint32_t windowId_;
    std::shared_ptr<GLShared> shared_;
    GLSceneProgram programs_[kFragmentShaders];  // of each fragment shader, in its order
    GLQuadBatch batch_;
    TileCuts cuts_;  // of the quad drawn in pieces
    // Tiles begin to end (cut indices) of rows firstRow onwards, of one shading.
    struct TileRun {
        size_t begin, end, firstRow;
    };
    std::vector<TileRun> open_, row_;  // the runs still growing down, and those of the row at hand
    PresentPacer pacer_{PresentPacer::SystemClock()};
    GLuint whiteTexture_ = 0;  // bound for untextured draws
    GLuint backBuffer_ = 0;    // framebuffer object
    GLuint backBufferTexture_ = 0;
    GLTexture* drawTexture_ = nullptr;  // the texture set for drawing; null when it is not one of ours
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    int maxTextureSize_ = 0;
    bool takesBlocks_ = false;  // OpenGL has S3TC
    bool sixteenBit_ = false;  // the back buffer keeps 5-6-5 bits
    BlendMode blend_ = BlendMode::Normal;
    Filter filter_ = Filter::Point;
};

}  // namespace platform
