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
#include "platform/GLSceneProgram.h"
#include "platform/Graphics.h"

namespace platform {

// How a quad's pixels meet the back buffer. The alpha test drops texels of alpha 0 before they are
// blended; in the normal blend such a texel leaves the pixel below exactly as it is anyway, and
// one of alpha 255 replaces it exactly, so a quad in the normal blend needs no alpha test, and a
// point-sampled one (no texel mixed with its neighbours) whose every vertex and every texel it
// may sample has alpha 255 needs no blending either. Where every vertex is opaque white, the
// colour drawn is the texel as it is. The glow blend changes a pixel under alpha 0, so it keeps
// the alpha test.
enum class Shading {
    TestedBlend,    // blending and the alpha test
    Blended,        // blending only
    BlendedTexels,  // blending only, of the texels as they are
    Opaque,         // neither
    Texels,         // neither, and the texels as they are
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
    // The programs are those of each fragment shader, in its order.
    bool Create(const GLSceneProgram (&programs)[kFragmentShaders]);
    void Destroy();

    // Queues a quad (corners in triangle-fan order) drawn with the texture, filter and shading;
    // the quads queued with another of them are drawn first.
    void Add(GLuint texture, const SpriteVertex corners[4], Filter filter, Shading shading);
    // Draws the queued quads with the blend function in use.
    void Flush();
    GLuint Sampler(Filter filter) const { return samplers_[filter == Filter::Bilinear ? 1 : 0]; }
    GLuint Program(Shading shading) const { return programs_[static_cast<int>(ShaderOf(shading))]; }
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

    static FragmentShader ShaderOf(Shading shading);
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
    GLuint programs_[kFragmentShaders] = {};
    GLuint texture_ = 0;    // of the queued quads; 0 when none are queued
    Filter filter_ = Filter::Point;
    Shading shading_ = Shading::TestedBlend;
    std::vector<Vertex> vertices_;
};

}  // namespace platform
