/*
 * Collects triangles in memory and sends them to OpenGL in as few draw calls as their order
 * allows. Quads and rectangles are broken down into triangles, and a change of fill mode or
 * texture sends off what is pending before the new triangle is stored. begin comes first, because
 * it sets the size and blend state the drawing relies on. The caller ends with flush, or the last
 * triangles stay undrawn.
 */
#include "engine/backend/sdl_gl/ui_batch.h"

#include <cstddef>

namespace engine::glr {

namespace {
// Window pixels become clip coordinates: with uScreen at 800 x 600, (400, 300) lands on (0, 0) and
// (800, 600) on (1, 1).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// The uMode numbers must match the values of FillMode, which flush passes as a plain int. Mode 2
// reads only the red channel, as a factor on alpha.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    if (uMode == 1) oColor = texture(uTex, vUv) * vColor;
    else if (uMode == 2) oColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
    else oColor = vColor;
}
)";
}  // namespace

Batch2D::Batch2D() {
    program_ = std::make_unique<Program>(kVertex, kFragment, std::vector<std::pair<int, const char*>>{{0, "aPos"}, {1, "aUv"}, {2, "aColor"}});
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindVertexArray(vao_);
    // The buffer has to be bound before the attribute pointers are set, since each pointer
    // remembers the buffer bound at that moment.
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    gl::BindVertexArray(0);
}

Batch2D::~Batch2D() {
    if (vbo_) gl::DeleteBuffers(1, &vbo_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

void Batch2D::begin(int width, int height) {
    vertices_.clear();
    // The shader divides by this size, so zero or less becomes 1.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    drawCalls_ = 0;
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 over 0.5 gives 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Viewport(0, 0, width_, height_);
}

void Batch2D::triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, FillMode mode, GLuint texture) {
    // A solid triangle samples no texture, so a stray id must not split the batch.
    if (mode == FillMode::Solid) texture = 0;
    // This must run before mode_ and texture_ change, because flush draws the pending triangles
    // with them.
    if (!vertices_.empty() && (mode != mode_ || texture != texture_)) flush();
    mode_ = mode;
    texture_ = texture;
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void Batch2D::quad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d, FillMode mode, GLuint texture) {
    // The cut runs along the diagonal a-c, which suits convex quads.
    triangle(a, b, c, mode, texture);
    triangle(a, c, d, mode, texture);
}

void Batch2D::rect(float x, float y, float w, float h, const Color& c) {
    quad({{x, y}, {}, c}, {{x + w, y}, {}, c}, {{x + w, y + h}, {}, c}, {{x, y + h}, {}, c}, FillMode::Solid, 0);
}

void Batch2D::flush() {
    if (vertices_.empty()) return;
    program_->use();
    gl::Uniform2f(program_->loc("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    gl::Uniform1i(program_->loc("uMode"), static_cast<int>(mode_));
    gl::Uniform1i(program_->loc("uTex"), 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)), vertices_.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    gl::BindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace engine::glr
