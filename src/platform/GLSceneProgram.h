// The device's shader programs: positions through the scene projection, texture colour times
// vertex colour, and the alpha test (only texels whose alpha is above 0 are drawn); a plain twin
// without the alpha test draws quads that sample no texel it would drop. The texture is bound to
// one unit, with the sampler of the batch's filter.
#pragma once

#include <string>

#include "platform/GLFunctions.h"

namespace platform {

// Vertex attribute locations.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColorAttribute = 1;
constexpr GLuint kTexCoordAttribute = 2;

// The texture unit the program samples.
constexpr GLuint kTextureUnit = 0;

enum class AlphaTest { On, Off };

struct GLSceneProgram {
    GLuint program = 0;
    GLint projection = -1;  // the mat4 uniform
};

// Compiles and links the program and makes it the one in use; false with the reason in `error`.
bool CreateSceneProgram(const GLFunctions& gl, AlphaTest alphaTest, GLSceneProgram& out, std::string& error);

}  // namespace platform
