// A vertex buffer of the OpenGL device: one vertex array and one buffer object, laid out for the
// game's vertices (position, ARGB colour, and texture coordinates when the stride holds them).
#pragma once

#include <memory>

#include "platform/GLShared.h"

namespace platform {

class GLVertexBuffer : public VertexBuffer {
public:
    // Null when the buffer cannot be made.
    static std::unique_ptr<GLVertexBuffer> Create(std::shared_ptr<GLShared> shared, int bytes, int stride);
    ~GLVertexBuffer() override;

    int Size() const override { return size_; }
    int Stride() const override { return stride_; }

    // Refills the buffer with four vertices and draws them as a triangle fan.
    void DrawFan(const void* vertices);

private:
    GLVertexBuffer(std::shared_ptr<GLShared> shared, int size, int stride);

    std::shared_ptr<GLShared> shared_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    int size_;
    int stride_;
};

}  // namespace platform
