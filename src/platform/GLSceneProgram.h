// The device's shader programs: positions through the scene projection, then the texture colour
// times the vertex colour with the alpha test (only texels whose alpha is above 0 are drawn) or
// without it, or the texture colour alone for quads whose every vertex is opaque white (the
// product is then the texel itself, and a software rasteriser copies such texels without shading
// them). The texture is bound to one unit, with the sampler of the batch's filter.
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

enum class FragmentShader { AlphaTested, Modulated, Texel };
constexpr int kFragmentShaders = 3;

struct GLSceneProgram {
    GLuint program = 0;
    GLint projection = -1;  // the mat4 uniform
};

// Compiles and links the program and makes it the one in use; false with the reason in `error`.
bool CreateSceneProgram(const GLFunctions& gl, FragmentShader shader, GLSceneProgram& out, std::string& error);

}  // namespace platform
