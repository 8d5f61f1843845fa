// Square grids of ground triangles for the physics and vehicle tests: 2*half metres on a side,
// `cells` triangle pairs a side, centred on the origin, each vertex at the height `height(x, z)`
// gives for its grid column i and row j. Triangles wind counter-clockwise seen from above, so
// their face normals point up.
#pragma once
#include <cstdint>

#include "engine/physics/physics_types.h"

namespace testing_support {

/// The grid; `height(i, j, x, z)` returns a vertex's y in metres from its column, row and place.
template <typename Height>
engine::TriangleMesh gridMesh(float half, int cells, Height height) {
    engine::TriangleMesh m;
    const float size = 2 * half / static_cast<float>(cells);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float x = -half + i * size, z = -half + j * size;
            m.vertices.push_back({x, height(i, j, x, z), z});
        }
    auto at = [cells](int i, int j) { return static_cast<std::uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            m.indices.insert(m.indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    return m;
}

/// A level grid at height y metres.
inline engine::TriangleMesh flatGrid(float half, int cells, float y = 0.0f) {
    return gridMesh(half, cells, [y](int, int, float, float) { return y; });
}

}  // namespace testing_support
