// The yardstick for the OpenGL device: a list of quads drawn as one batch, in one draw call,
// straight through the OpenGL context of the game's window with the device's own shader program,
// projection, blend and samplers, so that it gives the same pixels as the device drawing the quads.
// And a count of the draw calls that reach OpenGL.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ResourceLoader.h"
#include "platform/Graphics.h"

using QuadVertices = std::array<platform::SpriteVertex, 4>;  // top-left, top-right, bottom-right, bottom-left

class GLBatch {
public:
    GLBatch() = default;
    ~GLBatch();
    GLBatch(const GLBatch&) = delete;
    GLBatch& operator=(const GLBatch&) = delete;

    // Makes the batch's buffer on the current OpenGL device; false when the device is not OpenGL.
    bool Create(const std::vector<QuadVertices>& quads);
    // Uploads the quads (two triangles each) and draws them with the texture and filter, in the
    // device's current blend.
    void Draw(const Texture& texture, platform::Filter filter);

private:
    std::vector<platform::SpriteVertex> triangles_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
};

// From now on, counts every glDrawArrays of the current OpenGL device.
bool CountGLDrawCalls();
int64_t GLDrawCalls();
// Waits until OpenGL has finished every command given so far.
void FinishGL();
