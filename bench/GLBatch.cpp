/*
 * Draws a list of quads as one triangle batch straight through the OpenGL context of the game's
 * window, and counts draw calls by swapping the device's glDrawArrays pointer for a counting
 * wrapper. Create expands the quads and fixes the vertex layout once; Draw uploads the vertices
 * again each time and issues a single call. That call goes through the same function table as the
 * device's own, so it is counted too once CountGLDrawCalls has run.
 */
#include "GLBatch.h"

#include <SDL2/SDL_video.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/AppWindow.h"
#include "platform/GLQuadBatch.h"
#include "platform/GLSceneProgram.h"
#include "platform/GLShared.h"
#include "platform/GLTexture.h"
#include "platform/GLWindow.h"

namespace {

// The context of the game's window, or null when it has none.
platform::GLShared* Shared() {
    auto* window = dynamic_cast<platform::GLWindow*>(g_hWnd);
    if (window == nullptr) return nullptr;
    std::string error;
    std::shared_ptr<platform::GLShared> shared = window->Context(error);
    return shared.get();  // the window keeps it
}

PFNGLDRAWARRAYSPROC g_DrawArrays = nullptr;
int64_t g_DrawCalls = 0;

// Reached only through the function table, where CountGLDrawCalls puts it after filling
// g_DrawArrays, so the forwarded pointer is set by then.
void APIENTRY CountedDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++g_DrawCalls;
    g_DrawArrays(mode, first, count);
}

// With a buffer bound to GL_ARRAY_BUFFER, glVertexAttribPointer takes its pointer argument as a
// byte offset into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GLBatch::~GLBatch() {
    platform::GLShared* shared = Shared();
    // Without a live context there is nothing to delete from. A batch that was never created
    // passes zero names, which OpenGL ignores.
    if (shared == nullptr || !shared->alive) return;
    shared->gl.DeleteVertexArrays(1, &vertexArray_);
    shared->gl.DeleteBuffers(1, &buffer_);
}

bool GLBatch::Create(const std::vector<QuadVertices>& quads) {
    platform::GLShared* shared = Shared();
    if (shared == nullptr) return false;
    triangles_.clear();
    // Corners 0, 1, 2 and 0, 2, 3 share the diagonal from top-left to bottom-right, so 1,000 quads
    // become 6,000 vertices.
    for (const QuadVertices& quad : quads)
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(quad[static_cast<size_t>(corner)]);
    const platform::GLFunctions& gl = shared->gl;
    gl.GenVertexArrays(1, &vertexArray_);
    gl.GenBuffers(1, &buffer_);
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(platform::SpriteVertex);
    // Only reserves the storage. Draw fills it, and its upload fits because triangles_ changes
    // nowhere but here.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles_.size() * stride), nullptr, GL_DYNAMIC_DRAW);
    gl.EnableVertexAttribArray(platform::kPositionAttribute);
    gl.VertexAttribPointer(platform::kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                           Offset(offsetof(platform::SpriteVertex, x)));
    gl.EnableVertexAttribArray(platform::kColorAttribute);
    // GL_BGRA in place of a component count reads the colour bytes as blue, green, red, alpha;
    // OpenGL accepts it only for normalised attributes.
    gl.VertexAttribPointer(platform::kColorAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           Offset(offsetof(platform::SpriteVertex, color)));
    gl.EnableVertexAttribArray(platform::kTexCoordAttribute);
    gl.VertexAttribPointer(platform::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                           Offset(offsetof(platform::SpriteVertex, u)));
    gl.BindVertexArray(0);
    return gl.GetError() == GL_NO_ERROR;
}

void GLBatch::Draw(const Texture& texture, platform::Filter filter) {
    platform::GLShared* shared = Shared();
    auto* glTexture = dynamic_cast<platform::GLTexture*>(texture.texture.Get());
    if (shared == nullptr || shared->batch == nullptr || glTexture == nullptr) return;
    const platform::GLFunctions& gl = shared->gl;
    // The scene's picture has soft edges: blended, as the device draws it.
    gl.UseProgram(shared->batch->Program(platform::Shading::Blended));
    gl.Enable(GL_BLEND);
    gl.BindTexture(GL_TEXTURE_2D, glTexture->Name());
    gl.BindSampler(platform::kTextureUnit, shared->batch->Sampler(filter));
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(triangles_.size() * sizeof(platform::SpriteVertex)),
                     triangles_.data());
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size()));
}

bool CountGLDrawCalls() {
    platform::GLShared* shared = Shared();
    if (shared == nullptr) return false;
    // A second call must not save the wrapper as its own target, which would recurse without end.
    // A table that holds another pointer is wrapped, and the count runs on, so callers subtract an
    // earlier reading.
    if (shared->gl.DrawArrays != CountedDrawArrays) {
        g_DrawArrays = shared->gl.DrawArrays;
        shared->gl.DrawArrays = CountedDrawArrays;
    }
    return true;
}

int64_t GLDrawCalls() { return g_DrawCalls; }

void FinishGL() {
    static auto finish = reinterpret_cast<PFNGLFINISHPROC>(SDL_GL_GetProcAddress("glFinish"));
    if (finish != nullptr) finish();
}
