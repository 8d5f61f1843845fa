#include "engine/physics/box_triangle_filter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <typeinfo>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {

namespace {

thread_local BoxTriangleFilterCounts t_counts;
std::atomic<bool> g_enabled{true};

// Slack for the rounding of Bullet's query and of this test, metres: both work in float on world
// coordinates of up to a few hundred metres, where one step of a float is about 6e-5 m.
btScalar roundingAllowance(btScalar scale) { return btScalar(2e-3) + btScalar(1e-5) * scale; }

btScalar maxAbs(const btVector3& v) { return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}); }
Vector3 ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The plain algorithm's create function in `dispatcher`'s configuration, when it is Bullet's
// convex-against-convex one (the only one the filter knows how to stand in for).
btConvexConvexAlgorithm::CreateFunc* plainCreateFunc(btCollisionDispatcher& dispatcher) {
    return dynamic_cast<btConvexConvexAlgorithm::CreateFunc*>(
        dispatcher.getCollisionConfiguration()->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE,
                                                                                TRIANGLE_SHAPE_PROXYTYPE));
}

// Bullet's own box-against-triangle algorithm, with the pre-test run first. It adds no state, so
// it fits the dispatcher's pool exactly as the plain algorithm does.
class FilteredBoxTriangle : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        if (provablyClear(w0, w1, out)) {
            ++t_counts.skipped;
            // All the plain algorithm would have done besides its query.
            out->setPersistentManifold(const_cast<btPersistentManifold*>(getManifold()));
            return;
        }
        ++t_counts.run;
        btConvexConvexAlgorithm::processCollision(w0, w1, info, out);
    }

private:
    // True when the query cannot leave a point. The distance it reports is never below the
    // distance of the box's core (half extents without margin) to the triangle less both
    // margins. The query itself reports only below both margins plus the contact breaking
    // threshold (plus the closest-point threshold of a contact-pair test); the world's own
    // result then keeps a point only within the breaking threshold, which allows a tighter reach.
    bool provablyClear(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                       const btManifoldResult* out) {
        const btPersistentManifold* manifold = getManifold();
        if (!manifold) return false;
        const btCollisionObjectWrapper* boxWrap = w0;
        const btCollisionObjectWrapper* triWrap = w1;
        if (boxWrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) std::swap(boxWrap, triWrap);
        if (boxWrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
            triWrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return false;
        const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
        const auto* tri = static_cast<const btTriangleShape*>(triWrap->getCollisionShape());
        const btTransform& boxPose = boxWrap->getWorldTransform();
        const btTransform& triPose = triWrap->getWorldTransform();
        btVector3 a = triPose * tri->m_vertices1[0];
        btVector3 b = triPose * tri->m_vertices1[1];
        btVector3 c = triPose * tri->m_vertices1[2];
        btScalar scale = std::max(maxAbs(boxPose.getOrigin()), maxAbs(a));
        btScalar margins = box->getMargin() + tri->getMargin();
        btScalar breaking = manifold->getContactBreakingThreshold();
        btScalar reach = typeid(*out) == typeid(btManifoldResult)
                             ? margins + breaking
                             : 2 * margins + breaking + std::max(out->m_closestPointDistanceThreshold, btScalar(0));
        reach += roundingAllowance(scale);
        return boxTriangleApart(ours(box->getHalfExtentsWithoutMargin()), ours(boxPose.invXform(a)),
                                ours(boxPose.invXform(b)), ours(boxPose.invXform(c)), reach);
    }
};

static_assert(sizeof(FilteredBoxTriangle) == sizeof(btConvexConvexAlgorithm),
              "the filtered algorithm must fit the dispatcher's pool like the plain one");

// Creates the filtered algorithm with the settings of the configuration's plain one. It holds
// nothing, so one serves every dispatcher for as long as the program runs.
struct FilteredCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // Installed only over a convex-against-convex function (see installBoxTriangleFilter).
        auto* dispatcher = static_cast<btCollisionDispatcher*>(ci.m_dispatcher1);
        auto* plain = static_cast<btConvexConvexAlgorithm::CreateFunc*>(
            dispatcher->getCollisionConfiguration()->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE,
                                                                                    TRIANGLE_SHAPE_PROXYTYPE));
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FilteredBoxTriangle));
        return new (memory) FilteredBoxTriangle(ci.m_manifold, ci, body0, body1, plain->m_pdSolver,
                                                plain->m_numPerturbationIterations,
                                                plain->m_minimumPointsPerturbationThreshold);
    }
};

FilteredCreateFunc g_createFunc;

}  // namespace

bool boxTriangleApart(const Vector3& half, const Vector3& a, const Vector3& b, const Vector3& c, float reach) {
    // A sum is finite only when every term is: a non-finite input is never ruled out.
    float sum = half.x + half.y + half.z + a.x + a.y + a.z + b.x + b.y + b.z + c.x + c.y + c.z + reach;
    if (!std::isfinite(sum)) return false;
    // The box's face normals: the triangle's extent along each of the box's axes.
    const float h[3] = {half.x, half.y, half.z};
    const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z}, pc[3] = {c.x, c.y, c.z};
    for (int k = 0; k < 3; ++k) {
        float lo = std::min({pa[k], pb[k], pc[k]}), hi = std::max({pa[k], pb[k], pc[k]});
        if (lo - h[k] > reach || -h[k] - hi > reach) return true;
    }
    // The triangle's edge normals within its plane: the box beside one of its edges. The axes
    // are left unnormalised, so the gap is compared in squares scaled by the axis's length.
    Vector3 normal = cross(b - a, c - a);
    const Vector3* corner[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        Vector3 axis = cross(*corner[(i + 1) % 3] - *corner[i], normal);
        float length2 = axis.sqrLength();
        if (!(length2 > 1e-24f)) continue;  // a degenerate triangle has no such axis
        float da = dot(axis, a), db = dot(axis, b), dc = dot(axis, c);
        float lo = std::min({da, db, dc}), hi = std::max({da, db, dc});
        float radius = half.x * std::abs(axis.x) + half.y * std::abs(axis.y) + half.z * std::abs(axis.z);
        float gap = std::max(lo - radius, -radius - hi);
        if (gap > 0 && gap * gap > reach * reach * length2) return true;
    }
    return false;
}

void installBoxTriangleFilter(btCollisionDispatcher& dispatcher) {
    if (!g_enabled.load(std::memory_order_relaxed) || !plainCreateFunc(dispatcher)) return;
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &g_createFunc);
}

void setBoxTriangleFilterEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }

BoxTriangleFilterCounts boxTriangleFilterCounts() { return t_counts; }

}  // namespace engine
