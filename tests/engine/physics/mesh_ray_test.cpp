// Rays against static meshes go through a per-world cache of patches of the mesh's search tree.
// What could break silently: a patch missing a triangle near its edge (a ray's hit would then
// depend on which rays came before it), and a patch outliving its mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/physics/physics_world.h"
#include "support/grid_mesh.h"

namespace engine {
namespace {

// A bumpy square of ground, 2*half metres on a side, `cells` triangle pairs a side, around
// height y: every triangle leans its own way, so a wrong triangle gives another hit.
TriangleMesh bumpyGrid(float half, int cells, float y) {
    return testing_support::gridMesh(half, cells, [y](int i, int j, float, float) {
        return y + 0.3f * std::sin(1.7f * i) * std::cos(1.1f * j);
    });
}

BodyDesc staticDesc() {
    BodyDesc d;
    d.type = BodyType::Static;
    return d;
}

struct Ray {
    Vector3 from, to;
};

// Short slanting rays like a skidding wheel's, along a path that crosses many triangle edges and
// steps out of the previous rays' surroundings by about as far as a patch reaches.
std::vector<Ray> wheelRays() {
    std::vector<Ray> rays;
    for (int k = 0; k < 400; ++k) {
        // Steps of about 0.7 m, in a zig-zag over the middle of the ground.
        float x = std::fmod(0.37f * static_cast<float>(k), 24.0f), z = std::fmod(0.61f * static_cast<float>(k), 24.0f);
        Vector3 p{-12.0f + x, 1.0f, -12.0f + z};
        Vector3 slant = k % 2 ? Vector3{0.7f, -1.6f, 0.3f} : Vector3{-0.5f, -1.6f, -0.6f};
        rays.push_back({p, p + slant});
    }
    return rays;
}

bool sameHit(const std::optional<RaycastHit>& a, const std::optional<RaycastHit>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::memcmp(&a->point, &b->point, sizeof(Vector3)) == 0 &&
           std::memcmp(&a->normal, &b->normal, sizeof(Vector3)) == 0 && a->distance == b->distance &&
           a->body.value == b->body.value;
}

TEST(MeshRays, HitDoesNotDependOnTheRaysBefore) {
    // Triangles a quarter of a metre wide: many of them lie near any patch's edge.
    const auto ground = PhysicsWorld::prepareMesh(bumpyGrid(15, 120, 0.0f));
    const std::vector<Ray> rays = wheelRays();
    // In order (patches reused along the path), backwards, and every ray in a world of its own.
    PhysicsWorld forward, backward;
    forward.addStaticMesh(staticDesc(), ground);
    backward.addStaticMesh(staticDesc(), ground);
    std::vector<std::optional<RaycastHit>> a, b(rays.size());
    for (const Ray& r : rays) a.push_back(forward.raycast(r.from, r.to));
    for (std::size_t i = rays.size(); i-- > 0;) b[i] = backward.raycast(rays[i].from, rays[i].to);
    int hits = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        ASSERT_TRUE(sameHit(a[i], b[i])) << "ray " << i;
        hits += a[i].has_value();
        if (i % 50 == 0) {
            PhysicsWorld alone;
            alone.addStaticMesh(staticDesc(), ground);
            ASSERT_TRUE(sameHit(a[i], alone.raycast(rays[i].from, rays[i].to))) << "ray " << i;
        }
    }
    EXPECT_EQ(hits, static_cast<int>(rays.size()));
}

TEST(MeshRays, ARemovedMeshIsNoLongerHitAndItsSuccessorIs) {
    PhysicsWorld world;
    const Vector3 from{0.3f, 5, 0.2f}, to{0.3f, -5, 0.2f};
    BodyId low = world.addStaticMesh(staticDesc(), bumpyGrid(10, 8, 0.0f));
    ASSERT_TRUE(world.raycast(from, to));
    EXPECT_EQ(world.raycast(from, to)->body.value, low.value);
    world.removeBody(low);
    EXPECT_FALSE(world.raycast(from, to));
    BodyId high = world.addStaticMesh(staticDesc(), bumpyGrid(10, 8, 2.0f));
    auto hit = world.raycast(from, to);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body.value, high.value);
    EXPECT_GT(hit->point.y, 1.5f);
}

TEST(MeshRays, AMovedMeshIsHitWhereItNowStands) {
    PhysicsWorld world;
    const Vector3 from{0.3f, 5, 0.2f}, to{0.3f, -5, 0.2f};
    BodyId mesh = world.addStaticMesh(staticDesc(), bumpyGrid(10, 8, 0.0f));
    ASSERT_TRUE(world.raycast(from, to));
    const float before = world.raycast(from, to)->point.y;
    world.setPose(mesh, Pose{{0, 1.5f, 0}, Quaternion::euler(0, 0, 0)});
    auto hit = world.raycast(from, to);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, before + 1.5f, 1e-4f);
    world.setPose(mesh, Pose{});
    EXPECT_NEAR(world.raycast(from, to)->point.y, before, 1e-5f);
}

}  // namespace
}  // namespace engine
