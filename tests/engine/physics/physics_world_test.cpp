/*
 * Checks a physics world from outside: how boxes come to rest, what mass properties follow from a
 * description, what rays report and which trigger events a step yields. Most tests describe bodies
 * with the two helpers, add them to a fresh world, advance it by a fixed step and read poses,
 * velocities or events back. The list of trigger events belongs to the latest step alone, so tests
 * spanning many steps collect it after each one. The set comparison behind enter and exit is also
 * tested by itself, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_tracker.h"
#include "support/grid_mesh.h"

namespace engine {
namespace {

// Seconds per step. Step counts below rest on it: 150 steps are 3 s of motion, so changing it
// moves where bodies stand when a test ends.
constexpr float kStep = 0.02f;

BodyDesc dynamicDesc(Vector3 position, float mass, std::string tag = "", std::uint64_t user = 0) {
    BodyDesc d;
    d.type = BodyType::Dynamic;
    d.pose.position = position;
    d.mass = mass;
    d.tag = std::move(tag);
    d.user = user;
    return d;
}

BodyDesc triggerDesc(Vector3 position, std::uint64_t user) {
    BodyDesc d;
    d.type = BodyType::Trigger;
    d.pose.position = position;
    d.user = user;
    return d;
}

TEST(PhysicsWorld, BoxFallsOntoMeshAndRests) {
    PhysicsWorld world;
    world.addStaticMesh({}, testing_support::flatGrid(20, 4));
    // BoxShape takes centre, rotation and half extents, so this is a 1 m cube and it rests with
    // its centre at y = 0.5.
    BodyId box = world.addBoxBody(dynamicDesc({0, 2, 0}, 10), {BoxShape{{}, {}, {0.5f, 0.5f, 0.5f}}});
    // The cube has 1.5 m to fall, a little over half a second; the rest of the 3 s lets it settle
    // before its speed is checked.
    for (int i = 0; i < 150; ++i) world.step(kStep);
    EXPECT_NEAR(world.pose(box).position.y, 0.5f, 0.03f);
    EXPECT_LT(world.linearVelocity(box).length(), 0.05f);
    EXPECT_GT(world.contactCount(box), 0);
}

TEST(PhysicsWorld, CentreOfMassAndInertiaFromBoxSize) {
    PhysicsWorld world;
    BodyDesc d = dynamicDesc({1, 2, 3}, 1200);
    // An offset in the body's own frame: with the body at (1, 2, 3) the world position becomes y =
    // 2 - 0.2 = 1.8 and z = 3 + 0.3 = 3.3.
    d.centerOfMass = {0, -0.2f, 0.3f};
    // Full edge lengths, unlike the half extents of BoxShape.
    d.inertiaBoxSize = {1.8f, 1.2f, 4.4f};
    BodyId car = world.addBoxBody(d, {BoxShape{{0, 0.3f, 0}, {}, {0.9f, 0.4f, 2.2f}}});
    RigidState s = world.rigidState(car);
    EXPECT_NEAR(s.centerOfMass.y, 1.8f, 1e-5f);
    EXPECT_NEAR(s.centerOfMass.z, 3.3f, 1e-5f);
    EXPECT_NEAR(1.0f / s.inverseMass, 1200.0f, 0.01f);
    // I_x = m/12 (h^2 + d^2) of the given box, not of the collision box.
    EXPECT_NEAR(1.0f / s.inverseInertia.x, 1200.0f / 12.0f * (1.44f + 19.36f), 0.5f);
    // Only the x axis tells the two boxes apart: the given height of 1.2 makes I_x 2080, the
    // collision box's 0.8 would make it 2000. Height plays no part in I_y, which is 2260 for both.
    EXPECT_NEAR(1.0f / s.inverseInertia.y, 1200.0f / 12.0f * (3.24f + 19.36f), 0.5f);
    // The pose is the body's own frame, not its centre of mass.
    EXPECT_NEAR(world.pose(car).position.y, 2.0f, 1e-5f);
    // A push through the centre of mass does not turn the body.
    world.applyImpulse(car, {0, 0, 1200}, s.centerOfMass);
    // An impulse of 1200 on a mass of 1200 gives 1 m/s, and it shows at once, without a step.
    EXPECT_NEAR(world.linearVelocity(car).z, 1.0f, 1e-5f);
    EXPECT_NEAR(world.angularVelocity(car).length(), 0.0f, 1e-6f);
}

TEST(PhysicsWorld, RaycastIgnoresTriggersAndTheSkippedBody) {
    PhysicsWorld world;
    BodyId ground = world.addStaticMesh({}, testing_support::flatGrid(10, 2));
    // Spans y = 0.5 to 1.5, right across the first ray's way to the ground.
    world.addBoxBody(triggerDesc({0, 1, 0}, 7), {BoxShape{{}, {}, {2, 0.5f, 2}}});
    BodyId box = world.addBoxBody(dynamicDesc({3, 0.5f, 0}, 5), {BoxShape{}});
    auto hit = world.raycast({0, 3, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ground);
    // Distance is in metres from the start, not a fraction of the ray: here 3, where the fraction
    // would be 0.75.
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
    auto onBox = world.raycast({3, 3, 0}, {3, -1, 0});
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox->body, box);
    EXPECT_EQ(onBox->part, 0);
    // A body of two boxes: the ray names the box it met and that box's user handle.
    BodyId pair = world.addBoxBody(dynamicDesc({-4, 0.5f, 0}, 5, "", 9),
                                   {BoxShape{{0, 0, -1}, {}, {0.4f, 0.4f, 0.4f}, 31, ""}, BoxShape{{0, 0, 1}, {}, {0.4f, 0.4f, 0.4f}, 32, ""}});
    // At z = 1 only the second box lies below, so the part is its index in the list, and its own
    // handle 32 is reported instead of the body's 9.
    auto second = world.raycast({-4, 3, 1}, {-4, -1, 1});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, pair);
    EXPECT_EQ(second->part, 1);
    EXPECT_EQ(second->user, 32u);
    // The skipped body is passed through rather than ending the ray, so the ground beneath it is
    // found.
    auto skipBox = world.raycast({3, 3, 0}, {3, -1, 0}, box);
    ASSERT_TRUE(skipBox);
    EXPECT_EQ(skipBox->body, ground);
    // The ray stops at y = 2, above both the trigger and the ground: it does not reach beyond its
    // end point.
    EXPECT_FALSE(world.raycast({0, 3, 0}, {0, 2, 0}));
}

TEST(PhysicsWorld, MeshNormalsAreSmoothAcrossSeams) {
    // Two faces folded along z = 0: a 20 degree crest. Face normals jump by 20 degrees at the
    // seam; the smoothed normal turns gradually and is vertical exactly on the crest.
    TriangleMesh m;
    float s = std::tan(10.0f * kDeg2Rad);
    m.vertices = {{-5, 0, -5}, {5, 0, -5}, {-5, 5 * s, 0}, {5, 5 * s, 0}, {-5, 0, 5}, {5, 0, 5}};
    // Vertices 2 and 3 are shared by both slopes, so the crest is one seam and not two separate
    // edges.
    m.indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
    PhysicsWorld world;
    world.addStaticMesh({}, m);
    // Lower than any sample's normal can be, so the first comparison passes.
    float previous = -1;
    for (float z : {-4.0f, -2.0f, -0.5f, 0.0f, 0.5f, 2.0f}) {
        auto hit = world.raycast({0, 5, z}, {0, -5, z});
        ASSERT_TRUE(hit) << z;
        EXPECT_GT(hit->normal.z, previous - 1e-5f) << "normal turns one way only, z = " << z;
        previous = hit->normal.z;
        if (z == 0.0f) {
            // Unsmoothed normals would also turn one way only. This is the check that fails for
            // them: either face alone gives about 0.17 in size here.
            EXPECT_NEAR(hit->normal.z, 0.0f, 1e-3f);
        }
    }
    // Far from the crest the normal is close to the face's own, whose z is -sin 10° = -0.174.
    auto face = world.raycast({0, 5, -4.9f}, {0, -5, -4.9f});
    EXPECT_LT(face->normal.z, -0.15f);
}

struct TriggerFixture : ::testing::Test {
    PhysicsWorld world;
    // Without gravity bodies move only by the velocities and poses a test gives them, so crossings
    // can be worked out by hand.
    void SetUp() override { world.setGravity({0, 0, 0}); }
    std::vector<TriggerEvent> runUntil(int steps) {
        std::vector<TriggerEvent> all;
        for (int i = 0; i < steps; ++i) {
            world.step(kStep);
            // Copied after every step, since the next step replaces the list.
            all.insert(all.end(), world.triggerEvents().begin(), world.triggerEvents().end());
        }
        return all;
    }
};

TEST_F(TriggerFixture, EnterAndExitCarryTheOtherBodysUserAndTag) {
    BodyId gate = world.addBoxBody(triggerDesc({0, 0, 10}, 11), {BoxShape{{}, {}, {5, 5, 1}}});
    BodyId car = world.addBoxBody(dynamicDesc({0, 0, 0}, 1000, "car_collider", 42), {BoxShape{{}, {}, {0.9f, 0.6f, 2.1f}}});
    world.setVelocities(car, {0, 0, 10}, {});
    // 3 s at 10 m/s carry the car 30 m. It touches the gate, which spans z = 9 to 11, at z = 6.9
    // and is clear of it at 13.1.
    auto events = runUntil(150);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].phase, TriggerPhase::Exit);
    for (const auto& e : events) {
        EXPECT_EQ(e.trigger, gate);
        EXPECT_EQ(e.other, car);
        EXPECT_EQ(e.triggerUser, 11u);
        EXPECT_EQ(e.otherUser, 42u);
        EXPECT_EQ(e.otherTag, "car_collider");
    }
}

TEST_F(TriggerFixture, EventsInOneStepComeExitsFirstThenByTriggerAndBody) {
    // Triggers added out of spatial order; two bodies move from the first pair into the second.
    BodyId farSide = world.addBoxBody(triggerDesc({0, 0, 2}, 2), {BoxShape{{}, {}, {10, 2, 0.9f}}});
    // The volumes end at z = 0.9 and begin at z = 1.1, so a small box at z = 0 or z = 2 is in
    // exactly one of them.
    BodyId nearSide = world.addBoxBody(triggerDesc({0, 0, 0}, 1), {BoxShape{{}, {}, {10, 2, 0.9f}}});
    BodyId a = world.addBoxBody(dynamicDesc({3, 0, 0}, 1, "a"), {BoxShape{{}, {}, {0.1f, 0.1f, 0.1f}}});
    BodyId b = world.addBoxBody(dynamicDesc({-3, 0, 0}, 1, "b"), {BoxShape{{}, {}, {0.1f, 0.1f, 0.1f}}});
    world.step(kStep);
    ASSERT_EQ(world.triggerEvents().size(), 2u);
    EXPECT_EQ(world.triggerEvents()[0].other, a);
    EXPECT_EQ(world.triggerEvents()[1].other, b);
    // b is moved before a, yet a's events must still come first: the order does not follow the
    // calls.
    world.setPose(b, {{-3, 0, 2}, {}});
    world.setPose(a, {{3, 0, 2}, {}});
    world.step(kStep);
    const auto& ev = world.triggerEvents();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].phase, TriggerPhase::Exit);
    EXPECT_EQ(ev[0].trigger, nearSide);
    EXPECT_EQ(ev[0].other, a);
    EXPECT_EQ(ev[1].phase, TriggerPhase::Exit);
    EXPECT_EQ(ev[1].other, b);
    EXPECT_EQ(ev[2].phase, TriggerPhase::Enter);
    // farSide was created before nearSide, but its enters still come after nearSide's exits: phase
    // outranks trigger.
    EXPECT_EQ(ev[2].trigger, farSide);
    EXPECT_EQ(ev[2].other, a);
    EXPECT_EQ(ev[3].other, b);
}

TEST_F(TriggerFixture, BodyCreatedInsideGetsEnterOnFirstStepAndRemovalIsSilent) {
    world.addBoxBody(triggerDesc({0, 0, 0}, 1), {BoxShape{{}, {}, {3, 3, 3}}});
    BodyId box = world.addBoxBody(dynamicDesc({0, 0, 0}, 1), {BoxShape{}});
    world.step(kStep);
    ASSERT_EQ(world.triggerEvents().size(), 1u);
    EXPECT_EQ(world.triggerEvents()[0].phase, TriggerPhase::Enter);
    // A lasting overlap reports nothing more; events mark changes only.
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
    // The overlap ends with the body and gives no exit, so code that pairs enters with exits
    // cannot wait for one after a removal.
    world.removeBody(box);
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
    EXPECT_FALSE(world.contains(box));
}

TEST_F(TriggerFixture, StaticBodiesAndOtherTriggersNeverCount) {
    world.addBoxBody(triggerDesc({0, 0, 0}, 1), {BoxShape{{}, {}, {3, 3, 3}}});
    world.addBoxBody(triggerDesc({1, 0, 0}, 2), {BoxShape{{}, {}, {3, 3, 3}}});
    BodyDesc wall;
    wall.pose.position = {0, 0, 0};
    // All three bodies overlap one another, so any pair wrongly counted would show up as an event.
    world.addBoxBody(wall, {BoxShape{}});
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
}

// A thin line crossed at 300 km/h: the body moves 1.67 m per step, far more than the line is deep.
struct TunnelCase {
    const char* name;
    float triggerHalfDepth;  // metres along the motion
    float bodyHalfLength;    // metres along the motion
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// raw bytes.
void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

// TriggerFixture already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Tunnelling : public TriggerFixture, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(Tunnelling, FastBodyCrossingTriggerIsSeenOnce) {
    const TunnelCase& c = GetParam();
    // The 10 cm line spans z = 20.25 to 20.35. The small box stands at z = 20.0 after 12 steps and
    // 21.67 after 13, overlapping it at neither, so only a test of the path between steps can see
    // that crossing.
    world.addBoxBody(triggerDesc({0, 0, 20.3f}, 1), {BoxShape{{}, {}, {5, 5, c.triggerHalfDepth}}});
    BodyId car = world.addBoxBody(dynamicDesc({0, 0, 0}, 1000), {BoxShape{{}, {}, {0.9f, 0.6f, c.bodyHalfLength}}});
    world.setVelocities(car, {0, 0, 300.0f / 3.6f}, {});
    auto events = runUntil(50);
    ASSERT_EQ(events.size(), 2u) << c.name;
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].phase, TriggerPhase::Exit);
}

// The case names contain spaces, which GoogleTest does not allow in test names, so the tests are
// named by index.
INSTANTIATE_TEST_SUITE_P(At300KmH, Tunnelling,
                         ::testing::Values(TunnelCase{"car through a 2 m gate", 1.0f, 2.1f},
                                           TunnelCase{"small box through a 2 m gate", 1.0f, 0.1f},
                                           TunnelCase{"small box through a 10 cm line", 0.05f, 0.1f}),
                         [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST_F(TriggerFixture, ATriggerOfSeveralBoxesIsOneVolumeAndABodysBoxesCountOneByOne) {
    // A segment that bends: three overlapping boxes in a row make one volume.
    BodyId segment = world.addBoxBody(triggerDesc({0, 0, 0}, 5), {BoxShape{{0, 0, 0}, {}, {3, 3, 2}},
                                                                   BoxShape{{0, 0, 3.5f}, Quaternion::angleAxis(10, {0, 1, 0}), {3, 3, 2}},
                                                                   BoxShape{{0.5f, 0, 7}, Quaternion::angleAxis(20, {0, 1, 0}), {3, 3, 2}}});
    // A car with a body box and a separately tagged nose box.
    BoxShape body{{0, 0, 0}, {}, {0.9f, 0.6f, 1.5f}, 0, ""};
    // Its rear, at 1.6, lies ahead of the body box's front at 1.5, so the two parts reach and
    // leave the volume at different times.
    BoxShape nose{{0, 0, 1.9f}, {}, {0.5f, 0.3f, 0.3f}, 77, "car_collider"};
    BodyId car = world.addBoxBody(dynamicDesc({0, 0, -8}, 1000, "car", 42), {body, nose});
    world.setVelocities(car, {0, 0, 4}, {});
    // 5 s at 4 m/s bring the car from z = -8 to 12, where its tail at 10.5 has passed the last,
    // turned box.
    auto events = runUntil(250);
    // Two parts, each with one enter and one exit. Counting every pair of boxes would give up to
    // 12 events.
    ASSERT_EQ(events.size(), 4u);
    // The nose leads in and leads out; nothing happens where the boxes of the segment meet.
    EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[0].otherPart, 1);
    EXPECT_EQ(events[0].otherUser, 77u);
    EXPECT_EQ(events[0].otherTag, "car_collider");
    EXPECT_EQ(events[1].phase, TriggerPhase::Enter);
    EXPECT_EQ(events[1].otherPart, 0);
    // The body box has handle 0 and so reports the body's 42, while the nose reports its own 77.
    EXPECT_EQ(events[1].otherUser, 42u);
    EXPECT_EQ(events[1].otherTag, "car");
    EXPECT_EQ(events[2].phase, TriggerPhase::Exit);
    EXPECT_EQ(events[2].otherPart, 1);
    EXPECT_EQ(events[3].phase, TriggerPhase::Exit);
    EXPECT_EQ(events[3].otherPart, 0);
    for (const auto& e : events) EXPECT_EQ(e.trigger, segment);
}

TEST_F(TriggerFixture, TeleportDoesNotSweepThroughTriggersBetween) {
    world.addBoxBody(triggerDesc({0, 0, 10}, 1), {BoxShape{{}, {}, {5, 5, 0.5f}}});
    BodyId box = world.addBoxBody(dynamicDesc({0, 0, 0}, 1), {BoxShape{}});
    world.step(kStep);
    // The gate at z = 9.5 to 10.5 lies between the two places. Setting a pose must also move the
    // start of the next sweep, or this jump would count as a crossing.
    world.setPose(box, {{0, 0, 20}, {}});
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
}

TEST(TriggerTracker, DifferenceOfSortedSets) {
    TriggerTracker t;
    std::vector<OverlapPair> exits, enters;
    // Input may be unsorted and hold duplicates: three pairs go in, two distinct ones come out as
    // enters, trigger 1 first.
    t.update({{BodyId{2}, BodyId{5}}, {BodyId{1}, BodyId{5}}, {BodyId{1}, BodyId{5}}}, exits, enters);
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0].trigger, BodyId{1});
    EXPECT_TRUE(exits.empty());
    // Pair (2, 5) stays and is not reported, (1, 5) is gone and (3, 4) is new. Both output lists
    // start afresh on each call, or enters would hold three pairs.
    t.update({{BodyId{2}, BodyId{5}}, {BodyId{3}, BodyId{4}}}, exits, enters);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].trigger, BodyId{1});
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].trigger, BodyId{3});
    // Drops the remembered pair (2, 5), so its absence from the next update is not reported as an
    // exit.
    t.forget(BodyId{5});
    t.update({{BodyId{3}, BodyId{4}}}, exits, enters);
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(enters.empty());
}

TEST(PhysicsWorld, UnknownHandleThrowsAndRemovedHandleIsGone) {
    PhysicsWorld world;
    EXPECT_THROW(world.pose(BodyId{3}), std::out_of_range);
    BodyId b = world.addBoxBody({}, {BoxShape{}});
    world.removeBody(b);
    // Removing a body twice does nothing more, though asking for the pose of a removed one throws.
    world.removeBody(b);
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_THROW(world.pose(b), std::out_of_range);
    // With a single vertex only index 0 is valid; index 1 makes the whole mesh be refused.
    EXPECT_THROW(world.addStaticMesh({}, TriangleMesh{{{0, 0, 0}}, {0, 0, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
