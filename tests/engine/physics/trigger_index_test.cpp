// The trigger pass looks only at volumes near the moving bodies: the grid that finds them must
// never leave out a box that overlaps the query, and a volume that came, went, moved or changed
// shape after the grid was made must count from the next step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/bounds_grid.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

bool overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
           a.max.z >= b.min.z;
}

// Boxes of all sizes around the origin, some straddling cell borders, one covering everything.
std::vector<Bounds> scatteredBoxes() {
    std::vector<Bounds> boxes;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 400; ++i) {
        Vector3 c{next() * 800 - 400, next() * 40 - 20, next() * 800 - 400};
        Vector3 h{next() * 30 + 0.1f, next() * 5 + 0.1f, next() * 30 + 0.1f};
        boxes.push_back({c - h, c + h});
    }
    boxes.push_back({{-64, 0, -64}, {-32, 1, -32}});  // exactly on cell borders
    boxes.push_back({{-5000, -100, -5000}, {5000, -90, 5000}});  // a kill volume under the world
    return boxes;
}

TEST(BoundsGrid, CandidatesHoldEveryOverlappingBoxAscendingAndOnce) {
    const std::vector<Bounds> boxes = scatteredBoxes();
    BoundsGrid grid;
    grid.build(boxes);
    std::vector<std::uint32_t> out;
    std::uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::size_t mostCandidates = 0;
    for (int q = 0; q < 300; ++q) {
        Vector3 c{next() * 900 - 450, next() * 40 - 20, next() * 900 - 450};
        Vector3 h{next() * 4 + 0.5f, 1, next() * 4 + 0.5f};
        const Bounds query{c - h, c + h};
        grid.query(query, out);
        ASSERT_TRUE(std::is_sorted(out.begin(), out.end()));
        ASSERT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            if (overlaps(boxes[i], query)) {
                ASSERT_TRUE(std::binary_search(out.begin(), out.end(), i)) << "box " << i << " left out of query " << q;
            }
        }
        mostCandidates = std::max(mostCandidates, out.size());
    }
    EXPECT_LT(mostCandidates, boxes.size() / 4);  // it does narrow the search
}

TEST(BoundsGrid, QueriesItCannotPlaceTakeEveryBox) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Bounds> boxes = scatteredBoxes();
    BoundsGrid grid;
    grid.build(boxes);
    const Bounds cases[] = {
        {{nan, 0, 0}, {1, 1, 1}},                           // a body whose pose went bad
        {{-1e9f, 0, -1e9f}, {1e9f, 1, 1e9f}},               // beyond the grid's numbering
        {{-2000, 0, -2000}, {2000, 1, 2000}},               // wider than the grid itself
    };
    std::vector<std::uint32_t> out;
    for (const Bounds& q : cases) {
        grid.query(q, out);
        EXPECT_EQ(out.size(), boxes.size());
    }
    grid.build({});
    grid.query({{0, 0, 0}, {1, 1, 1}}, out);
    EXPECT_TRUE(out.empty());
}

BodyDesc trigger(Vector3 position, std::uint64_t user) {
    BodyDesc d;
    d.type = BodyType::Trigger;
    d.pose.position = position;
    d.user = user;
    return d;
}

// One resting box among many far-away triggers, stepped once so the trigger index exists.
struct SettledWorld : ::testing::Test {
    PhysicsWorld world;
    BodyId box;
    void SetUp() override {
        world.setGravity({0, 0, 0});
        for (int i = 0; i < 50; ++i) world.addBoxBody(trigger({200.0f + 10 * i, 0, 0}, 100 + i), {BoxShape{}});
        BodyDesc d;
        d.type = BodyType::Dynamic;
        d.pose.position = {0, 0, 0};
        box = world.addBoxBody(d, {BoxShape{}});
        world.step(kStep);
        ASSERT_TRUE(world.triggerEvents().empty());
    }
    std::vector<TriggerPhase> stepPhases(BodyId volume) {
        world.step(kStep);
        std::vector<TriggerPhase> out;
        for (const TriggerEvent& e : world.triggerEvents())
            if (e.trigger == volume && e.other == box) out.push_back(e.phase);
        return out;
    }
};

using Phases = std::vector<TriggerPhase>;

TEST_F(SettledWorld, AVolumeAddedAroundTheBodyCountsAndRemovingItIsSilent) {
    BodyId v = world.addBoxBody(trigger({0, 0, 0}, 1), {BoxShape{{}, {}, {2, 2, 2}}});
    EXPECT_EQ(stepPhases(v), Phases{TriggerPhase::Enter});
    world.removeBody(v);
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
}

TEST_F(SettledWorld, AVolumeMovedOntoTheBodyAndAwayCounts) {
    BodyId v = world.addBoxBody(trigger({0, 0, 80}, 1), {BoxShape{}});
    EXPECT_TRUE(stepPhases(v).empty());
    world.setPose(v, {{0, 0, 0.5f}, {}});
    EXPECT_EQ(stepPhases(v), Phases{TriggerPhase::Enter});
    world.setPose(v, {{0, 0, 80}, {}});
    EXPECT_EQ(stepPhases(v), Phases{TriggerPhase::Exit});
}

TEST_F(SettledWorld, AVolumeGivenNewBoxesIsTestedWithThem) {
    BodyId v = world.addBoxBody(trigger({0, 0, 6}, 1), {BoxShape{{}, {}, {1, 1, 1}}});
    EXPECT_TRUE(stepPhases(v).empty());
    world.setBoxes(v, {BoxShape{{}, {}, {1, 1, 7}}});  // now reaches over the body
    EXPECT_EQ(stepPhases(v), Phases{TriggerPhase::Enter});
    world.setBoxes(v, {BoxShape{{}, {}, {1, 1, 1}}});
    EXPECT_EQ(stepPhases(v), Phases{TriggerPhase::Exit});
}

}  // namespace
}  // namespace engine
