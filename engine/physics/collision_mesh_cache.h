// Prepared static meshes shared across worlds. Building a terrain's collision data (search tree
// and seam information of tens of thousands of triangles) takes far longer than a whole minute of
// driving on it, and every visit of a location would otherwise build it again. The entries are
// keyed by the mesh object and the scale applied to it; a mesh is never changed once a collider
// holds it, so an entry stays valid for as long as its mesh lives and is dropped after that.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/physics/physics_world.h"

namespace engine {

/// The collision data of `mesh` with every vertex scaled by `scale`, built on the first request
/// and shared by later ones while `mesh` lives. Throws as PhysicsWorld::prepareMesh does.
std::shared_ptr<const PreparedMesh> preparedMeshFor(const std::shared_ptr<const TriangleMesh>& mesh, const Vector3& scale);

/// Number of entries held (tests).
std::size_t preparedMeshCount();

}  // namespace engine
