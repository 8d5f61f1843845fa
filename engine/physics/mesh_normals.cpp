/*
 * Averages face normals over vertices that share a position, then blends three of the results at a
 * point on a triangle. The array from `smoothVertexNormals` is indexed like `mesh.vertices`, so
 * `interpolateNormal` needs it together with the same mesh. A triangle number or index out of
 * range gives straight up in the lookup and is skipped in the averaging.
 */
#include "engine/physics/mesh_normals.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {

// Vertices closer than a tenth of a millimetre count as one when normals are averaged.
std::tuple<long long, long long, long long> weldKey(const Vector3& v) {
    constexpr float kGrid = 1e4f;
    return {std::llround(v.x * kGrid), std::llround(v.y * kGrid), std::llround(v.z * kGrid)};
}

}  // namespace

std::vector<Vector3> smoothVertexNormals(const TriangleMesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    std::vector<int> group(n);
    std::map<std::tuple<long long, long long, long long>, int> groups;
    for (std::size_t i = 0; i < n; ++i) {
        // The size is read before the insert, so a new position gets the next free number and a
        // known one keeps its own.
        auto [it, added] = groups.emplace(weldKey(mesh.vertices[i]), static_cast<int>(groups.size()));
        group[i] = it->second;
    }
    std::vector<Vector3> sums(groups.size());
    // Indices left over after the last full triple are ignored.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the area: the sum is area weighted by itself.
        Vector3 face = cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        sums[group[a]] += face;
        sums[group[b]] += face;
        sums[group[c]] += face;
    }
    std::vector<Vector3> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 s = sums[group[i]];
        // Faces that cancel out leave a sum near zero, which has no direction to normalise.
        normals[i] = s.sqrLength() > 1e-20f ? s.normalized() : Vector3{0, 1, 0};
    }
    return normals;
}

Vector3 interpolateNormal(const TriangleMesh& mesh, const std::vector<Vector3>& normals, int triangle,
                          const Vector3& point) {
    if (triangle < 0) return {0, 1, 0};
    std::size_t t = static_cast<std::size_t>(triangle) * 3;
    if (t + 3 > mesh.indices.size()) return {0, 1, 0};
    std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    const std::size_t n = mesh.vertices.size();
    if (ia >= n || ib >= n || ic >= n || normals.size() < n) return {0, 1, 0};
    const Vector3 &a = mesh.vertices[ia], &b = mesh.vertices[ib], &c = mesh.vertices[ic];
    Vector3 faceRaw = cross(b - a, c - a);
    Vector3 face = faceRaw.normalized();
    float area2 = faceRaw.sqrLength();
    // This is the square of twice the area, so the test also keeps the divisions below away from
    // zero.
    if (area2 < 1e-20f) return {0, 1, 0};
    // Barycentric weights from the sub-triangle areas, clamped so points on an edge stay valid.
    float wa = dot(cross(b - point, c - point), faceRaw) / area2;
    float wb = dot(cross(c - point, a - point), faceRaw) / area2;
    wa = std::clamp(wa, 0.0f, 1.0f);
    // Capping at what `wa` left keeps `wc` from going negative: weights 0.7 and 0.5 become 0.7 and
    // 0.3, leaving 0.
    wb = std::clamp(wb, 0.0f, 1.0f - wa);
    float wc = 1.0f - wa - wb;
    Vector3 blend = normals[ia] * wa + normals[ib] * wb + normals[ic] * wc;
    if (blend.sqrLength() < 1e-12f || dot(blend, face) <= 0.0f) return face;
    return blend.normalized();
}

}  // namespace engine
