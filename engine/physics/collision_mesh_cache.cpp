/*
 * Looks prepared meshes up in one global list, purged of dead meshes on each call, and builds a
 * missing one under the same lock, so threads asking for the same mesh and scale prepare it once
 * while other callers wait.
 */
#include "engine/physics/collision_mesh_cache.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

struct Entry {
    // Weak, so the cache does not keep a mesh alive; `prepared` is shared and outlives its entry
    // for callers still holding it.
    std::weak_ptr<const TriangleMesh> mesh;
    const TriangleMesh* address = nullptr;
    Vector3 scale;
    std::shared_ptr<const PreparedMesh> prepared;
};

std::mutex g_lock;
std::vector<Entry> g_entries;

bool sameScale(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

std::shared_ptr<const PreparedMesh> preparedMeshFor(const std::shared_ptr<const TriangleMesh>& mesh, const Vector3& scale) {
    if (!mesh) throw std::invalid_argument("no mesh");
    std::lock_guard<std::mutex> guard(g_lock);
    // A freed mesh's address may come back for a new one: expired entries go first.
    std::erase_if(g_entries, [](const Entry& e) { return e.mesh.expired(); });
    for (const Entry& e : g_entries)
        if (e.address == mesh.get() && sameScale(e.scale, scale)) return e.prepared;
    TriangleMesh scaled = *mesh;
    for (Vector3& v : scaled.vertices) v = {v.x * scale.x, v.y * scale.y, v.z * scale.z};
    std::shared_ptr<const PreparedMesh> prepared = PhysicsWorld::prepareMesh(scaled);
    // Added only after preparation succeeded, so a throw leaves no entry behind.
    g_entries.push_back({mesh, mesh.get(), scale, prepared});
    return prepared;
}

std::size_t preparedMeshCount() {
    std::lock_guard<std::mutex> guard(g_lock);
    std::erase_if(g_entries, [](const Entry& e) { return e.mesh.expired(); });
    return g_entries.size();
}

}  // namespace engine
