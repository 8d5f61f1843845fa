// Triangle meshes for drawing and the component that puts one on an object. A mesh is a data
// asset, so the resource store can hold shared ones (wheel models); meshes built by code (roads)
// are held by shared pointer wherever they are used.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/math.h"

namespace engine {

/// An axis-aligned box: centre and half sizes, metres.
struct Bounds {
    Vector3 center;   ///< middle of the box
    Vector3 extents;  ///< half the size along each axis
    bool operator==(const Bounds&) const = default;
    /// Full size along each axis.
    Vector3 size() const { return extents * 2.0f; }
    /// Lowest corner.
    Vector3 min() const { return center - extents; }
    /// Highest corner.
    Vector3 max() const { return center + extents; }
};

/// A triangle mesh in its own space, metres.
struct Mesh : DataAsset {
    std::vector<Vector3> vertices;       ///< positions
    std::vector<Vector3> normals;        ///< unit normals, one per vertex (or none)
    std::vector<Vector2> uvs;            ///< texture coordinates, one per vertex (or none)
    std::vector<std::uint32_t> indices;  ///< three vertex indices per triangle
    /// Number of triangles.
    std::size_t triangleCount() const { return indices.size() / 3; }
    /// The box around every vertex (empty at the origin for a mesh without vertices).
    Bounds bounds() const;
    /// True when the indices form whole triangles of existing vertices and the normal and uv
    /// lists are empty or match the vertices.
    bool valid() const;
};

/// Gives its object a mesh to draw (with the mesh renderer next to it).
class MeshFilter : public Component {
public:
    /// The mesh drawn, or null; a mesh built by code is kept alive by this and whoever else holds it.
    std::shared_ptr<Mesh> mesh;
    /// Draws a mesh owned by the resource store (which keeps it for the whole run) without taking
    /// a share of it; null for none.
    void setStoreMesh(Mesh* storeOwned) { mesh = std::shared_ptr<Mesh>(std::shared_ptr<Mesh>(), storeOwned); }
};

}  // namespace engine
