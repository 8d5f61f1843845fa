// Off-screen pictures of the scene: the picture at the render resolution (multisampled when the
// quality level asks for it, then resolved), two half-size pictures for the blur, and the sun's
// shadow map. Each is rebuilt only when its size or sample count changes.
#pragma once
#include "engine/backend/sdl_gl/gl_api.h"

namespace engine::glr {

/// A framebuffer with a colour texture (or colour buffer) and optionally a depth buffer.
struct Target {
    GLuint fbo = 0;       ///< framebuffer
    GLuint color = 0;     ///< colour texture (single-sampled) or renderbuffer (multisampled)
    GLuint depth = 0;     ///< depth renderbuffer or texture, 0 for none
    int width = 0;        ///< pixels
    int height = 0;       ///< pixels
    int samples = 0;      ///< multisample count, 0 single-sampled
    /// Frees the GL objects.
    void release();
};

/// Makes `t` a `w` x `h` colour texture target with a depth buffer when `withDepth`; keeps it when
/// already so. Throws std::runtime_error when the driver refuses the framebuffer.
void ensureColorTarget(Target& t, int w, int h, bool withDepth);
/// Makes `t` a multisampled colour and depth target; `samples` 0 releases it.
void ensureMultisampleTarget(Target& t, int w, int h, int samples);
/// Makes `t` a square 16-bit depth-texture target of `size` pixels for shadow lookups (compare
/// mode on); 16 bits keep clearing and filling it cheap and resolve millimetres over its range.
void ensureShadowTarget(Target& t, int size);

}  // namespace engine::glr
