// What the OpenGL device shares with the objects it makes: the entry points, whether the context
// they live in still exists (objects released after it is gone must not call into it), and the
// texture set for drawing (cleared when that texture goes away).
#pragma once

#include "platform/GLFunctions.h"
#include "platform/Graphics.h"

namespace platform {

struct GLShared {
    GLFunctions gl;
    bool alive = true;
    DeviceTexture* texture = nullptr;
};

}  // namespace platform
