#include "engine/physics/mesh_ray.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine {

namespace {

constexpr std::size_t kPatches = 16;  // four wheels on two meshes, with room for a second car
constexpr float kPatchMargin = 1.0f;  // metres a patch reaches past the ray that made it

// Hands a triangle hit on to the world's result callback, with the hit's normal turned into
// world space, as Bullet's own mesh ray test does.
struct HitBridge : btTriangleRaycastCallback {
    HitBridge(const btVector3& from, const btVector3& to, const btCollisionObject& object,
              btCollisionWorld::RayResultCallback& result)
        : btTriangleRaycastCallback(from, to, result.m_flags), object_(object), result_(result) {}
    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = triangle;
        btVector3 worldNormal = object_.getWorldTransform().getBasis() * normal;
        btCollisionWorld::LocalRayResult hit(&object_, &info, worldNormal, fraction);
        return result_.addSingleResult(hit, true);
    }
    const btCollisionObject& object_;
    btCollisionWorld::RayResultCallback& result_;
};

bool contains(const unsigned short outMin[3], const unsigned short outMax[3], const unsigned short inMin[3],
              const unsigned short inMax[3]) {
    for (int k = 0; k < 3; ++k)
        if (inMin[k] < outMin[k] || inMax[k] > outMax[k]) return false;
    return true;
}

}  // namespace

bool MeshRayCache::usable(const btCollisionObject& object, btBvhTriangleMeshShape& shape) {
    const btOptimizedBvh* tree = shape.getOptimizedBvh();
    if (!tree || !const_cast<btOptimizedBvh*>(tree)->isQuantized()) return false;
    if (!(shape.getLocalScaling() == btVector3(1, 1, 1))) return false;
    const btTransform& t = object.getWorldTransform();
    return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

void MeshRayCache::clear() {
    patches_.clear();
    next_ = 0;
}

MeshRayCache::Patch& MeshRayCache::patchFor(btQuantizedBvh& tree, const TriangleMesh& mesh,
                                            const unsigned short qmin[3], const unsigned short qmax[3],
                                            const btVector3& lo, const btVector3& hi) {
    for (Patch& p : patches_)
        if (p.tree == &tree && contains(p.qmin, p.qmax, qmin, qmax)) return p;
    Patch* slot;
    if (patches_.size() < kPatches) {
        slot = &patches_.emplace_back();
    } else {
        slot = &patches_[next_];
        next_ = (next_ + 1) % kPatches;
    }
    Patch& p = *slot;
    p.tree = &tree;
    p.leaves.clear();
    const btVector3 margin(kPatchMargin, kPatchMargin, kPatchMargin);
    tree.quantizeWithClamp(p.qmin, lo - margin, 0);
    tree.quantizeWithClamp(p.qmax, hi + margin, 1);
    // The patch box holds the ray's, which the tree quantized the same way: a leaf the ray's
    // box overlaps overlaps the patch's too.
    for (int k = 0; k < 3; ++k) {
        p.qmin[k] = std::min(p.qmin[k], qmin[k]);
        p.qmax[k] = std::max(p.qmax[k], qmax[k]);
    }
    // A walk of the tree in node order, skipping the subtrees whose box misses the patch.
    const auto& nodes = tree.getQuantizedNodeArray();
    const int count = nodes.size();
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        bool overlap = testQuantizedAabbAgainstQuantizedAabb(p.qmin, p.qmax, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
        if (node.isLeafNode()) {
            if (overlap) {
                Leaf leaf;
                std::copy(node.m_quantizedAabbMin, node.m_quantizedAabbMin + 3, leaf.qmin);
                std::copy(node.m_quantizedAabbMax, node.m_quantizedAabbMax + 3, leaf.qmax);
                leaf.part = node.getPartId();
                leaf.triangle = node.getTriangleIndex();
                for (int j = 0; j < 3; ++j) {
                    const Vector3& v = mesh.vertices[mesh.indices[3 * static_cast<std::size_t>(leaf.triangle) + j]];
                    leaf.corners[j] = btVector3(v.x, v.y, v.z);
                }
                p.leaves.push_back(leaf);
            }
            ++i;
        } else {
            i += overlap ? 1 : node.getEscapeIndex();
        }
    }
    return p;
}

void MeshRayCache::cast(const btCollisionObject& object, btBvhTriangleMeshShape& shape, const TriangleMesh& mesh,
                        const btVector3& worldFrom, const btVector3& worldTo, btCollisionWorld::RayResultCallback& result) {
    btQuantizedBvh& tree = *shape.getOptimizedBvh();
    const btTransform toLocal = object.getWorldTransform().inverse();
    const btVector3 from = toLocal * worldFrom;
    const btVector3 to = toLocal * worldTo;

    // The ray as the tree walk prepares it: its quantized bounds, and its direction for the
    // slab test against a node's box, with zero components standing for a very large inverse.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    unsigned short qmin[3], qmax[3];
    tree.quantizeWithClamp(qmin, lo, 0);
    tree.quantizeWithClamp(qmax, hi, 1);
    btVector3 direction = to - from;
    direction.safeNormalize();
    const btScalar lambdaMax = direction.dot(to - from);
    for (int k = 0; k < 3; ++k) direction[k] = direction[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[k];
    const unsigned int sign[3] = {direction[0] < 0, direction[1] < 0, direction[2] < 0};

    const Patch& patch = patchFor(tree, mesh, qmin, qmax, lo, hi);
    HitBridge bridge(from, to, object, result);
    bridge.m_hitFraction = result.m_closestHitFraction;
    for (const Leaf& leaf : patch.leaves) {
        if (!testQuantizedAabbAgainstQuantizedAabb(qmin, qmax, leaf.qmin, leaf.qmax)) continue;
        btVector3 bounds[2] = {tree.unQuantize(leaf.qmin), tree.unQuantize(leaf.qmax)};
        btScalar param = 1;
        if (!btRayAabb2(from, direction, sign, bounds, param, 0, lambdaMax)) continue;
        btVector3 corners[3] = {leaf.corners[0], leaf.corners[1], leaf.corners[2]};
        bridge.processTriangle(corners, leaf.part, leaf.triangle);
    }
}

}  // namespace engine
