/*
 * Accepts a size and stride only if four vertices fit: stride 16 needs at least 64 bytes.
 */
#include "platform/GLVertexBuffer.h"

namespace platform {

std::unique_ptr<GLVertexBuffer> GLVertexBuffer::Create(int bytes, int stride) {
    if (bytes < 4 * stride || stride < static_cast<int>(sizeof(ColorVertex))) return nullptr;
    return std::unique_ptr<GLVertexBuffer>(new GLVertexBuffer(bytes, stride));
}

}  // namespace platform
