// Flat-shaded triangle meshes built face by face. Every face gets its own vertices and its face
// normal, and is wound so that the cross product of its first two edges points along the side
// the caller names as outside (the winding the track meshes use).
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content {

/// Appends faces to one mesh.
class meshBuilder {
public:
    /// Starts an empty mesh named `name`.
    explicit meshBuilder(const std::string& name);
    /// Adds the triangle a, b, c facing `outside` (a direction, need not be unit).
    void triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, const engine::Vector3& outside);
    /// Adds the flat quad a, b, c, d (in order around its edge) facing `outside`.
    void quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c, const engine::Vector3& d,
              const engine::Vector3& outside);
    /// The mesh built so far.
    std::shared_ptr<engine::Mesh> finish() { return mesh_; }

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace content
