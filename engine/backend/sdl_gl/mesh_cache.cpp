/*
 * Keeps one device copy per mesh, found by the mesh's address, with its indices in their original
 * order. get compares the stored entry with the mesh and calls upload on a mismatch, or release if
 * the mesh fails valid(). sweep removes entries from the table and has to be given the same frame
 * counter as get, since it works out their age from it.
 */
#include "engine/backend/sdl_gl/mesh_cache.h"

#include <vector>

#include "engine/backend/sdl_gl/scene_shaders.h"

namespace engine::glr {

MeshCache::~MeshCache() {
    for (auto& [mesh, g] : meshes_) release(g);
}

// Zeroed names make a repeated call do nothing, which matters when sweep or the destructor meets
// an entry that get has already emptied.
void MeshCache::release(GpuMesh& g) {
    if (g.vbo) gl::DeleteBuffers(1, &g.vbo);
    if (g.ibo) gl::DeleteBuffers(1, &g.ibo);
    if (g.vao) gl::DeleteVertexArrays(1, &g.vao);
    g.vao = g.vbo = g.ibo = 0;
}

// Reads vertices through the indices without checking them, so get calls valid() first.
void MeshCache::upload(GpuMesh& g, const Mesh& mesh) {
    release(g);
    const std::size_t n = mesh.vertices.size();
    std::vector<Vector3> normals = mesh.normals;
    // Supplied normals are used only when there is exactly one per vertex.
    if (normals.size() != n) {
        // Area-weighted vertex normals from the triangles.
        normals.assign(n, Vector3{});
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector3& a = mesh.vertices[mesh.indices[i]];
            const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
            const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
            Vector3 fn = cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) normals[mesh.indices[i + static_cast<std::size_t>(k)]] += fn;
        }
        for (Vector3& v : normals) v = v.sqrLength() > 0 ? v.normalized() : Vector3{0, 1, 0};
    }
    std::vector<float> interleaved;
    interleaved.reserve(n * 6);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector3& q = normals[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, q.x, q.y, q.z});
    }
    gl::GenVertexArrays(1, &g.vao);
    gl::BindVertexArray(g.vao);
    gl::GenBuffers(1, &g.vbo);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(kAttrPosition);
    gl::VertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    gl::EnableVertexAttribArray(kAttrNormal);
    gl::VertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    gl::GenBuffers(1, &g.ibo);
    // The bound vertex array stores this binding, so the array is unbound only afterwards.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                   GL_STATIC_DRAW);
    gl::BindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    g.vertexCount = n;
    Bounds b = mesh.bounds();
    g.center = b.center;
    g.radius = b.extents.length();
}

GpuMesh* MeshCache::get(const std::shared_ptr<Mesh>& mesh, long frame) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a freed one, or a mesh rebuilt in place, is uploaded afresh;
    // the (costly) validity check runs only then.
    if (g.source.lock() != mesh || g.vertexCount != mesh->vertices.size() || g.indexCount != static_cast<GLsizei>(mesh->indices.size())) {
        // The entry takes no share of ownership, so the cache does not keep a mesh alive and sweep
        // can tell when it is gone.
        g.source = mesh;
        g.invalid = !mesh->valid();
        if (g.invalid) {
            release(g);
            // With the counts stored, an invalid mesh is not checked again on the next call.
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
        // A living mesh is freed too when unused: with lastUsed 10 and frames 30 it survives frame
        // 40 and goes at 41. The next get uploads it again.
        if (it->second.source.expired() || frame - it->second.lastUsed > frames) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::glr
