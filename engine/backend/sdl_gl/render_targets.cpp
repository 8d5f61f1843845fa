/*
 * Creates and frees the framebuffers the renderer draws into. Every ensure function follows one
 * path: return at once when the target already matches the request, otherwise release the old
 * objects, record the new size, create and attach the storage, and let check judge the result.
 * Target has no field for its kind, so release works out from color and samples which GL objects
 * it holds. All of it needs a current GL context.
 */
#include "engine/backend/sdl_gl/render_targets.h"

#include <stdexcept>
#include <string>

namespace engine::glr {

namespace {
// The status has to be read while the new framebuffer is still bound. Binding 0 comes before the
// throw, so the target is left unbound on either outcome.
void check(const char* what) {
    GLenum status = gl::CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error(std::string("framebuffer incomplete: ") + what);
}
}  // namespace

void Target::release() {
    if (fbo) gl::DeleteFramebuffers(1, &fbo);
    if (samples > 0) {
        if (color) gl::DeleteRenderbuffers(1, &color);
    } else if (color) {
        gl::DeleteTextures(1, &color);
    }
    // Deleting a GL name does not zero the field, so color still tells here which kind of target
    // this is.
    if (depth) {
        // A shadow target's depth is a texture; every other depth is a renderbuffer.
        if (color == 0 && samples == 0) gl::DeleteTextures(1, &depth);
        else gl::DeleteRenderbuffers(1, &depth);
    }
    *this = Target{};
}

void ensureColorTarget(Target& t, int w, int h, bool withDepth) {
    // Depth is part of the match: when multisampling is switched on, the picture no longer needs
    // its own depth buffer and is rebuilt without one.
    if (t.fbo && t.width == w && t.height == h && t.samples == 0 && (t.depth != 0) == withDepth) return;
    t.release();
    t.width = w;
    t.height = h;
    gl::GenFramebuffers(1, &t.fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    gl::GenTextures(1, &t.color);
    gl::BindTexture(GL_TEXTURE_2D, t.color);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps are made, and GL's default minifying filter expects them; without this line the
    // texture would be incomplete for sampling.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        gl::GenRenderbuffers(1, &t.depth);
        gl::BindRenderbuffer(GL_RENDERBUFFER, t.depth);
        // Zero samples gives plain single-sampled storage, matching the colour texture;
        // attachments with different sample counts would make the framebuffer incomplete.
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_DEPTH_COMPONENT24, w, h);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    check("colour target");
}

void ensureMultisampleTarget(Target& t, int w, int h, int samples) {
    if (samples <= 0) {
        t.release();
        return;
    }
    if (t.fbo && t.width == w && t.height == h && t.samples == samples) return;
    t.release();
    t.width = w;
    t.height = h;
    t.samples = samples;
    gl::GenFramebuffers(1, &t.fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    gl::GenRenderbuffers(1, &t.color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t.color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    gl::GenRenderbuffers(1, &t.depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    check("multisample target");
}

void ensureShadowTarget(Target& t, int size) {
    if (size <= 0) {
        t.release();
        return;
    }
    // Width alone is compared, because height is set to the same value below.
    if (t.fbo && t.width == size) return;
    t.release();
    t.width = t.height = size;
    gl::GenFramebuffers(1, &t.fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    gl::GenTextures(1, &t.depth);
    gl::BindTexture(GL_TEXTURE_2D, t.depth);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup now returns the outcome of a depth comparison instead of the depth, 1 where the
    // reference is at or nearer than the stored value.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    // There is no colour attachment, so GL is told to neither write nor read one.
    gl::DrawBuffer(GL_NONE);
    gl::ReadBuffer(GL_NONE);
    check("shadow target");
}

}  // namespace engine::glr
