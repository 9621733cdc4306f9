// A vertex buffer of the OpenGL device: its size and stride. The device streams the vertices of
// its quads through a buffer of its own, so this one holds no OpenGL object.
#pragma once

#include <memory>

#include "platform/Graphics.h"

namespace platform {

class GLVertexBuffer : public VertexBuffer {
public:
    // Null when the size or stride cannot hold the game's quads.
    static std::unique_ptr<GLVertexBuffer> Create(int bytes, int stride);

    int Size() const override { return size_; }
    int Stride() const override { return stride_; }

private:
    GLVertexBuffer(int size, int stride) : size_(size), stride_(stride) {}

    int size_;
    int stride_;
};

}  // namespace platform
