// Prepared meshes are shared between worlds: one entry per mesh object and scale, the same
// collision answers as a mesh added directly, and nothing kept once the mesh is gone.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/physics/collision_mesh_cache.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// A ridge of two slopes meeting along z = 0, so the smoothed normal varies across it.
std::shared_ptr<TriangleMesh> ridge() {
    auto m = std::make_shared<TriangleMesh>();
    m->vertices = {{-4, 0, -4}, {-4, 0, 4}, {0, 1, -4}, {0, 1, 4}, {4, 0, -4}, {4, 0, 4}};
    m->indices = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
    return m;
}

TEST(MeshCache, OneEntryPerMeshAndScale) {
    const std::size_t before = preparedMeshCount();
    {
        auto a = ridge();
        auto b = ridge();  // equal triangles, another object
        struct Case {
            std::shared_ptr<TriangleMesh> mesh;
            Vector3 scale;
            bool sharesFirst;
        } cases[] = {
            {a, {1, 1, 1}, true},
            {a, {1, 2, 1}, false},
            {b, {1, 1, 1}, false},
        };
        auto first = preparedMeshFor(a, {1, 1, 1});
        for (const Case& c : cases) EXPECT_EQ(preparedMeshFor(c.mesh, c.scale) == first, c.sharesFirst);
        EXPECT_EQ(preparedMeshCount(), before + 3);
    }
    EXPECT_EQ(preparedMeshCount(), before);  // gone with their meshes
}

TEST(MeshCache, ScaledSharedMeshAnswersRaysLikeAMeshScaledByHand) {
    auto mesh = ridge();
    const Vector3 scale{2, 3, 2};
    TriangleMesh byHand = *mesh;
    for (Vector3& v : byHand.vertices) v = {v.x * scale.x, v.y * scale.y, v.z * scale.z};
    PhysicsWorld shared, direct;
    shared.addStaticMesh({}, preparedMeshFor(mesh, scale));
    PhysicsWorld second;  // a second world on the same prepared data
    second.addStaticMesh({}, preparedMeshFor(mesh, scale));
    direct.addStaticMesh({}, byHand);
    for (float x : {-5.0f, -1.3f, 0.0f, 0.7f, 6.0f}) {
        auto want = direct.raycast({x, 10, 1}, {x, -10, 1});
        ASSERT_TRUE(want);
        for (PhysicsWorld* w : {&shared, &second}) {
            auto got = w->raycast({x, 10, 1}, {x, -10, 1});
            ASSERT_TRUE(got);
            EXPECT_EQ(got->point, want->point);
            EXPECT_EQ(got->normal, want->normal);
            EXPECT_EQ(got->distance, want->distance);
        }
    }
}

TEST(MeshCache, BadMeshesThrowAndLeaveNoEntry) {
    const std::size_t before = preparedMeshCount();
    auto empty = std::make_shared<TriangleMesh>();
    auto badIndex = ridge();
    badIndex->indices[4] = 99;
    EXPECT_THROW(preparedMeshFor(empty, {1, 1, 1}), std::invalid_argument);
    EXPECT_THROW(preparedMeshFor(badIndex, {1, 1, 1}), std::invalid_argument);
    EXPECT_THROW(preparedMeshFor(nullptr, {1, 1, 1}), std::invalid_argument);
    EXPECT_EQ(preparedMeshCount(), before);
}

}  // namespace
}  // namespace engine
