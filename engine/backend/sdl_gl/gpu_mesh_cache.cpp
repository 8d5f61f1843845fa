/*
 * Turns meshes into device buffers on first request and hands back the same record while it still
 * matches. A request enters through get, which finds the entry by the mesh's address, compares it
 * with the mesh and runs upload on a mismatch. upload interleaves the vertex streams and lets
 * chunkMesh reorder a copy of the indices, so the mesh itself is not altered. upload, sweep and
 * the destructor all free buffers through release, so each needs the GL context current.
 */
#include "engine/backend/sdl_gl/gpu_mesh_cache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl_gl/scene_shaders.h"

namespace engine::glr {

// The early returns leave indices as they were. Otherwise the list is replaced and may grow, and
// the chunk offsets refer to the new list only. Indices must lie within mesh.vertices, as nothing
// here checks them.
std::vector<MeshChunk> chunkMesh(const Mesh& mesh, std::vector<std::uint32_t>& indices, float minCell) {
    std::vector<MeshChunk> chunks;
    const std::size_t triangles = indices.size() / 3;
    if (triangles < kChunkTriangles) return chunks;
    const Bounds b = mesh.bounds();
    const float extent = std::max(b.size().x, b.size().z);
    // An extent of 800 gives cells of 50 (800 / 16). An extent of 240 gives the default minimum of
    // 24, as 240 / 16 is only 15. With that minimum, an extent under 48 is not cut at all.
    const float cell = std::max(minCell, extent / 16);
    if (extent < cell * 2) return chunks;
    const Vector3 lo = b.min();
    // The extra column takes centroids on the far edge: a width of 800 with cells of 50 lets cx
    // reach 16, so across is 17. Without it such a triangle would share a number with the first
    // cell of the next row.
    const int across = static_cast<int>(std::floor(b.size().x / cell)) + 1;
    // Cell of each triangle by its centroid, then a stable sort of triangles by cell.
    std::vector<std::pair<int, std::size_t>> order(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        Vector3 c = (mesh.vertices[indices[t * 3]] + mesh.vertices[indices[t * 3 + 1]] + mesh.vertices[indices[t * 3 + 2]]) / 3.0f;
        int cx = static_cast<int>((c.x - lo.x) / cell), cz = static_cast<int>((c.z - lo.z) / cell);
        order[t] = {cz * across + cx, t};
    }
    // The loop below finds a cell by its unbroken run of equal numbers, so it depends on this
    // order.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    for (std::size_t i = 0; i < order.size();) {
        MeshChunk chunk;
        chunk.firstIndex = static_cast<GLsizei>(sorted.size());
        Vector3 mn{1e30f, 1e30f, 1e30f}, mx{-1e30f, -1e30f, -1e30f};
        const int id = order[i].first;
        // This loop moves i past the whole cell, which is why the outer loop has no step of its
        // own. A cell without triangles yields no chunk.
        for (; i < order.size() && order[i].first == id; ++i)
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = indices[order[i].second * 3 + static_cast<std::size_t>(k)];
                sorted.push_back(v);
                const Vector3& p = mesh.vertices[v];
                mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
                mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
            }
        chunk.indexCount = static_cast<GLsizei>(sorted.size()) - chunk.firstIndex;
        chunk.center = (mn + mx) * 0.5f;
        // Half the diagonal of the run's box, so the sphere also holds corners that reach beyond
        // the cell.
        chunk.radius = ((mx - mn) * 0.5f).length();
        chunks.push_back(chunk);
    }
    // The coarse runs: every vertex stands for the first vertex of its cluster, clusters a little
    // under twice the chunk's mean edge. A chunk that would keep too little of itself (a narrow
    // ribbon such as a road, which clustering would tear open) gets no coarse run.
    std::vector<std::uint32_t> coarse;
    for (MeshChunk& c : chunks) {
        double edges = 0;
        for (GLsizei i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3)
            for (int k = 0; k < 3; ++k)
                edges += distance(mesh.vertices[sorted[static_cast<std::size_t>(i + k)]],
                                  mesh.vertices[sorted[static_cast<std::size_t>(i + (k + 1) % 3)]]);
        // Three edges are summed per triangle, so indexCount is also the number of edges: a mean
        // edge of 5 gives clusters of 9.
        const float cluster = static_cast<float>(1.8 * edges / std::max<GLsizei>(c.indexCount, 1));
        const std::size_t before = coarse.size();
        // The coarse runs are appended to sorted after this loop, so the final position is worked
        // out ahead: with 9000 full indices and 300 coarse ones so far, the run starts at 9300.
        c.coarseFirst = static_cast<GLsizei>(sorted.size() + coarse.size());
        // A new map per chunk means a coarse run uses only its own chunk's vertices and fits the
        // same bounding sphere.
        std::unordered_map<long long, std::uint32_t> first;
        auto representative = [&](std::uint32_t v) {
            const Vector3& p = mesh.vertices[v];
            const long long kx = static_cast<long long>(std::floor(p.x / cluster)), ky = static_cast<long long>(std::floor(p.y / cluster)),
                            kz = static_cast<long long>(std::floor(p.z / cluster));
            const long long key = (kx * 73856093LL) ^ (ky * 19349663LL) ^ (kz * 83492791LL);
            return first.emplace(key, v).first->second;
        };
        for (GLsizei i = c.firstIndex; i < c.firstIndex + c.indexCount; i += 3) {
            std::uint32_t a = representative(sorted[static_cast<std::size_t>(i)]);
            std::uint32_t b = representative(sorted[static_cast<std::size_t>(i) + 1]);
            std::uint32_t d = representative(sorted[static_cast<std::size_t>(i) + 2]);
            if (a == b || b == d || a == d) continue;
            coarse.insert(coarse.end(), {a, b, d});
        }
        c.coarseCount = static_cast<GLsizei>(sorted.size() + coarse.size()) - c.coarseFirst;
        // A chunk of 2400 indices needs at least 300 coarse ones. Cutting coarse back to its
        // earlier size keeps the next chunk's coarseFirst right.
        if (cluster <= 0 || c.coarseCount * 8 < c.indexCount) {
            coarse.resize(before);
            c.coarseCount = 0;
        }
    }
    sorted.insert(sorted.end(), coarse.begin(), coarse.end());
    indices = std::move(sorted);
    return chunks;
}

MeshCache::~MeshCache() {
    for (auto& [mesh, g] : meshes_) release(g);
}

// Names are reset to zero, so a second call deletes nothing. The counts and flags stay, and get
// relies on them for invalid meshes.
void MeshCache::release(GpuMesh& g) {
    if (g.vbo) gl::DeleteBuffers(1, &g.vbo);
    if (g.ibo) gl::DeleteBuffers(1, &g.ibo);
    if (g.vao) gl::DeleteVertexArrays(1, &g.vao);
    g.vao = g.vbo = g.ibo = 0;
    g.chunks.clear();
}

void MeshCache::upload(GpuMesh& g, const Mesh& mesh) {
    release(g);
    const std::size_t n = mesh.vertices.size();
    std::vector<Vector3> normals = mesh.normals;
    if (normals.size() != n) {
        // Area-weighted vertex normals from the triangles.
        normals.assign(n, Vector3{});
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector3& a = mesh.vertices[mesh.indices[i]];
            const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
            const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
            // The length of the cross product is twice the triangle's area, so adding it
            // unnormalised gives the weighting.
            Vector3 fn = cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) normals[mesh.indices[i + static_cast<std::size_t>(k)]] += fn;
        }
        // A vertex with no triangle, or only degenerate ones, has a zero sum and gets straight up,
        // as it has no direction to normalise.
        for (Vector3& v : normals) v = v.sqrLength() > 0 ? v.normalized() : Vector3{0, 1, 0};
    }
    // Texture coordinates go along only when the mesh has them (the road's marking coordinates);
    // without them the attribute reads (0, 0).
    const bool uvs = mesh.uvs.size() == n;
    // Counted in floats: with texture coordinates a vertex takes 32 bytes, its normal at byte 12
    // and the coordinates at byte 24.
    const int stride = uvs ? 8 : 6;
    std::vector<float> interleaved;
    interleaved.reserve(n * static_cast<std::size_t>(stride));
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector3& q = normals[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, q.x, q.y, q.z});
        if (uvs) interleaved.insert(interleaved.end(), {mesh.uvs[i].x, mesh.uvs[i].y});
    }
    gl::GenVertexArrays(1, &g.vao);
    gl::BindVertexArray(g.vao);
    gl::GenBuffers(1, &g.vbo);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    const GLsizei bytes = stride * static_cast<GLsizei>(sizeof(float));
    gl::EnableVertexAttribArray(kAttrPosition);
    gl::VertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, bytes, nullptr);
    gl::EnableVertexAttribArray(kAttrNormal);
    gl::VertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(3 * sizeof(float)));
    if (uvs) {
        gl::EnableVertexAttribArray(kAttrUv);
        gl::VertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    std::vector<std::uint32_t> indices = mesh.indices;
    g.chunks = chunkMesh(mesh, indices);
    gl::GenBuffers(1, &g.ibo);
    // The vertex array records this binding, so it must be made while g.vao is bound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
    gl::BindVertexArray(0);
    // Counts the mesh's own indices, not the buffer's, which may also hold coarse runs. get
    // compares this number with the mesh, so the larger one would cause an upload on every call.
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    g.vertexCount = n;
    Bounds b = mesh.bounds();
    g.center = b.center;
    g.radius = b.extents.length();
}

// The pointer stays good until sweep erases the entry, as a growing unordered_map does not move
// its elements.
GpuMesh* MeshCache::get(const std::shared_ptr<Mesh>& mesh, long frame) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a freed one, or a mesh rebuilt in place, is uploaded afresh;
    // the (costly) validity check runs only then. A mesh of the resource store comes without a
    // share of ownership and lives for the whole run.
    const bool storeOwned = mesh.use_count() == 0;
    // A store mesh is matched by address and flag alone, since its weak reference is empty. A new
    // entry fails either test and so is filled.
    const bool sameMesh = storeOwned ? g.storeOwned : !g.storeOwned && g.source.lock() == mesh;
    if (!sameMesh || g.vertexCount != mesh->vertices.size() || g.indexCount != static_cast<GLsizei>(mesh->indices.size())) {
        g.source = storeOwned ? std::weak_ptr<Mesh>() : std::weak_ptr<Mesh>(mesh);
        g.storeOwned = storeOwned;
        g.invalid = !mesh->valid();
        if (g.invalid) {
            release(g);
            // Recording the counts of a rejected mesh spares later calls the validity check until
            // its size changes.
            g.vertexCount = mesh->vertices.size();
            g.indexCount = static_cast<GLsizei>(mesh->indices.size());
        } else {
            upload(g, *mesh);
        }
    }
    g.lastUsed = frame;
    return g.invalid ? nullptr : &g;
}

void MeshCache::sweep(long frame, long frames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // An empty weak reference counts as expired, so storeOwned must be tested first; store
        // meshes leave only through disuse. With lastUsed 100 and frames 60, an entry stays at
        // frame 160 and goes at 161.
        if ((!it->second.storeOwned && it->second.source.expired()) || frame - it->second.lastUsed > frames) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::glr
