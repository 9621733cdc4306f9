#include "platform/GLVertexBuffer.h"

#include <cstdint>

#include "platform/GLSceneProgram.h"

namespace platform {

namespace {

constexpr int kPositionOffset = 0;
constexpr int kColorOffset = 12;
constexpr int kTexCoordOffset = 16;
constexpr int kColorStride = 16;
constexpr int kTexturedStride = 24;

const void* Offset(int bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

std::unique_ptr<GLVertexBuffer> GLVertexBuffer::Create(std::shared_ptr<GLShared> shared, int bytes, int stride) {
    if (bytes < 4 * stride || stride < kColorStride) return nullptr;
    std::unique_ptr<GLVertexBuffer> buffer(new GLVertexBuffer(std::move(shared), bytes, stride));
    const GLFunctions& gl = buffer->shared_->gl;
    gl.GetError();
    gl.GenVertexArrays(1, &buffer->vertexArray_);
    gl.GenBuffers(1, &buffer->buffer_);
    if (buffer->vertexArray_ == 0 || buffer->buffer_ == 0) return nullptr;
    gl.BindVertexArray(buffer->vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer->buffer_);
    gl.BufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    gl.EnableVertexAttribArray(kPositionAttribute);
    gl.VertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride, Offset(kPositionOffset));
    // The ARGB word lies in memory as B, G, R, A.
    gl.EnableVertexAttribArray(kColorAttribute);
    gl.VertexAttribPointer(kColorAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(kColorOffset));
    if (stride >= kTexturedStride) {
        gl.EnableVertexAttribArray(kTexCoordAttribute);
        gl.VertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(kTexCoordOffset));
    }
    gl.BindVertexArray(0);
    if (gl.GetError() != GL_NO_ERROR) return nullptr;
    return buffer;
}

GLVertexBuffer::GLVertexBuffer(std::shared_ptr<GLShared> shared, int size, int stride)
    : shared_(std::move(shared)), size_(size), stride_(stride) {}

GLVertexBuffer::~GLVertexBuffer() {
    if (!shared_->alive) return;
    shared_->gl.DeleteVertexArrays(1, &vertexArray_);
    shared_->gl.DeleteBuffers(1, &buffer_);
}

void GLVertexBuffer::DrawFan(const void* vertices) {
    const GLFunctions& gl = shared_->gl;
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, 4 * stride_, vertices);
    gl.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace platform

