// The OpenGL device's quads on their way to OpenGL: consecutive quads of one texture gather in one
// vertex stream (two triangles a quad, in the order they came) and reach OpenGL in one draw call.
// Each vertex carries its filter, so point and bilinear quads share a batch.
//
// The stream is one buffer object of a fixed size, written as a ring: each draw's vertices go to
// the next unused part, mapped without waiting for the draws before it (they read other parts), and
// only when the ring is full is its storage given back to OpenGL and fresh storage of the same size
// taken. The buffer is never re-specified per draw: a driver may tie a new allocation (and a
// synchronisation) to each new storage, which costs far more than the draw itself.
#pragma once

#include <vector>

#include "platform/GLFunctions.h"
#include "platform/Graphics.h"

namespace platform {

class GLQuadBatch {
public:
    // Vertices the ring holds at first (a whole 1,000-quad frame and more); a batch larger than
    // the ring makes it grow to fit.
    static constexpr int kRingVertices = 1 << 16;

    explicit GLQuadBatch(const GLFunctions& gl) : gl_(gl) {}
    GLQuadBatch(const GLQuadBatch&) = delete;
    GLQuadBatch& operator=(const GLQuadBatch&) = delete;

    // Makes the stream's vertex array and buffer; false when OpenGL cannot.
    bool Create();
    void Destroy();

    // Queues a quad (corners in triangle-fan order) drawn with the texture; the quads queued with
    // another texture are drawn first.
    void Add(GLuint texture, const SpriteVertex corners[4], Filter filter);
    // Draws the queued quads with the blend and program in use.
    void Flush();
    // Draws the queued quads when they sample the texture (before it changes or goes away).
    void FlushIfUses(GLuint texture) {
        if (texture == texture_) Flush();
    }

private:
    struct Vertex {
        float x, y;
        uint32_t color;
        float u, v;
        float bilinear;  // 1 for bilinear filtering, 0 for point sampling
    };

    // Fresh storage of `vertices` for the ring; writing starts again at its beginning.
    void Renew(int vertices);
    // Copies the queued vertices to the ring at `first`; false when OpenGL gives no mapping.
    bool Write(int first, int count);

    const GLFunctions& gl_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    int ringVertices_ = 0;  // size of the ring
    int ringNext_ = 0;      // first vertex not yet written since the storage was renewed
    GLuint texture_ = 0;    // of the queued quads; 0 when none are queued
    std::vector<Vertex> vertices_;
};

}  // namespace platform
