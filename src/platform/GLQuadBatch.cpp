#include "platform/GLQuadBatch.h"

#include <cstddef>
#include <cstdint>

#include "platform/GLSceneProgram.h"

namespace platform {

namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// The fan's two triangles.
constexpr int kTriangleCorners[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

bool GLQuadBatch::Create() {
    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.GenBuffers(1, &buffer_);
    if (vertexArray_ == 0 || buffer_ == 0) return false;
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(Vertex);
    gl_.EnableVertexAttribArray(kPositionAttribute);
    gl_.VertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    // The ARGB word lies in memory as B, G, R, A.
    gl_.EnableVertexAttribArray(kColorAttribute);
    gl_.VertexAttribPointer(kColorAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(Vertex, color)));
    gl_.EnableVertexAttribArray(kTexCoordAttribute);
    gl_.VertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    gl_.EnableVertexAttribArray(kBilinearAttribute);
    gl_.VertexAttribPointer(kBilinearAttribute, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, bilinear)));
    gl_.BindVertexArray(0);
    return true;
}

void GLQuadBatch::Destroy() {
    vertices_.clear();
    texture_ = 0;
    gl_.DeleteVertexArrays(1, &vertexArray_);
    gl_.DeleteBuffers(1, &buffer_);
    vertexArray_ = 0;
    buffer_ = 0;
}

void GLQuadBatch::Add(GLuint texture, const SpriteVertex corners[4], Filter filter) {
    if (texture != texture_) Flush();
    texture_ = texture;
    const float bilinear = filter == Filter::Bilinear ? 1.0f : 0.0f;
    for (int corner : kTriangleCorners) {
        const SpriteVertex& c = corners[corner];
        vertices_.push_back({c.x, c.y, c.color, c.u, c.v, bilinear});
    }
}

void GLQuadBatch::Flush() {
    if (vertices_.empty()) return;
    // The same texture on both units: unit 0 samples it through the point sampler, unit 1
    // through the bilinear one.
    gl_.ActiveTexture(GL_TEXTURE1);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    texture_ = 0;
}

}  // namespace platform
