// The OpenGL device's quads on their way to OpenGL: consecutive quads of one texture gather in one
// vertex stream (two triangles a quad, in the order they came) and reach OpenGL in one draw call.
// Each vertex carries its filter, so point and bilinear quads share a batch.
#pragma once

#include <vector>

#include "platform/GLFunctions.h"
#include "platform/Graphics.h"

namespace platform {

class GLQuadBatch {
public:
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

    const GLFunctions& gl_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLuint texture_ = 0;  // of the queued quads; 0 when none are queued
    std::vector<Vertex> vertices_;
};

}  // namespace platform
