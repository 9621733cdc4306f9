/*
 * Turns quads into triangle vertices in memory and hands each run that shares a texture, filter
 * and shading to OpenGL as one draw. Add ends the run when one of these differs; Flush then sets
 * the state, finds room in the ring, copies the vertices and draws. Create has to succeed first,
 * and each step but the queueing itself needs the context current. The blend function is not set
 * here, so whoever changes it must flush beforehand.
 */
#include "platform/GLQuadBatch.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/GLSceneProgram.h"

namespace platform {

namespace {

// With a buffer bound, VertexAttribPointer takes a byte offset into that buffer, passed in the
// guise of a pointer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

// The fan's two triangles.
constexpr int kTriangleCorners[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Copies the program names, so the programs must be linked before this call, and making them anew
// calls for another Create.
bool GLQuadBatch::Create(const GLSceneProgram (&programs)[kFragmentShaders]) {
    for (int i = 0; i < kFragmentShaders; ++i) programs_[i] = programs[i].program;
    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.GenBuffers(1, &buffer_);
    gl_.GenSamplers(2, samplers_);
    // Names already made stay in the members, where Destroy can delete them; OpenGL ignores the
    // zeros among them.
    if (vertexArray_ == 0 || buffer_ == 0 || samplers_[0] == 0 || samplers_[1] == 0) return false;
    // The order must match Sampler(), which takes index 1 for bilinear and 0 otherwise.
    const GLint filters[2] = {GL_NEAREST, GL_LINEAR};
    for (int i = 0; i < 2; ++i) {
        gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filters[i]);
        gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filters[i]);
        gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl_.SamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    // The vertex array records the layout and the buffer bound at each VertexAttribPointer call,
    // so both are bound before the attributes are described.
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    Renew(kRingVertices);
    const GLsizei stride = sizeof(Vertex);
    gl_.EnableVertexAttribArray(kPositionAttribute);
    gl_.VertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
    // The ARGB word lies in memory as B, G, R, A.
    gl_.EnableVertexAttribArray(kColorAttribute);
    gl_.VertexAttribPointer(kColorAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            Offset(offsetof(Vertex, color)));
    gl_.EnableVertexAttribArray(kTexCoordAttribute);
    gl_.VertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
    gl_.BindVertexArray(0);
    return true;
}

// Quads still queued are dropped, not drawn.
void GLQuadBatch::Destroy() {
    vertices_.clear();
    texture_ = 0;
    gl_.DeleteVertexArrays(1, &vertexArray_);
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteSamplers(2, samplers_);
    vertexArray_ = 0;
    buffer_ = 0;
    samplers_[0] = samplers_[1] = 0;
    ringVertices_ = 0;
    ringNext_ = 0;
}

FragmentShader GLQuadBatch::ShaderOf(Shading shading) {
    switch (shading) {
    case Shading::TestedBlend: return FragmentShader::AlphaTested;
    case Shading::Texels:
    case Shading::BlendedTexels: return FragmentShader::Texel;
    default: return FragmentShader::Modulated;
    }
}

void GLQuadBatch::Add(GLuint texture, const SpriteVertex corners[4], Filter filter, Shading shading) {
    // Flush reads the three members, so it has to run before they take the new quad's values.
    if (texture != texture_ || filter != filter_ || shading != shading_) Flush();
    texture_ = texture;
    filter_ = filter;
    shading_ = shading;
    for (int corner : kTriangleCorners) {
        const SpriteVertex& c = corners[corner];
        vertices_.push_back({c.x, c.y, c.color, c.u, c.v});
    }
}

void GLQuadBatch::Renew(int vertices) {
    // Storage of the same size with no data: OpenGL keeps the old one for the draws still reading
    // it and hands out new storage without waiting for them.
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices) * static_cast<GLsizeiptr>(sizeof(Vertex)),
                   nullptr, GL_STREAM_DRAW);
    ringVertices_ = vertices;
    ringNext_ = 0;
}

// False also when unmapping reports that the contents were lost.
bool GLQuadBatch::Write(int first, int count) {
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(Vertex));
    // The part written was never handed to a draw since the storage was renewed, so nothing
    // needs to wait for the draws before it.
    void* target = gl_.MapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * sizeof(Vertex), bytes,
                                      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (target == nullptr) return false;
    std::memcpy(target, vertices_.data(), static_cast<size_t>(bytes));
    return gl_.UnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

void GLQuadBatch::Flush() {
    if (vertices_.empty()) return;
    const int count = static_cast<int>(vertices_.size());
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.BindSampler(kTextureUnit, Sampler(filter_));
    gl_.UseProgram(Program(shading_));
    if (shading_ != Shading::Opaque && shading_ != Shading::Texels)
        gl_.Enable(GL_BLEND);
    else
        gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A full ring of 65536 vertices takes 10922 quads, up to vertex 65532; six more would end at
    // 65538, so the storage is renewed and the batch starts at 0.
    if (count > ringVertices_)
        Renew(count);
    else if (ringNext_ + count > ringVertices_)
        Renew(ringVertices_);
    const int first = ringNext_;
    if (Write(first, count)) {
        ringNext_ += count;
        gl_.DrawArrays(GL_TRIANGLES, first, count);
    }
    vertices_.clear();
    texture_ = 0;
}

}  // namespace platform
