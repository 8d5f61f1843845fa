/*
 * Works out a mesh's box and checks its lists afresh on each call, caching nothing.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // Corners become centre and half size: x from 2 to 6 gives centre 4 and extent 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Mesh::valid() const {
    if (indices.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    if (!uvs.empty() && uvs.size() != vertices.size()) return false;
    // A mesh without indices passes; without vertices, any index fails.
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
}

}  // namespace engine
