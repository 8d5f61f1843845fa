// The OpenGL 3.3 core functions the backend uses, loaded once through SDL after the context
// exists. Each function is a pointer in namespace engine::gl named without the "gl" prefix
// (gl::DrawElements), so nothing here clashes with the symbols of the system's GL library.
#pragma once
#include <GL/glcorearb.h>

// X(type, name): every function of the list, loaded from "gl" + name.
#define SLIP_GL_FUNCTIONS(X)                                                    \
    X(PFNGLGETERRORPROC, GetError)                                              \
    X(PFNGLGETSTRINGPROC, GetString)                                            \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                        \
    X(PFNGLENABLEPROC, Enable)                                                  \
    X(PFNGLDISABLEPROC, Disable)                                                \
    X(PFNGLCLEARPROC, Clear)                                                    \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                          \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                          \
    X(PFNGLVIEWPORTPROC, Viewport)                                              \
    X(PFNGLSCISSORPROC, Scissor)                                                \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                            \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                            \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                            \
    X(PFNGLCOLORMASKPROC, ColorMask)                                            \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                    \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                        \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                          \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                          \
    X(PFNGLDRAWBUFFERPROC, DrawBuffer)                                          \
    X(PFNGLFINISHPROC, Finish)                                                  \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                  \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                        \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                    \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                          \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                    \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                    \
    X(PFNGLTEXPARAMETERFVPROC, TexParameterfv)                                  \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                          \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                    \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                          \
    X(PFNGLBUFFERDATAPROC, BufferData)                                          \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                    \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                          \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                        \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                        \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                          \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                    \
    X(PFNGLCREATESHADERPROC, CreateShader)                                      \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                      \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                    \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                        \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                              \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                      \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                    \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                      \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                          \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                        \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                      \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                            \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                          \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                    \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                          \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                            \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                            \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                            \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                            \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                            \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                              \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                          \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                      \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                  \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                              \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                        \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                              \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)  \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

namespace engine::gl {

// Turns one entry of the list into a declaration: X(PFNGLCLEARPROC, Clear) becomes "extern
// PFNGLCLEARPROC Clear;", which is then called like a function as gl::Clear(...). The extern is
// essential, because this header is included by more than one source: without it each of them
// would define its own pointers and the link would fail on duplicates. The single definitions come
// from gl_api.cpp, which expands the same list with its own macro. The semicolon belongs to the
// macro, since the list puts nothing between its entries.
#define SLIP_GL_DECLARE(type, name) extern type name;
// The pointers are null until load() has run, so a gl:: call before that, such as those in the
// Font constructor, would jump through null. To add a function, one more line in the list is
// enough: declaration, definition and loading all follow from it. Its type must be the one that
// belongs to the name, because load() uses reinterpret_cast and the compiler cannot notice a
// mismatch. Each entry is also a requirement, as load() reports failure if a single one is
// missing. Every line of the list but the last needs its trailing backslash.
SLIP_GL_FUNCTIONS(SLIP_GL_DECLARE)
#undef SLIP_GL_DECLARE

/// Loads every function of the list through `getProc` (SDL_GL_GetProcAddress); returns the name
/// of the first one missing, or null when all loaded.
const char* load(void* (*getProc)(const char*));

}  // namespace engine::gl
