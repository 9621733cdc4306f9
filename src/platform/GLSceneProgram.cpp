/*
 * Builds a shader program from one fixed vertex shader and a fragment shader put together from
 * text pieces for the kind asked for. CreateSceneProgram compiles both, links them and points the
 * sampler at its texture unit. A failure at any stage deletes what was made so far and leaves the
 * output struct untouched. The projection is only looked up here, so the caller has to set it
 * before drawing.
 */
#include "platform/GLSceneProgram.h"

namespace platform {

namespace {

// GLSL wants the version line ahead of all other code, so it follows the opening quote directly.
// The position arrives as two floats; OpenGL fills in its z, which the shader ignores.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texCoord;
uniform mat4 projection;
out vec4 vertexColor;
out vec2 vertexTexCoord;
void main() {
    gl_Position = projection * vec4(position.xy, 0.0, 1.0);
    vertexColor = color;
    vertexTexCoord = texCoord;
}
)";

// The fragment shader: its head, what each kind makes of the texel, and its end.
constexpr const char* kFragmentShaderStart = R"(#version 330 core
uniform sampler2D image;
in vec4 vertexColor;
in vec2 vertexTexCoord;
out vec4 fragmentColor;
void main() {
)";
constexpr const char* kModulated = "    vec4 color = texture(image, vertexTexCoord) * vertexColor;\n";
constexpr const char* kAlphaTest = "    if (color.a < 0.5 / 255.0) discard;\n";
constexpr const char* kTexel = "    vec4 color = texture(image, vertexTexCoord);\n";
constexpr const char* kFragmentShaderEnd = R"(    fragmentColor = color;
}
)";

// Each body has to declare `color`, which the common end writes out; the alpha test reads it and
// so comes after the product.
std::string FragmentShaderSource(FragmentShader shader) {
    std::string body;
    switch (shader) {
    case FragmentShader::AlphaTested: body = std::string(kModulated) + kAlphaTest; break;
    case FragmentShader::Modulated: body = kModulated; break;
    case FragmentShader::Texel: body = kTexel; break;
    }
    return kFragmentShaderStart + body + kFragmentShaderEnd;
}

// Returns 0 on failure, with the log, cut to 1023 characters, in `error`.
GLuint CompileShader(const GLFunctions& gl, GLenum type, const char* source, std::string& error) {
    GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader not compiled: ") + log;
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

bool CreateSceneProgram(const GLFunctions& gl, FragmentShader shader, GLSceneProgram& out, std::string& error) {
    GLuint vertex = CompileShader(gl, GL_VERTEX_SHADER, kVertexShader, error);
    if (vertex == 0) return false;
    const std::string fragmentSource = FragmentShaderSource(shader);
    GLuint fragment = CompileShader(gl, GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
    if (fragment == 0) {
        gl.DeleteShader(vertex);
        return false;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.LinkProgram(program);
    // A shader deleted while attached lives on until its program is deleted, so the program then
    // owns both.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader program not linked: ") + log;
        gl.DeleteProgram(program);
        return false;
    }
    out.program = program;
    out.projection = gl.GetUniformLocation(program, "projection");
    // Uniform1i acts on the program in use, and takes the unit's number, 0, not GL_TEXTURE0.
    gl.UseProgram(program);
    gl.Uniform1i(gl.GetUniformLocation(program, "image"), static_cast<GLint>(kTextureUnit));
    return true;
}

}  // namespace platform
