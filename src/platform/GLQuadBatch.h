// The OpenGL device's quads on their way to OpenGL: consecutive quads of one texture, filter and
// blending gather in one vertex stream (two triangles a quad, in the order they came) and reach
// OpenGL in one draw call, which binds the texture, the sampler of the filter, the program and
// switches blending on or off. Blending and the alpha test are left out only where they cannot
// change a pixel (see Shading).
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

// How a quad's pixels meet the back buffer. In the normal blend, a source of alpha 255 replaces
// what lies below it exactly and one of alpha 0 is dropped by the alpha test before it is
// blended; so a point-sampled quad (no texel mixed with its neighbours) whose every vertex and
// every texel it may sample has alpha 0 or 255 needs no blending, and one whose texels all have
// alpha 255 needs no alpha test either.
enum class Shading {
    Blended,      // blending and the alpha test
    AlphaTested,  // the alpha test only
    Opaque,       // neither
};

class GLQuadBatch {
public:
    // Vertices the ring holds at first (a whole 1,000-quad frame and more); a batch larger than
    // the ring makes it grow to fit.
    static constexpr int kRingVertices = 1 << 16;

    explicit GLQuadBatch(const GLFunctions& gl) : gl_(gl) {}
    GLQuadBatch(const GLQuadBatch&) = delete;
    GLQuadBatch& operator=(const GLQuadBatch&) = delete;

    // Makes the stream's vertex array and buffer and the two samplers; false when OpenGL cannot.
    // The programs are the alpha-tested one and its plain twin.
    bool Create(GLuint alphaTestedProgram, GLuint plainProgram);
    void Destroy();

    // Queues a quad (corners in triangle-fan order) drawn with the texture, filter and shading;
    // the quads queued with another of them are drawn first.
    void Add(GLuint texture, const SpriteVertex corners[4], Filter filter, Shading shading);
    // Draws the queued quads with the blend function in use.
    void Flush();
    GLuint Sampler(Filter filter) const { return samplers_[filter == Filter::Bilinear ? 1 : 0]; }
    GLuint Program(Shading shading) const { return shading == Shading::Opaque ? plainProgram_ : alphaTestedProgram_; }
    // Draws the queued quads when they sample the texture (before it changes or goes away).
    void FlushIfUses(GLuint texture) {
        if (texture == texture_) Flush();
    }

private:
    struct Vertex {
        float x, y;
        uint32_t color;
        float u, v;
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
    GLuint samplers_[2] = {};  // point, bilinear
    GLuint alphaTestedProgram_ = 0;
    GLuint plainProgram_ = 0;
    GLuint texture_ = 0;    // of the queued quads; 0 when none are queued
    Filter filter_ = Filter::Point;
    Shading shading_ = Shading::Blended;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
