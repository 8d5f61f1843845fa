// Smoothed normals of static triangle meshes. Face normals jump at every triangle seam, which a
// wheel ray feels as a bump; normals averaged at shared vertices (welded by position, weighted by
// triangle area) and interpolated across each triangle make a road ride smoothly.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

/// One unit normal per vertex: the area-weighted mean of the faces touching any vertex at the
/// same position. Degenerate triangles contribute nothing; a vertex on none gets (0, 1, 0).
std::vector<Vector3> smoothVertexNormals(const TriangleMesh& mesh);

/// The normal at `point` (in the mesh's frame) on triangle `triangle`: the vertex normals blended
/// by the point's barycentric weights. Falls back to the face normal where the blend points away
/// from it or vanishes.
Vector3 interpolateNormal(const TriangleMesh& mesh, const std::vector<Vector3>& normals, int triangle,
                          const Vector3& point);

}  // namespace engine
