// Road markings and kerbs on small hand-made layouts: the road strips carry their marking
// coordinates (the road's own half width, metres across and along), skirts and pads none; kerbs
// lie along both edges of a tight bend, face up and stay on the road, and a straight road has none.
#include <gtest/gtest.h>

#include <cmath>

#include "content/track/road_kerbs.h"
#include "content/track/road_mesh.h"
#include "content/track/track_layout.h"
#include "engine/render/road_marks.h"

namespace {

using engine::Vector3;
using nlohmann::json;

// A 10 m road: 200 m north, a bend of about 40 m radius to the east, 200 m east.
content::trackLayout bendLayout() {
    return content::readTrackLayout(json::parse(R"({"map": "T", "roads": [{"name": "r", "width": 10, "anchors": [
        {"p": [0, 5, 0]}, {"p": [0, 5, 200]}, {"p": [40, 5, 240]}, {"p": [240, 5, 240]}]}],
        "ground": {"cell": 5, "shoulder": 6, "reach": 40}})"),
                                    {});
}

struct decoded {
    int code;
    float lateral, along;
};
decoded decode(const engine::Vector2& m) {
    const int code = static_cast<int>(std::floor(m.x / engine::kRoadMarkStep + 0.5f));
    return {code, m.x - static_cast<float>(code) * engine::kRoadMarkStep, m.y};
}

TEST(RoadMarkings, RoadStripsCarryTheirCoordinatesAndSkirtsNone) {
    const content::trackLayout layout = bendLayout();
    const content::groundField field(layout);
    const content::meshData road = content::buildRoadMesh(layout, field);
    ASSERT_EQ(road.marks.size(), road.vertices.size());
    int onRoad = 0, plain = 0;
    for (std::size_t i = 0; i < road.vertices.size(); ++i) {
        const decoded d = decode(road.marks[i]);
        if (d.code == 0) {
            ++plain;
            continue;
        }
        ++onRoad;
        ASSERT_EQ(d.code, 20) << "a 5 m half width in quarter metres";
        ASSERT_LE(std::abs(d.lateral), 5.0f + 1e-3f);
        ASSERT_GE(d.along, -1e-3f);
        ASSERT_LE(d.along, layout.roads[0].length() + 1e-3f);
    }
    EXPECT_GT(onRoad, 300);
    EXPECT_GT(plain, 300) << "the skirts";
    // Every triangle's corners share one code, so it survives interpolation.
    for (std::size_t t = 0; t + 2 < road.indices.size(); t += 3) {
        const int c = decode(road.marks[road.indices[t]]).code;
        ASSERT_EQ(decode(road.marks[road.indices[t + 1]]).code, c);
        ASSERT_EQ(decode(road.marks[road.indices[t + 2]]).code, c);
    }
}

TEST(RoadMarkings, KerbsLineBothEdgesOfATightBendOnly) {
    const content::trackLayout layout = bendLayout();
    const content::meshData kerbs = content::buildKerbMesh(layout);
    ASSERT_FALSE(kerbs.vertices.empty());
    ASSERT_EQ(kerbs.marks.size(), kerbs.vertices.size());
    ASSERT_EQ(kerbs.normals.size(), kerbs.vertices.size());
    bool inner = false, outer = false;
    for (std::size_t i = 0; i < kerbs.vertices.size(); ++i) {
        const Vector3& v = kerbs.vertices[i];
        EXPECT_EQ(decode(kerbs.marks[i]).code, engine::kKerbCode);
        EXPECT_NEAR(v.y, 5 + content::kKerbLift, 0.05f);
        // only round the bend, not along the straights
        EXPECT_GT(v.z, 150.0f);
        EXPECT_LT(v.x, 90.0f);
        const float fromCorner = std::hypot(v.x - 40, v.z - 200);  // the bend's centre lies near (40, 200)
        inner = inner || fromCorner < 40;
        outer = outer || fromCorner > 40;
    }
    EXPECT_TRUE(inner && outer);
    for (std::size_t t = 0; t + 2 < kerbs.indices.size(); t += 3) {
        const Vector3& a = kerbs.vertices[kerbs.indices[t]];
        const Vector3 n = engine::cross(kerbs.vertices[kerbs.indices[t + 1]] - a, kerbs.vertices[kerbs.indices[t + 2]] - a);
        ASSERT_GT(n.y, 0) << "faces up";
    }

    const content::trackLayout straight = content::readTrackLayout(
        json::parse(R"({"map": "T", "roads": [{"name": "r", "width": 10, "anchors": [{"p": [0, 5, 0]}, {"p": [0, 5, 300]}]}]})"), {});
    EXPECT_TRUE(content::buildKerbMesh(straight).vertices.empty());
}

}  // namespace
