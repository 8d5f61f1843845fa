// The box-against-triangle pre-test skips Bullet's distance query only when the pair is provably
// too far apart for any contact. What could break silently: a skipped query that would have left
// a contact (a box resting on, sliding over or landing on a mesh would then move differently),
// and an axis test that proves a gap that is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/physics/box_triangle_filter.h"
#include "engine/physics/physics_world.h"
#include "support/grid_mesh.h"

namespace engine {
namespace {

TEST(BoxTriangleApart, ProvesOnlyRealGaps) {
    const Vector3 half{1, 0.5f, 2};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector3 a, b, c;
        float reach;
        bool apart;
    };
    const Case cases[] = {
        {"flat below, past reach", {-5, -0.7f, -5}, {5, -0.7f, -5}, {0, -0.7f, 5}, 0.1f, true},
        {"flat below, within reach", {-5, -0.55f, -5}, {5, -0.55f, -5}, {0, -0.55f, 5}, 0.1f, false},
        {"cutting through the box", {-5, 0, -5}, {5, 0, -5}, {0, 0, 5}, 0.1f, false},
        {"beside the box along x", {1.3f, -1, -1}, {1.3f, 1, -1}, {3, 0, 1}, 0.1f, true},
        // Apart along no box axis: the box's corner (1, *, 2) is 0.3 m from the triangle's
        // slanted edge x + z = 3.42, which only the edge's in-plane normal shows.
        {"beside a slanted edge", {0.92f, 0, 2.5f}, {3, 0, 0.42f}, {5, 0, 5}, 0.1f, true},
        {"beside a slanted edge, within reach", {0.92f, 0, 2.5f}, {3, 0, 0.42f}, {5, 0, 5}, 0.35f, false},
        {"edge-on wall beside the box", {1.2f, -3, -3}, {1.2f, 3, -3}, {1.2f, 0, 3}, 0.1f, true},
        {"edge-on wall through the box", {0.5f, -3, -3}, {0.5f, 3, -3}, {0.5f, 0, 3}, 0.1f, false},
        {"degenerate triangle far off", {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, 0.1f, true},
        {"degenerate triangle inside", {0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, 0.1f, false},
        {"not finite", {nan, 9, 9}, {9, 9, 9}, {9, 9, 10}, 0.1f, false},
        {"infinitely far", {std::numeric_limits<float>::infinity(), 0, 0}, {9, 0, 0}, {9, 0, 1}, 0.1f, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(boxTriangleApart(half, k.a, k.b, k.c, k.reach), k.apart) << k.what;
        // The answer cannot depend on the order of the corners.
        EXPECT_EQ(boxTriangleApart(half, k.c, k.b, k.a, k.reach), k.apart) << k.what << " (reversed)";
    }
}

// A tilted bumpy slope with a wall along one side, standing edge-on to a box sliding by it.
TriangleMesh slopeWithWall() {
    TriangleMesh m = testing_support::gridMesh(12, 12, [](int i, int j, float, float z) {
        return 0.12f * z + 0.15f * std::sin(1.3f * i) * std::cos(0.9f * j);
    });
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {{4, -3, -12}, {4, 4, -12}, {4, -3, 12}, {4, 4, 12}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    return m;
}

struct Scenario {
    const char* what;
    Vector3 start;     // body frame, metres
    Quaternion rotation;
    Vector3 velocity;  // m/s
    Vector3 spin;      // rad/s
};

struct Track {
    std::vector<RigidState> states;
    std::vector<int> contacts;
};

Track drive(const Scenario& s, bool filtered, int steps) {
    setBoxTriangleFilterEnabled(filtered);
    PhysicsWorld world;
    setBoxTriangleFilterEnabled(true);
    BodyDesc ground;
    world.addStaticMesh(ground, slopeWithWall());
    BodyDesc car;
    car.type = BodyType::Dynamic;
    car.mass = 1100;
    car.pose = {s.start, s.rotation};
    car.friction = 0.4f;
    // A car-like body: a long low box and a cabin on top.
    BodyId body = world.addBoxBody(car, {BoxShape{{0, 0, 0}, {}, {0.8f, 0.3f, 2.1f}}, BoxShape{{0, 0.5f, -0.3f}, {}, {0.7f, 0.25f, 1.0f}}});
    world.setAutoSleep(body, false);
    world.setVelocities(body, s.velocity, s.spin);
    Track t;
    for (int i = 0; i < steps; ++i) {
        world.step(0.02f);
        t.states.push_back(world.rigidState(body));
        t.contacts.push_back(world.contactCount(body));
    }
    return t;
}

bool sameBits(const RigidState& a, const RigidState& b) {
    return std::memcmp(&a.centerOfMass, &b.centerOfMass, sizeof a.centerOfMass) == 0 &&
           std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation) == 0 &&
           std::memcmp(&a.linearVelocity, &b.linearVelocity, sizeof a.linearVelocity) == 0 &&
           std::memcmp(&a.angularVelocity, &b.angularVelocity, sizeof a.angularVelocity) == 0;
}

TEST(BoxTriangleFilter, BodyOnMeshMovesBitForBitAsWithoutIt) {
    const Scenario scenarios[] = {
        {"resting", {-3, 0.45f, 0}, Quaternion::euler(0, 30, 0), {0, 0, 0}, {0, 0, 0}},
        {"sliding across the slope", {-8, 0.5f, -8}, Quaternion::euler(0, 45, 0), {6, 0, 7}, {0, 0.5f, 0}},
        {"dropping tilted", {-2, 3, 2}, Quaternion::euler(15, 70, 20), {1, -2, 0}, {1, 0, 0.5f}},
        {"sliding along the wall", {2.8f, 0.6f, -9}, Quaternion::euler(0, 5, 0), {2, 0, 9}, {0, 0, 0}},
    };
    for (const Scenario& s : scenarios) {
        BoxTriangleFilterCounts before = boxTriangleFilterCounts();
        Track with = drive(s, true, 150);
        BoxTriangleFilterCounts after = boxTriangleFilterCounts();
        Track without = drive(s, false, 150);
        EXPECT_EQ(boxTriangleFilterCounts().skipped, after.skipped) << s.what << ": a world without the filter used it";
        EXPECT_GT(after.skipped, before.skipped) << s.what << ": the filter never skipped a query";
        EXPECT_GT(after.run, before.run) << s.what << ": no query ran, so nothing was compared";
        int touching = 0;
        for (std::size_t i = 0; i < with.states.size(); ++i) {
            ASSERT_TRUE(sameBits(with.states[i], without.states[i])) << s.what << ": differs at step " << i;
            ASSERT_EQ(with.contacts[i], without.contacts[i]) << s.what << ": contacts differ at step " << i;
            touching += with.contacts[i] > 0;
        }
        EXPECT_GT(touching, 10) << s.what << ": the body hardly touched the mesh";
    }
}

}  // namespace
}  // namespace engine
