/*
 * Appends triangles to a mesh the builder shares with whoever calls finish(), so faces added
 * afterwards also appear in the mesh already handed out.
 */
#include "content/cars/mesh_builder.h"

#include <cstdint>
#include <utility>

namespace content {

meshBuilder::meshBuilder(const std::string& name) : mesh_(std::make_shared<engine::Mesh>()) { mesh_->name = name; }

void meshBuilder::triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, const engine::Vector3& outside) {
    engine::Vector3 n = engine::cross(b - a, c - a);
    if (n.sqrLength() < 1e-14f) return;  // a degenerate face draws nothing
    if (engine::dot(n, outside) < 0) {
        // Swapping two corners reverses the winding, and the normal is negated to match it.
        std::swap(b, c);
        n = -n;
    }
    n = n.normalized();
    const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
    // Corners are never shared between faces, since each needs its own face's normal to look flat.
    for (const engine::Vector3& v : {a, b, c}) {
        mesh_->vertices.push_back(v);
        mesh_->normals.push_back(n);
    }
    mesh_->indices.insert(mesh_->indices.end(), {first, first + 1, first + 2});
}

void meshBuilder::quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                       const engine::Vector3& d, const engine::Vector3& outside) {
    triangle(a, b, c, outside);
    // Splits along the a-c diagonal; each half is oriented and tested for zero area separately.
    triangle(a, c, d, outside);
}

}  // namespace content
