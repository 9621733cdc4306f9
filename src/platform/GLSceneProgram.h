// The device's one shader program: positions through the scene projection, texture colour times
// vertex colour, and the alpha test (only texels whose alpha is above 0 are drawn).
#pragma once

#include <string>

#include "platform/GLFunctions.h"

namespace platform {

// Vertex attribute locations.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColorAttribute = 1;
constexpr GLuint kTexCoordAttribute = 2;

struct GLSceneProgram {
    GLuint program = 0;
    GLint projection = -1;  // the mat4 uniform
};

// Compiles and links the program; false with the reason in `error`.
bool CreateSceneProgram(const GLFunctions& gl, GLSceneProgram& out, std::string& error);

}  // namespace platform
