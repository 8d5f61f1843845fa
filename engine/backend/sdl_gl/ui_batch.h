// A batch of flat, coloured and textured triangles in window pixels (origin bottom-left), drawn
// with one small shader. Triangles are collected until the texture or mode changes, then drawn in
// one call: the interface of a screen costs a handful of draw calls.
#pragma once
#include <memory>
#include <vector>

#include "engine/backend/sdl_gl/gl_api.h"
#include "engine/backend/sdl_gl/shader.h"
#include "engine/core/math.h"

namespace engine::glr {

/// How a triangle's colour is made.
enum class FillMode { Solid = 0, Texture = 1, Coverage = 2 };

/// One corner of a triangle.
struct Vertex2D {
    Vector2 position;  ///< window pixels from the bottom-left corner
    Vector2 uv;        ///< texture coordinates
    Color color;       ///< colour (times the texture in Texture mode, times its coverage in Coverage mode)
};

/// The batch; needs a current GL context.
class Batch2D {
public:
    /// Builds the shader and the vertex stream (throws std::runtime_error when the driver refuses).
    Batch2D();
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;
    /// Starts drawing into a target of `width` x `height` pixels (blending on, depth off).
    void begin(int width, int height);
    /// Adds one triangle drawn with `mode` and `texture` (0 for Solid).
    void triangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, FillMode mode, GLuint texture);
    /// Adds a quad a-b-c-d (corners in order round the edge).
    void quad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d, FillMode mode, GLuint texture);
    /// Adds an axis-aligned solid rectangle.
    void rect(float x, float y, float w, float h, const Color& c);
    /// Draws what was collected.
    void flush();
    /// Draw calls made since begin (tests and measurements).
    int drawCalls() const { return drawCalls_; }

private:
    std::unique_ptr<Program> program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex2D> vertices_;
    FillMode mode_ = FillMode::Solid;
    GLuint texture_ = 0;
    int width_ = 1, height_ = 1;
    int drawCalls_ = 0;
};

}  // namespace engine::glr
