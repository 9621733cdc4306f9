// The system font on the OpenGL device: the embedded glyphs in one atlas texture, drawn a quad
// per character with point sampling and the normal blend.
#pragma once

#include <memory>

#include "platform/GLShared.h"

namespace platform {

class GLDevice;

class GLSystemFont : public SystemFont {
public:
    // Null when the atlas or its vertex buffer cannot be made.
    static std::unique_ptr<GLSystemFont> Create(GLDevice& device, std::shared_ptr<GLShared> shared);

    void DrawText(const std::string& text, int x, int y, uint32_t argb) override;

private:
    GLSystemFont(GLDevice& device, std::shared_ptr<GLShared> shared, std::unique_ptr<DeviceTexture> atlas,
                 std::unique_ptr<VertexBuffer> buffer);
    void DrawGlyph(char c, int x, int y, uint32_t argb);

    GLDevice& device_;
    std::shared_ptr<GLShared> shared_;
    std::unique_ptr<DeviceTexture> atlas_;
    std::unique_ptr<VertexBuffer> buffer_;
};

}  // namespace platform
