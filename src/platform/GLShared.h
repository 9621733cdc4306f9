// What the OpenGL devices of one window share with the objects they make: the context (it lives
// as long as the window, so textures stay valid when the device is made again), its entry points,
// whether it still exists (objects released after it is gone must not call into it), the
// texture set for drawing (cleared when that texture goes away), and the device's queue of quads
// not yet drawn (a texture draws them before it changes or goes away).
#pragma once

#include <SDL2/SDL_video.h>

#include "platform/GLFunctions.h"
#include "platform/Graphics.h"

namespace platform {

class GLQuadBatch;

struct GLShared {
    SDL_GLContext context = nullptr;
    GLFunctions gl;
    bool alive = true;
    DeviceTexture* texture = nullptr;
    GLQuadBatch* batch = nullptr;  // null while no device lives
};

}  // namespace platform
