// Short rays against a static triangle mesh through a few cached patches of its search tree
// (internal to engine/physics).
//
// A wheel's ray is well under a metre long, yet the walk from the root of a whole terrain's tree
// visits a hundred nodes or more for it, and the four wheels cast sixteen such rays every step,
// each against the road and the ground. Consecutive rays of a wheel fall within the same few
// metres, so the tree's leaves near a ray are gathered once into a patch, and later rays inside
// that patch test only its leaves. Each leaf goes through the same two tests the tree walk puts
// it to (its quantized box against the ray's, then the ray against its box) and its triangle
// through the same ray test, in the same order as the walk meets them: the hit, its fraction,
// normal and triangle come out bit for bit as from the walk over the whole tree.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/physics_types.h"

namespace engine {

/// The patches of one world; rays of any mesh of that world go through it.
class MeshRayCache {
public:
    /// Casts from..to (world space) against the mesh `object` whose shape is `shape` and whose
    /// triangles are `mesh`, reporting hits to `result` as Bullet's own ray test of that object
    /// does. Only for an object at the world's origin without rotation (see usable()).
    void cast(const btCollisionObject& object, btBvhTriangleMeshShape& shape, const TriangleMesh& mesh,
              const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);
    /// True when rays against `object` may go through the cache: a quantized tree, and a pose
    /// of exactly the identity, so that its own frame is the world's without any rounding.
    static bool usable(const btCollisionObject& object, btBvhTriangleMeshShape& shape);
    /// Forgets every patch (a mesh left the world: its tree may be freed and its address reused).
    void clear();
    /// Number of patches held (tests).
    std::size_t patchCount() const { return patches_.size(); }

private:
    struct Leaf {
        unsigned short qmin[3], qmax[3];  // the leaf's quantized box, as the tree holds it
        int part = 0, triangle = 0;
        btVector3 corners[3];  // the triangle as the tree walk hands it on
    };
    struct Patch {
        const btQuantizedBvh* tree = nullptr;
        unsigned short qmin[3], qmax[3];  // every leaf whose box overlaps this one is in `leaves`
        std::vector<Leaf> leaves;          // in the tree's node order
    };
    std::vector<Patch> patches_;
    std::size_t next_ = 0;  // the patch replaced next once all are in use

    Patch& patchFor(btQuantizedBvh& tree, const TriangleMesh& mesh, const unsigned short qmin[3],
                    const unsigned short qmax[3], const btVector3& lo, const btVector3& hi);
};

}  // namespace engine
