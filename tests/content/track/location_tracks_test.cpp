// The five locations as built from their anchor files and the location catalogue: every spawn
// stands on the road facing along it, every timed config drives a connected chain of its allowed
// segments between its start and finish lines, its twin drives the same chain backwards, and the
// roads are long and steep enough, but no more, for the place times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/track/course_paths.h"
#include "content/track/track_builder.h"
#include "content/track/track_layout.h"
#include "content/track/track_volumes.h"
#include "game/common/comma_list.h"
#include "game/state/locations.h"
#include "track_probe.h"

namespace {

using content::configCourse;
using content::spawnPose;
using content::trackData;
using engine::Vector3;

struct builtMap {
    trackData data;
    content::trackLayout layout;
    std::vector<spawnPose> spawns;
};

const builtMap& built(const std::string& map) {
    static std::map<std::string, builtMap> cache;
    auto it = cache.find(map);
    if (it != cache.end()) return it->second;
    builtMap b;
    b.spawns = content::spawnPosesOf(map);
    b.data = content::loadTrack(map);
    std::ifstream in(content::trackFilePath(map));
    b.layout = content::readTrackLayout(nlohmann::json::parse(in), b.spawns);
    return cache.emplace(map, std::move(b)).first->second;
}

const game::configRow& rowOf(const std::string& map, const std::string& config) {
    for (const auto& m : game::locationCatalogue())
        if (m.name == map)
            for (const auto& c : m.configs)
                if (c.name == config) return c;
    throw std::out_of_range(config);
}

const configCourse& courseOf(const trackData& t, const std::string& config) {
    for (const auto& c : t.courses)
        if (c.config == config) return c;
    throw std::out_of_range("no course for " + config);
}

std::string twinOf(const std::string& name) {
    return name.size() > 4 && name.substr(name.size() - 4) == "_rev" ? name.substr(0, name.size() - 4) : name + "_rev";
}

Vector3 forwardOf(const spawnPose& s) { return s.rotation * Vector3{0, 0, 1}; }

// segments whose trigger holds `p`
std::set<int> segmentsAt(const trackData& t, const Vector3& p) {
    std::set<int> in;
    for (const auto& s : t.segments)
        if (s.contains(p)) in.insert(s.index);
    return in;
}

class LocationTrack : public ::testing::TestWithParam<const char*> {};
class NetworkTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(LocationTrack, EverySpawnStandsOnTheRoad) {
    const builtMap& b = built(GetParam());
    tracktest::meshProbe road(b.data.road), ground(b.data.ground);
    for (const auto& s : b.spawns) {
        SCOPED_TRACE(s.config);
        float y;
        ASSERT_TRUE(road.hitBelow(s.position.x, s.position.z, s.position.y + 0.05f, y));
        EXPECT_GE(y, s.position.y - 0.5f);
        // the car's length is on the road too, and the ground stays beneath it
        Vector3 f = forwardOf(s);
        for (float along : {-2.3f, 2.3f}) {
            Vector3 p = s.position + f * along;
            ASSERT_TRUE(road.hitBelow(p.x, p.z, p.y + 0.5f, y));
            EXPECT_NEAR(y, p.y - b.layout.clearance, 0.25f);
            float g;
            if (ground.hitBelow(p.x, p.z, p.y + 0.5f, g)) { EXPECT_LT(g, y); }
        }
    }
}

TEST_P(NetworkTrack, EverySpawnFacesAlongItsRoad) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        SCOPED_TRACE(s.config);
        content::networkPlace at = content::locateSpawn(b.layout, s);
        ASSERT_GE(at.road, 0);
        Vector3 t = b.layout.roads[static_cast<std::size_t>(at.road)].samples[at.sample].tangent * static_cast<float>(at.direction);
        float angle = std::acos(std::clamp(engine::dot(t, forwardOf(s).normalized()), -1.0f, 1.0f)) * engine::kRad2Deg;
        EXPECT_LT(angle, 15.0f);
    }
}

TEST_P(NetworkTrack, SegmentsAreNumberedWithoutGaps) {
    const builtMap& b = built(GetParam());
    int highest = 0;
    for (const auto& s : b.spawns)
        for (int i : s.allowedSegments) highest = std::max(highest, i);
    ASSERT_EQ(b.data.segments.size(), static_cast<std::size_t>(highest + 1));
    for (std::size_t i = 0; i < b.data.segments.size(); ++i) {
        const auto& seg = b.data.segments[i];
        EXPECT_EQ(seg.index, static_cast<int>(i));
        std::string name = seg.name, second = name.substr(name.find('_') + 1);
        second = second.substr(0, second.find('_'));
        EXPECT_EQ(std::stoi(second), seg.index) << name;
        EXPECT_FALSE(seg.boxes.empty()) << name;
    }
}

TEST_P(NetworkTrack, EachConfigDrivesItsAllowedSegmentsAsOneChain) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        if (s.allowedSegments.empty()) continue;
        SCOPED_TRACE(s.config);
        const configCourse& c = courseOf(b.data, s.config);
        std::set<int> allowed(s.allowedSegments.begin(), s.allowedSegments.end());
        std::vector<int> sorted = c.segmentOrder;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, s.allowedSegments) << "each allowed segment is driven exactly once";
        // along the driven line, only the current segment and its neighbours in the order are touched
        std::map<int, int> rank;
        for (std::size_t i = 0; i < c.segmentOrder.size(); ++i) rank[c.segmentOrder[i]] = static_cast<int>(i);
        int current = 0;
        float along = 0;
        for (std::size_t i = 0; i < c.path.size() && along <= c.finishDistance; ++i) {
            if (i) along += engine::distance(c.path[i - 1], c.path[i]);
            // every segment the line touches is allowed (any other one would put the car off track)
            std::set<int> in = segmentsAt(b.data, c.path[i] + Vector3{0, 0.5f, 0});
            for (int seg : in) {
                ASSERT_TRUE(allowed.count(seg)) << "segment " << seg << " touches the line at " << along << " m";
                ASSERT_LE(std::abs(rank[seg] - current), 1) << "segment " << seg << " touches the line at " << along << " m";
                current = std::max(current, rank[seg]);
            }
        }
        EXPECT_EQ(current, static_cast<int>(c.segmentOrder.size()) - 1);
    }
}

TEST_P(NetworkTrack, TwinDrivesTheSameSegmentsBackwards) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        if (s.allowedSegments.empty() || s.config.find("_rev") != std::string::npos) continue;
        SCOPED_TRACE(s.config);
        std::vector<int> back = courseOf(b.data, twinOf(s.config)).segmentOrder;
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, courseOf(b.data, s.config).segmentOrder);
    }
}

TEST_P(NetworkTrack, SpawnTouchesOnlyItsFirstSegment) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        if (s.allowedSegments.empty()) continue;
        SCOPED_TRACE(s.config);
        const configCourse& c = courseOf(b.data, s.config);
        Vector3 f = forwardOf(s), r = Vector3{f.z, 0, -f.x}.normalized();
        std::set<int> touched;
        for (float along : {-2.3f, 0.0f, 2.3f})
            for (float side : {-1.0f, 1.0f}) {
                auto in = segmentsAt(b.data, s.position + f * along + r * side);
                touched.insert(in.begin(), in.end());
            }
        EXPECT_TRUE(touched.empty() || touched == std::set<int>{c.segmentOrder.front()})
            << "touches " << touched.size() << " segments, first is " << c.segmentOrder.front();
    }
}

TEST_P(NetworkTrack, StartLineAheadOfTheSpawnAndFinishAtTheChainsEnd) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        if (s.allowedSegments.empty()) continue;
        SCOPED_TRACE(s.config);
        const configCourse& c = courseOf(b.data, s.config);
        Vector3 start = c.startLine.centre, finish = c.finishLine.centre;
        EXPECT_FLOAT_EQ(c.startDistance, content::kStartAhead);
        EXPECT_GT(engine::dot(forwardOf(s), start - s.position), 5.0f);
        EXPECT_LT(content::horizontalDistance(start, s.position), 15.0f);
        // the finish stands just short of the twin's spawn, in the last segment or on the
        // unnumbered approach beyond it
        const spawnPose& twin = *std::find_if(b.spawns.begin(), b.spawns.end(), [&](const spawnPose& p) { return p.config == twinOf(s.config); });
        float toTwin = content::horizontalDistance(finish, twin.position);
        EXPECT_GT(toTwin, 1.0f);
        EXPECT_LT(toTwin, 6.0f);
        std::set<int> at = segmentsAt(b.data, finish);
        EXPECT_TRUE(at.empty() || at == std::set<int>{c.segmentOrder.back()});
        EXPECT_GT(c.timedLength(), 100.0f);
    }
}

TEST_P(NetworkTrack, GradesStayDrivable) {
    const builtMap& b = built(GetParam());
    for (const auto& road : b.layout.roads) {
        std::vector<Vector3> line;
        for (const auto& s : road.samples) line.push_back(s.position);
        EXPECT_LT(tracktest::steepestGrade(line, 10), 0.18f) << road.name;
    }
}

TEST_P(NetworkTrack, PlaceTimesAreEarnedOnTheBuiltRoads) {
    const builtMap& b = built(GetParam());
    for (const auto& s : b.spawns) {
        if (s.allowedSegments.empty()) continue;
        SCOPED_TRACE(s.config);
        auto times = game::splitCommaInts(rowOf(GetParam(), s.config).placeTimes);
        const configCourse& c = courseOf(b.data, s.config);
        float fast = tracktest::lapTime(c, tracktest::racingCar());
        // a racing car on a perfect line just makes first place; a real driver needs a good line
        EXPECT_LT(fast, static_cast<float>(times[0]));
        EXPECT_GT(fast, 0.78f * static_cast<float>(times[0]));
        // the average over the third-place time is one any car holds
        EXPECT_LT(c.timedLength() / static_cast<float>(times[2]), 25.0f);
        if (s.config == "config_1" || s.config == "config_1_rev") {
            EXPECT_LT(tracktest::lapTime(c, tracktest::stockHatch()), static_cast<float>(times[2]));
        }
    }
}

TEST_P(LocationTrack, SurfacesFaceUpAndTheGroundStaysBelowTheRoad) {
    const builtMap& b = built(GetParam());
    for (const auto& n : b.data.road.normals) ASSERT_GT(n.y, 0.9f);
    ASSERT_EQ(b.data.road.normals.size(), b.data.road.vertices.size());
    ASSERT_EQ(b.data.ground.normals.size(), b.data.ground.vertices.size());
    ASSERT_FALSE(b.data.ground.indices.empty());
    tracktest::meshProbe ground(b.data.ground);
    for (const auto& road : b.layout.roads)
        for (std::size_t i = 0; i < road.samples.size(); i += 5) {
            const auto& s = road.samples[i];
            bool joined = (road.startJoin.road >= 0 && s.distance < 10) || (road.endJoin.road >= 0 && s.distance > road.length() - 10);
            if (joined) continue;  // inside the road it joins; checked by the junction test
            Vector3 r = Vector3{s.tangent.z, 0, -s.tangent.x}.normalized();
            for (float side : {-1.0f, 0.0f, 1.0f}) {
                Vector3 p = s.position + r * (side * (road.width / 2 - 0.5f));
                float g;
                if (ground.hitBelow(p.x, p.z, p.y + 1.0f, g)) { ASSERT_LT(g, p.y - 0.02f) << road.name << " at " << s.distance; }
            }
            // the verge beside the road is ground a car can drive onto
            for (float side : {-1.0f, 1.0f}) {
                Vector3 p = s.position + r * (side * (road.width / 2 + 3.0f));
                float g;
                // beside another stretch of road (a junction, the other leg of a hairpin, a road on
                // another level) the ground follows that one
                bool nearOther = false;
                for (const auto& other : b.layout.roads)
                    for (const auto& o : other.samples)
                        if ((&other != &road || std::abs(o.distance - s.distance) > 40) &&
                            content::horizontalDistance(o.position, p) < other.width / 2 + 9) nearOther = true;
                if (nearOther) continue;
                ASSERT_TRUE(ground.hitBelow(p.x, p.z, p.y + 1.0f, g)) << road.name << " at " << s.distance;
                EXPECT_GT(g, p.y - 1.5f) << road.name << " at " << s.distance;
            }
        }
}

TEST_P(NetworkTrack, SideRoadsMeetTheRoadTheyJoinLevel) {
    const builtMap& b = built(GetParam());
    tracktest::meshProbe surface(b.data.road);
    int junctions = 0;
    for (const auto& road : b.layout.roads)
        for (const content::roadJoin* j : {&road.startJoin, &road.endJoin}) {
            if (j->road < 0) continue;
            const auto& other = b.layout.roads[static_cast<std::size_t>(j->road)];
            if (j->sample == 0 || j->sample + 1 == other.samples.size()) continue;  // a continuation
            ++junctions;
            // walking out of the other road onto the side road: no hole and no step on the way
            bool atStart = j == &road.startJoin;
            for (float side : {-1.0f, 0.0f, 1.0f}) {
                float last = 0;
                for (float d = other.width / 4; d <= other.width / 2 + road.width / 2 + 4; d += 0.5f) {
                    Vector3 p, dir;
                    content::pointOnRoad(road, atStart ? d : road.length() - d, p, dir);
                    p += Vector3{dir.z, 0, -dir.x}.normalized() * (side * (road.width / 2 - 1));
                    float y;
                    ASSERT_TRUE(surface.hitBelow(p.x, p.z, p.y + 2, y)) << road.name << " meets " << other.name << " at " << d;
                    if (d > other.width / 4) { EXPECT_NEAR(y, last, 0.15f) << road.name << " meets " << other.name << " at " << d; }
                    last = y;
                }
            }
        }
    if (std::string(GetParam()) == "RAVIK CITY") { EXPECT_GE(junctions, 8); }
}

TEST_P(LocationTrack, ZonesAndSceneryKeepOffTheRoads) {
    const builtMap& b = built(GetParam());
    for (const auto& z : b.data.offTrackZones) {
        for (const auto& road : b.layout.roads)
            for (const auto& s : road.samples) ASSERT_FALSE(z.contains(s.position, road.width / 2)) << road.name << " at " << s.distance;
        for (const auto& s : b.spawns) ASSERT_FALSE(z.contains(s.position, 3.0f)) << s.config;
    }
    tracktest::meshProbe road(b.data.road), ground(b.data.ground);
    EXPECT_FALSE(b.data.scenery.empty());
    for (const auto& p : b.data.scenery) {
        float y;
        if (p.kind != "cone") { EXPECT_FALSE(road.hitBelow(p.position.x, p.position.z, 1e6f, y)) << p.kind; }
        ASSERT_TRUE(ground.hitBelow(p.position.x, p.position.z, 1e6f, y) || road.hitBelow(p.position.x, p.position.z, 1e6f, y));
        if (p.kind == "tree" || p.kind == "cone") {
            EXPECT_NEAR(y, p.position.y, 0.5f) << p.kind;
        } else {
            // a block stands on the lowest ground under it: sunk into a slope by up to half its
            // height, never above it
            EXPECT_LE(p.position.y, y + 0.05f) << p.kind;
            EXPECT_GE(p.position.y, y - p.size.y / 2 - 0.01f) << p.kind;
        }
    }
    // the kill volume lies under everything and reaches past it
    const auto& k = b.data.killVolume;
    for (const auto* m : {&b.data.road, &b.data.ground})
        for (const auto& v : m->vertices) {
            ASSERT_LT(k.centre.y + k.halfExtents.y, v.y - 20);
            ASSERT_LT(std::abs(v.x - k.centre.x), k.halfExtents.x);
            ASSERT_LT(std::abs(v.z - k.centre.z), k.halfExtents.z);
        }
}

TEST_P(NetworkTrack, OffTrackZonesLineTheRoads) {
    const builtMap& b = built(GetParam());
    EXPECT_GT(b.data.offTrackZones.size(), 100u);
    // every zone stands just beyond the edge of a road, not off in the country
    for (const auto& z : b.data.offTrackZones) {
        float nearest = 1e9f, width = 0;
        for (const auto& road : b.layout.roads)
            for (const auto& s : road.samples) {
                float d = content::horizontalDistance(s.position, z.centre);
                if (d < nearest) { nearest = d; width = road.width; }
            }
        EXPECT_GT(nearest, width / 2 + 3.0f) << "zone at " << z.centre.x << ", " << z.centre.z;
        EXPECT_LT(nearest, width / 2 + 3.0f + 12.0f + 2.0f) << "zone at " << z.centre.x << ", " << z.centre.z;
    }
    // and a car running wide off the road, past the verge, meets one along at least half of the
    // roads (junctions, spawns and pads keep them away elsewhere)
    int covered = 0, probes = 0;
    for (const auto& road : b.layout.roads)
        for (std::size_t i = 0; i < road.samples.size(); i += 10) {
            const auto& s = road.samples[i];
            Vector3 r = Vector3{s.tangent.z, 0, -s.tangent.x}.normalized();
            for (float side : {-1.0f, 1.0f}) {
                Vector3 p = s.position + r * (side * (road.width / 2 + 8.0f));
                ++probes;
                for (const auto& z : b.data.offTrackZones)
                    if (z.contains(p)) { ++covered; break; }
            }
        }
    EXPECT_GT(2 * covered, probes) << covered << " of " << probes << " points beside the roads";
}

// The per-config table of lengths and model times, printed for the record: one row for every
// timed config in table order, each with a timed length, its first- and third-place times and a
// lap of the racing model inside first place and of the stock model slower than that.
TEST_P(NetworkTrack, CourseTableHasARowForEveryTimedConfig) {
    const builtMap& b = built(GetParam());
    std::vector<std::string> timed;
    for (const auto& s : b.spawns)
        if (!s.allowedSegments.empty()) timed.push_back(s.config);
    std::vector<std::string> rows;
    std::printf("%s\n%-14s %8s %6s %6s %8s %8s\n", GetParam(), "config", "length", "t1", "t3", "racing", "stock");
    for (const auto& c : b.data.courses) {
        SCOPED_TRACE(c.config);
        rows.push_back(c.config);
        auto times = game::splitCommaInts(rowOf(GetParam(), c.config).placeTimes);
        ASSERT_EQ(times.size(), 3u);
        const float racing = tracktest::lapTime(c, tracktest::racingCar());
        const float stock = tracktest::lapTime(c, tracktest::stockHatch());
        std::printf("%-14s %8.0f %6d %6d %8.1f %8.1f\n", c.config.c_str(), c.timedLength(), times[0], times[2], racing, stock);
        EXPECT_GT(c.timedLength(), 100.0f);
        EXPECT_LT(times[0], times[2]);
        EXPECT_GT(racing, 0.0f);
        EXPECT_LT(racing, static_cast<float>(times[0]));
        EXPECT_GT(stock, racing) << "the stock car is the slower";
    }
    EXPECT_EQ(rows, timed);
}

std::string mapLabel(const ::testing::TestParamInfo<const char*>& info) {
    std::string s = info.param;
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

INSTANTIATE_TEST_SUITE_P(All, LocationTrack,
                         ::testing::Values("FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"), mapLabel);
INSTANTIATE_TEST_SUITE_P(Roads, NetworkTrack, ::testing::Values("FUJI MOUNT", "RAVIK CITY", "VELOCITY HILL"), mapLabel);

}  // namespace
