/*
 * Draws text as one textured quad per character. Create paints the glyphs into an image in memory
 * and uploads it once; DrawText then moves a pen along the string, and DrawGlyph turns each
 * character into atlas coordinates and scene corners. Drawing goes through the device's own blend,
 * filter and texture settings, so DrawText saves them first and puts them back afterwards.
 */
#include "platform/GLSystemFont.h"

#include <vector>

#include "platform/GLDevice.h"
#include "platform/SystemFontGlyphs.h"

namespace platform {

namespace {

constexpr int kAtlasColumns = 16;
// Rounds up so that a partly filled last row still gets its space: 95 glyphs, for instance, would
// take (95 + 15) / 16 = 6 rows.
constexpr int kAtlasRows = (kGlyphCount + kAtlasColumns - 1) / kAtlasColumns;
constexpr int kAtlasWidth = kAtlasColumns * kGlyphWidth;
constexpr int kAtlasHeight = kAtlasRows * kGlyphHeight;

// White ink on transparent black; the vertex colour tints it.
std::vector<uint32_t> AtlasTexels() {
    std::vector<uint32_t> texels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    for (int index = 0; index < kGlyphCount; ++index) {
        // Glyphs fill the atlas row by row: index 18 lies in column 18 % 16 = 2 of row 18 / 16 =
        // 1. DrawGlyph repeats this arithmetic, so the two must change together.
        int left = index % kAtlasColumns * kGlyphWidth;
        int top = index / kAtlasColumns * kGlyphHeight;
        for (int y = 0; y < kGlyphHeight; ++y)
            for (int x = 0; x < kGlyphWidth; ++x)
                if (GlyphInk(static_cast<char>(kFirstGlyph + index), x, y))
                    texels[static_cast<size_t>(top + y) * kAtlasWidth + left + x] = 0xFFFFFFFFu;
    }
    return texels;
}

}  // namespace

std::unique_ptr<GLSystemFont> GLSystemFont::Create(GLDevice& device, std::shared_ptr<GLShared> shared) {
    std::unique_ptr<DeviceTexture> atlas = device.CreateTexture(kAtlasWidth, kAtlasHeight, PixelFormat::A8R8G8B8);
    // Room for one quad, 4 x 24 = 96 bytes, as each glyph is drawn by its own call.
    std::unique_ptr<VertexBuffer> buffer = device.CreateVertexBuffer(4 * sizeof(SpriteVertex), sizeof(SpriteVertex));
    if (!atlas || !buffer) return nullptr;
    std::vector<uint32_t> texels = AtlasTexels();
    atlas->Fill(0, 0, kAtlasWidth, kAtlasHeight, texels.data(), kAtlasWidth);
    return std::unique_ptr<GLSystemFont>(
        new GLSystemFont(device, std::move(shared), std::move(atlas), std::move(buffer)));
}

GLSystemFont::GLSystemFont(GLDevice& device, std::shared_ptr<GLShared> shared, std::unique_ptr<DeviceTexture> atlas,
                           std::unique_ptr<VertexBuffer> buffer)
    : device_(device), shared_(std::move(shared)), atlas_(std::move(atlas)), buffer_(std::move(buffer)) {}

void GLSystemFont::DrawText(const std::string& text, int x, int y, uint32_t argb) {
    // The device is gone together with its context.
    if (!shared_->alive) return;
    BlendMode blend = device_.Blend();
    Filter filter = device_.CurrentFilter();
    DeviceTexture* texture = device_.Texture();
    device_.SetBlend(BlendMode::Normal);
    device_.SetFilter(Filter::Point);
    device_.SetTexture(atlas_.get());

    int penX = x;
    int penY = y;
    for (char c : text) {
        // A carriage return neither draws nor moves the pen, so "\r\n" breaks the line once.
        if (c == '\n') {
            penX = x;
            penY += kGlyphHeight;
        } else if (c != '\r') {
            DrawGlyph(c, penX, penY, argb);
            penX += kGlyphWidth;
        }
    }

    device_.SetTexture(texture);
    device_.SetFilter(filter);
    device_.SetBlend(blend);
}

void GLSystemFont::DrawGlyph(char c, int x, int y, uint32_t argb) {
    // The unsigned cast keeps bytes above 127 from turning negative where char is signed. A
    // character rejected here still takes up a cell, because DrawText moves the pen regardless.
    int index = static_cast<unsigned char>(c) - kFirstGlyph;
    if (index <= 0 || index >= kGlyphCount) return;  // the space and characters without a glyph
    // The glyph width cancels out: index 18 gives u0 = 2/16 = 0.125, and u1 lies 1/16 further on.
    float u0 = static_cast<float>(index % kAtlasColumns * kGlyphWidth) / kAtlasWidth;
    float v0 = static_cast<float>(index / kAtlasColumns * kGlyphHeight) / kAtlasHeight;
    float u1 = u0 + static_cast<float>(kGlyphWidth) / kAtlasWidth;
    float v1 = v0 + static_cast<float>(kGlyphHeight) / kAtlasHeight;
    // Screen pixel (x, y) to scene space, as the sprites are placed.
    float left = static_cast<float>(x - device_.SceneWidth() / 2) - 0.5f;
    // Screen y runs down and scene y runs up, hence the subtraction. In an 800 x 600 scene pixel
    // (0, 0) gives left = -400.5 and top = 300.5.
    float top = static_cast<float>(device_.SceneHeight() / 2 - y) + 0.5f;
    float right = left + kGlyphWidth;
    float bottom = top - kGlyphHeight;
    // The corners go round the quad from the top left, the fan order that the batch splits into
    // two triangles.
    const SpriteVertex quad[4] = {
        {left, top, 1.0f, argb, u0, v0},
        {right, top, 1.0f, argb, u1, v0},
        {right, bottom, 1.0f, argb, u1, v1},
        {left, bottom, 1.0f, argb, u0, v1},
    };
    device_.DrawQuad(*buffer_, quad);
}

}  // namespace platform
