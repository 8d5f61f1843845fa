// The builder on small hand-made layouts, where the right answer is known: the curve honours
// spawn poses and pins, triggers overlap at boundaries, courses follow only allowed segments and
// never turn back, surfaces face up, and faulty anchor files are refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/track/course_paths.h"
#include "content/track/road_mesh.h"
#include "content/track/track_builder.h"
#include "content/track/track_layout.h"
#include "track_probe.h"

namespace {

using content::spawnPose;
using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

spawnPose pose(const std::string& name, Vector3 at, float yaw, std::vector<int> allowed = {}, float pitch = 0) {
    return {name, at, Quaternion::euler(pitch, yaw, 0), std::move(allowed)};
}

// A straight road north along x = 0 from z = 0 to z = 400 at height 10, three segments, a config
// at its south end facing north and its twin near the north end facing south.
json straightRoad() {
    return json::parse(R"({
      "map": "TEST", "spawnClearance": 0.3, "segmentMargin": 2,
      "roads": [{"name": "main", "width": 12, "anchors": [
        {"p": [0, 10, 0]},
        {"spawn": "config_1", "seg": [[0, -10]]},
        {"p": [0, 10, 150], "seg": [[1, 0]]},
        {"p": [0, 10, 250], "seg": [[2, 0]]},
        {"spawn": "config_1_rev", "reverse": true, "seg": [[-1, 8]]},
        {"p": [0, 10, 400]}]}],
      "ground": {"cell": 5, "shoulder": 6, "reach": 40}
    })");
}

std::vector<spawnPose> straightSpawns() {
    return {pose("freeRide", {0, 10.3f, 20}, 0), pose("config_1", {0, 10.3f, 20}, 0, {0, 1, 2}),
            pose("config_1_rev", {0, 10.3f, 350}, 180, {0, 1, 2})};
}

TEST(TrackLayout, CurvePassesAnchorsAndFollowsSpawnPoses) {
    // a pitched spawn on a bend: the road passes under it with its heading and slope
    json doc = json::parse(R"({"map": "T", "roads": [{"name": "r", "anchors": [
        {"p": [0, 0, 0]}, {"spawn": "a"}, {"p": [100, 20, 100], "level": true}, {"p": [200, 20, 100]}]}]})");
    spawnPose a = pose("a", {20, 5.3f, 60}, 30, {}, -8);  // nose up: climbing
    content::trackLayout l = content::readTrackLayout(doc, {a});
    const auto& road = l.roads[0];
    ASSERT_EQ(road.anchorSamples.size(), 4u);
    const auto& at = road.samples[road.anchorSamples[1]];
    EXPECT_NEAR(content::horizontalDistance(at.position, a.position), 0, 1e-4f);
    EXPECT_NEAR(at.position.y, 5.0f, 1e-4f);
    Vector3 f = a.rotation * Vector3{0, 0, 1};
    EXPECT_GT(engine::dot(at.tangent, f), 0.9999f);
    EXPECT_GT(at.tangent.y, 0.13f);  // 8 degrees up
    EXPECT_NEAR(road.samples[road.anchorSamples[2]].tangent.y, 0, 1e-6f);  // level anchor
    for (std::size_t i = 1; i < road.samples.size(); ++i)
        ASSERT_LE(engine::distance(road.samples[i - 1].position, road.samples[i].position), 2.2f);
}

TEST(TrackLayout, PinsCutTheRoadIntoNumberedStretches) {
    content::trackLayout l = content::readTrackLayout(straightRoad(), straightSpawns());
    const auto& s = l.roads[0].segments;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].index, 0);
    EXPECT_NEAR(s[0].from, 10.0f, 0.01f);
    EXPECT_NEAR(s[1].from, 150.0f, 0.01f);
    EXPECT_NEAR(s[2].to, 358.0f, 0.01f);  // the -1 pin ends the numbering 8 m past the twin
    EXPECT_EQ(l.roads[0].segmentAt(200), 1);
    EXPECT_EQ(l.roads[0].segmentAt(380), -1);
    EXPECT_EQ(l.roads[0].segmentAt(5), -1);
}

TEST(TrackLayout, FaultyFilesAreRefusedWithTheReason) {
    struct faulty { const char* why; const char* doc; };
    const faulty cases[] = {
        {"no spawn pose", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0]}, {"spawn": "nobody"}]}]})"},
        {"numbered twice", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0], "seg": [[3, 0]]}, {"p": [0,0,50], "seg": [[3, 0]]}, {"p": [0,0,99]}]}]})"},
        {"not at a road end", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0], "id": "j"}, {"p": [0,0,50]}]},
                                 {"anchors": [{"p": [9,0,0]}, {"at": "j"}, {"p": [9,0,50]}]}]})"},
        {"unknown anchor id", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0]}, {"at": "nowhere"}]}]})"},
        {"lies off road", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0]}, {"p": [0,0,50], "seg": [[0, 20]]}]}]})"},
        {"needs two anchors", R"({"map": "T", "roads": [{"anchors": [{"p": [0,0,0]}]}]})"},
    };
    for (const auto& c : cases) {
        try {
            content::readTrackLayout(json::parse(c.doc), {});
            ADD_FAILURE() << "accepted: " << c.why;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

TEST(TrackBuilder, SegmentTriggersOverlapAtTheirBoundariesOnly) {
    content::trackData t = content::buildTrack(straightRoad(), straightSpawns());
    ASSERT_EQ(t.segments.size(), 3u);
    EXPECT_EQ(t.segments[1].name, "segment_1");
    auto in = [&](float z) {
        std::vector<int> out;
        for (const auto& s : t.segments)
            if (s.contains({0, 11, z})) out.push_back(s.index);
        return out;
    };
    EXPECT_EQ(in(150.0f), (std::vector<int>{0, 1}));  // both at the boundary
    EXPECT_EQ(in(148.0f), (std::vector<int>{0}));
    EXPECT_EQ(in(152.0f), (std::vector<int>{1}));
    EXPECT_EQ(in(200.0f), (std::vector<int>{1}));
    EXPECT_TRUE(in(365.0f).empty());
    // a trigger reaches the road edge and a little beyond, not the verge
    EXPECT_TRUE(t.segments[1].contains({7.5f, 11, 200}));
    EXPECT_FALSE(t.segments[1].contains({9.5f, 11, 200}));
}

TEST(TrackBuilder, CourseRunsFromJustAheadOfTheSpawnToJustShortOfTheTwin) {
    content::trackData t = content::buildTrack(straightRoad(), straightSpawns());
    ASSERT_EQ(t.courses.size(), 2u);
    const auto& fwd = t.courses[0];
    const auto& back = t.courses[1];
    EXPECT_EQ(fwd.config, "config_1");
    EXPECT_EQ(fwd.segmentOrder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(back.segmentOrder, (std::vector<int>{2, 1, 0}));
    EXPECT_NEAR(fwd.startLine.centre.z, 30.0f, 0.2f);
    EXPECT_NEAR(fwd.finishLine.centre.z, 347.0f, 0.2f);
    EXPECT_NEAR(back.startLine.centre.z, 340.0f, 0.2f);
    EXPECT_NEAR(back.finishLine.centre.z, 23.0f, 0.2f);
    EXPECT_NEAR(fwd.timedLength(), 317.0f, 0.5f);
    // the line boxes span the road, stand on it and face along it
    EXPECT_GE(fwd.startLine.halfExtents.x, 6.0f);
    EXPECT_TRUE(fwd.startLine.contains({5, 10.5f, 30}));
    EXPECT_FALSE(fwd.startLine.contains({0, 10.5f, 32}));
    // the path runs on past the twin so a driver does not stop short of the line
    EXPECT_GT(fwd.path.back().z, 360.0f);
}

TEST(TrackBuilder, SurfacesFaceUpAndGroundLiesUnderTheVerge) {
    content::trackData t = content::buildTrack(straightRoad(), straightSpawns());
    for (const auto* m : {&t.road, &t.ground}) {
        ASSERT_FALSE(m->indices.empty());
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const Vector3& a = m->vertices[m->indices[i]];
            const Vector3& b = m->vertices[m->indices[i + 1]];
            const Vector3& c = m->vertices[m->indices[i + 2]];
            ASSERT_GT(engine::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces down";
        }
        // level, but for the gentle skirts along the road's edges (steepest across the wedge at a
        // corner, where the drop comes over the diagonal's half)
        const float steepest = content::kSkirtDrop / (content::kSkirtWidth * std::sqrt(0.5f));
        const float skirt = 1.0f / std::sqrt(1.0f + steepest * steepest);
        for (const auto& n : m->normals) ASSERT_GT(n.y, (m == &t.road ? skirt : 1.0f) - 1e-3f);
    }
    tracktest::meshProbe ground(t.ground);
    float y;
    ASSERT_TRUE(ground.hitBelow(9, 100, 20, y));  // on the verge
    EXPECT_NEAR(y, 10.0f - content::groundField::kVergeDrop, 0.01f);
    // beyond the road's reach (and the wall) the ground runs on, at the height of the only road there is
    ASSERT_TRUE(ground.hitBelow(60, 100, 20, y));
    EXPECT_NEAR(y, 10.0f - content::groundField::kVergeDrop, 0.01f);
    EXPECT_LT(t.killVolume.centre.y + t.killVolume.halfExtents.y, 10.0f - 30);
    for (const auto& z : t.offTrackZones) EXPECT_GT(std::abs(z.centre.x), 9.0f);
    EXPECT_FALSE(t.offTrackZones.empty());
}

TEST(TrackBuilder, EveryEdgeSlopesDownToTheGroundAndWallsCloseTheWorld) {
    content::trackData t = content::buildTrack(straightRoad(), straightSpawns());
    tracktest::meshProbe road(t.road), ground(t.ground);
    const float slope = content::kSkirtDrop / content::kSkirtWidth, verge = 10.0f - content::groundField::kVergeDrop;
    // the top surface across a side edge (x = 6), out past the free north end (z = 400) and on the
    // wedge at the corner between them, which falls with the distance out of both
    struct probe { float x, z, out; };
    for (const probe& p : {probe{6.5f, 100, 0.5f}, probe{8, 100, 2}, probe{-8, 100, 2}, probe{0, 402, 2}, probe{7, 401, 2}}) {
        float y, g;
        ASSERT_TRUE(road.hitBelow(p.x, p.z, 20, y)) << p.x << ", " << p.z;
        ASSERT_TRUE(ground.hitBelow(p.x, p.z, 20, g));
        EXPECT_NEAR(std::max(y, g), std::max(10.0f - slope * p.out, verge), 0.02f) << p.x << ", " << p.z;
    }
    // where the skirt ends it lies under the verge
    float y, g;
    ASSERT_TRUE(road.hitBelow(6 + content::kSkirtWidth - 0.1f, 100, 20, y));
    ASSERT_TRUE(ground.hitBelow(6 + content::kSkirtWidth - 0.1f, 100, 20, g));
    EXPECT_LT(y, g);
    // walls on all four sides, standing in the ground and rising well above it
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (const auto& w : t.boundary) {
        EXPECT_LT(w.centre.y - w.halfExtents.y, verge - 1);
        EXPECT_GT(w.centre.y + w.halfExtents.y, verge + 10);
        lo[0] = std::min(lo[0], w.centre.x); hi[0] = std::max(hi[0], w.centre.x);
        lo[1] = std::min(lo[1], w.centre.z); hi[1] = std::max(hi[1], w.centre.z);
    }
    ASSERT_GE(t.boundary.size(), 4u);
    EXPECT_LT(lo[0], -40.0f);   // reach 40 m round the road from x = 0 and z = 0 to 400
    EXPECT_GT(hi[0], 40.0f);
    EXPECT_LT(lo[1], -40.0f);
    EXPECT_GT(hi[1], 440.0f);
    // and the ground reaches past them
    content::groundField field(content::readTrackLayout(straightRoad(), straightSpawns()));
    const float* e = field.groundExtent();
    EXPECT_TRUE(ground.hitBelow(e[0] + 1, 200, 20, g));
    EXPECT_TRUE(ground.hitBelow(0, e[3] - 1, 20, g));
}

// A road west to east with a branch leaving north at x = 200 and a spur going on east: a config
// allowed on the main road and the branch must turn at the junction.
json forkedRoads() {
    return json::parse(R"({
      "map": "FORK",
      "roads": [
        {"name": "main", "width": 12, "anchors": [
          {"p": [0, 0, 0]}, {"spawn": "config_1", "seg": [[0, -10]]},
          {"p": [170, 0, 0], "seg": [[1, 15]]}, {"p": [200, 0, 0], "id": "J", "level": true, "seg": [[2, 15]]},
          {"p": [400, 0, 0]}]},
        {"name": "branch", "width": 12, "anchors": [
          {"at": "J", "seg": [[3, 9]]}, {"p": [200, 0, 20], "level": true}, {"p": [200, 0, 150]},
          {"spawn": "config_1_rev", "reverse": true, "seg": [[-1, 8]]}, {"p": [200, 0, 300]}]}
      ]
    })");
}

TEST(TrackBuilder, CourseTurnsIntoTheAllowedBranchAtAJunction) {
    std::vector<spawnPose> spawns{pose("config_1", {20, 0.3f, 0}, 90, {0, 1, 3}),
                                  pose("config_1_rev", {200, 0.3f, 250}, 180, {0, 1, 3})};
    content::trackData t = content::buildTrack(forkedRoads(), spawns);
    ASSERT_EQ(t.courses.size(), 2u);
    EXPECT_EQ(t.courses[0].segmentOrder, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(t.courses[1].segmentOrder, (std::vector<int>{3, 1, 0}));
    // the turn is rounded: no point of the line comes nearer than 3 m to the junction's corner
    for (const auto& p : t.courses[0].path) EXPECT_GT(engine::distance(p, {200, 0, 0}), 2.0f);
    // with segment 2 allowed instead of the branch, the twin cannot be reached
    std::vector<spawnPose> wrong{pose("config_1", {20, 0.3f, 0}, 90, {0, 1, 2}),
                                 pose("config_1_rev", {200, 0.3f, 250}, 180, {0, 1, 2})};
    EXPECT_THROW(content::buildTrack(forkedRoads(), wrong), std::runtime_error);
}

TEST(TrackBuilder, CourseNeverTurnsBack) {
    // facing away from its twin, with a dead end behind, a config has no course
    std::vector<spawnPose> spawns = straightSpawns();
    spawns.push_back(pose("config_2", {0, 10.3f, 100}, 180, {0, 1, 2}));
    spawns.push_back(pose("config_2_rev", {0, 10.3f, 300}, 180, {0, 1, 2}));
    EXPECT_THROW(content::buildTrack(straightRoad(), spawns), std::runtime_error);
    spawns[3].rotation = Quaternion::euler(0, 0, 0);
    EXPECT_EQ(content::buildTrack(straightRoad(), spawns).courses.size(), 4u);
}

TEST(TrackBuilder, PadsArePavedAroundTheirSpawn) {
    json doc = json::parse(R"({"map": "PAD", "pads": [{"around": "freeRide", "shift": [0, 40], "size": [100, 120], "yaw": 30}],
                               "scenery": [{"kind": "cone", "count": 10, "seed": 2}]})");
    content::trackData t = content::buildTrack(doc, {pose("freeRide", {5, 2, 5}, 0)});
    tracktest::meshProbe road(t.road);
    float y;
    ASSERT_TRUE(road.hitBelow(5, 5, 3, y));
    EXPECT_NEAR(y, 1.7f, 1e-3f);
    EXPECT_TRUE(t.segments.empty());
    EXPECT_TRUE(t.courses.empty());
    EXPECT_EQ(t.scenery.size(), 10u);
    for (const auto& c : t.scenery) {
        ASSERT_TRUE(road.hitBelow(c.position.x, c.position.z, 3, y));
        EXPECT_NEAR(c.position.y, 1.7f, 1e-3f);
    }
}

TEST(TrackBuilder, TrackFilesAreNamedAfterTheirMap) {
    std::string p = content::trackFilePath("RAVIK CITY");
    EXPECT_EQ(p.substr(p.size() - std::string("/tracks/ravik_city.json").size()), "/tracks/ravik_city.json");
    EXPECT_THROW(content::spawnPosesOf("NOWHERE"), std::out_of_range);
    auto fuji = content::spawnPosesOf("FUJI MOUNT");
    ASSERT_EQ(fuji.size(), 21u);
    EXPECT_EQ(fuji[20].config, "config_10_rev");
    EXPECT_EQ(fuji[20].allowedSegments.size(), 73u);
}

}  // namespace
