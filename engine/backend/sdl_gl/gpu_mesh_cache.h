// Meshes on the graphics device: each mesh a renderer shows is uploaded once (positions and
// normals; normals are computed from the triangles when the mesh has none) and kept while the
// mesh lives. A mesh whose vertex or index count changes is uploaded again; one that is gone is
// freed at the next sweep.
//
// A large mesh (a whole map's ground or road) is cut into chunks on upload: its triangles are
// sorted into square cells on the ground plane, each cell one contiguous run of indices with its
// own bounding sphere, so the renderer can leave out what lies outside the view. On a software
// rasteriser the triangles never sent are the biggest saving there is. Each chunk also gets a
// coarse version for the distance: its vertices snapped together in small clusters (the
// triangles that collapse are dropped, the others keep their corner vertices).
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl_gl/gl_api.h"
#include "engine/render/mesh.h"

namespace engine::glr {

/// A run of a chunked mesh's indices lying in one cell.
struct MeshChunk {
    GLsizei firstIndex = 0;  ///< first index of the run
    GLsizei indexCount = 0;  ///< indices in the run
    GLsizei coarseFirst = 0; ///< first index of the coarse run
    GLsizei coarseCount = 0; ///< indices in the coarse run; 0: the chunk has none (drawn full)
    Vector3 center;          ///< middle of the run's vertices, own space
    float radius = 0;        ///< sphere around them, own space
};

/// Meshes with at least this many triangles are cut into chunks.
inline constexpr std::size_t kChunkTriangles = 2048;

/// The chunks of `mesh` (empty when it is small): `indices` is reordered so that each chunk is a
/// contiguous run, and the coarse runs follow all of them in the same order. Cells are at least
/// `minCell` metres wide, at most 16 along the longer side; the coarse runs cluster vertices in
/// cubes of 1.8 mean edges, and a chunk that would keep under an eighth of its triangles has none.
std::vector<MeshChunk> chunkMesh(const Mesh& mesh, std::vector<std::uint32_t>& indices, float minCell = 24);

/// One uploaded mesh.
struct GpuMesh {
    std::weak_ptr<Mesh> source;   ///< the mesh it came from
    GLuint vao = 0;               ///< vertex array with the mesh streams bound
    GLuint vbo = 0;               ///< interleaved position and normal
    GLuint ibo = 0;               ///< indices
    GLsizei indexCount = 0;       ///< indices drawn
    std::size_t vertexCount = 0;  ///< vertices uploaded (a change re-uploads)
    Vector3 center;               ///< middle of the mesh's box, own space
    float radius = 0;             ///< half the diagonal of the box, own space
    long lastUsed = 0;            ///< frame of the last use
    bool invalid = false;         ///< the mesh's indices or streams do not fit; not drawn
    std::vector<MeshChunk> chunks;  ///< cells of a large mesh; empty: drawn whole
    bool storeOwned = false;      ///< held by the resource store for the whole run (no weak reference)
};

/// The uploaded meshes; needs a current GL context.
class MeshCache {
public:
    /// An empty cache.
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    /// The upload of `mesh` (made now when missing or stale), or null for a mesh that is not valid.
    GpuMesh* get(const std::shared_ptr<Mesh>& mesh, long frame);
    /// Frees the uploads of meshes that are gone or unused for `frames` frames.
    void sweep(long frame, long frames);
    /// Number of meshes on the device.
    std::size_t size() const { return meshes_.size(); }

private:
    static void release(GpuMesh& g);
    void upload(GpuMesh& g, const Mesh& mesh);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::glr
