// The OpenGL 3.3 core entry points the device uses, looked up through SDL once a context is current.
#pragma once

#include <GL/glcorearb.h>

namespace platform {

// Each row pairs a function pointer type of glcorearb.h with the entry point's name less its gl
// prefix. A user of the list passes a macro of its own as X, which is expanded once for each row,
// so the members and other code per entry point can come from one list and stay in step. A new
// entry point takes one more row; each row but the last ends in a backslash, without which the
// macro would stop there and leave the rows below as stray code.
#define QM_GL_FUNCTIONS(X) \
    X(PFNGLGETINTEGERVPROC, GetIntegerv) \
    X(PFNGLGETSTRINGIPROC, GetStringi) \
    X(PFNGLGETERRORPROC, GetError) \
    X(PFNGLENABLEPROC, Enable) \
    X(PFNGLDISABLEPROC, Disable) \
    X(PFNGLVIEWPORTPROC, Viewport) \
    X(PFNGLCLEARCOLORPROC, ClearColor) \
    X(PFNGLCLEARPROC, Clear) \
    X(PFNGLBLENDFUNCPROC, BlendFunc) \
    X(PFNGLPIXELSTOREIPROC, PixelStorei) \
    X(PFNGLREADPIXELSPROC, ReadPixels) \
    X(PFNGLGENTEXTURESPROC, GenTextures) \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures) \
    X(PFNGLBINDTEXTUREPROC, BindTexture) \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D) \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D) \
    X(PFNGLCOMPRESSEDTEXIMAGE2DPROC, CompressedTexImage2D) \
    X(PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC, CompressedTexSubImage2D) \
    X(PFNGLGETTEXIMAGEPROC, GetTexImage) \
    X(PFNGLGETCOMPRESSEDTEXIMAGEPROC, GetCompressedTexImage) \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri) \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture) \
    X(PFNGLGENSAMPLERSPROC, GenSamplers) \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers) \
    X(PFNGLBINDSAMPLERPROC, BindSampler) \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri) \
    X(PFNGLGENBUFFERSPROC, GenBuffers) \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers) \
    X(PFNGLBINDBUFFERPROC, BindBuffer) \
    X(PFNGLBUFFERDATAPROC, BufferData) \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData) \
    X(PFNGLMAPBUFFERRANGEPROC, MapBufferRange) \
    X(PFNGLUNMAPBUFFERPROC, UnmapBuffer) \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays) \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays) \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer) \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLDRAWARRAYSPROC, DrawArrays) \
    X(PFNGLCREATESHADERPROC, CreateShader) \
    X(PFNGLSHADERSOURCEPROC, ShaderSource) \
    X(PFNGLCOMPILESHADERPROC, CompileShader) \
    X(PFNGLGETSHADERIVPROC, GetShaderiv) \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog) \
    X(PFNGLDELETESHADERPROC, DeleteShader) \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram) \
    X(PFNGLATTACHSHADERPROC, AttachShader) \
    X(PFNGLLINKPROGRAMPROC, LinkProgram) \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv) \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog) \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram) \
    X(PFNGLUSEPROGRAMPROC, UseProgram) \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation) \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv) \
    X(PFNGLUNIFORM1IPROC, Uniform1i) \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers) \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers) \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// A table of pointers that are called like functions, as in gl.Clear(mask). They are null until
// Load fills them in, and calling through a null one is undefined, so Load has to succeed before a
// device object uses the table. Calls act on the context current on the calling thread.
struct GLFunctions {
// Makes a row into a member that starts as null: X(PFNGLCLEARPROC, Clear) becomes PFNGLCLEARPROC
// Clear = nullptr. The helper is undefined after this one use, so it does not reach the files that
// include the header.
#define QM_GL_MEMBER(type, name) type name = nullptr;
    QM_GL_FUNCTIONS(QM_GL_MEMBER)
#undef QM_GL_MEMBER

    // Looks every entry point up in the current context; false (and the name of the first
    // missing one in `missing`) when one is absent.
    bool Load(const char*& missing);
};

}  // namespace platform
