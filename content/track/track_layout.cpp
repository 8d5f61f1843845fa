/*
 * Reads an anchor document into sampled road curves, numbered stretches, junctions, pads and
 * settings. The roads are walked twice: first to collect positions and ids, so that a junction may
 * name an anchor of a later road, then to run curves through the anchors and measure pins along
 * them. Junctions come after that, because they store a sample index of the other road.
 * Contradictions found here are thrown as std::runtime_error, while a missing required key raises
 * the JSON library's own exception.
 */
#include "content/track/track_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace content {

using engine::Vector3;

namespace {

constexpr float kSampleStep = 2.0f;  // metres between centre-line samples, at most

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("track layout: " + what); }

Vector3 vec3(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) fail("expected [x, y, z], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

const spawnPose& findSpawn(const std::vector<spawnPose>& spawns, const std::string& name) {
    for (const auto& s : spawns)
        if (s.config == name) return s;
    fail("no spawn pose for \"" + name + "\"");
}

// An anchor as read: its position and, when fixed, its direction.
struct anchorPoint {
    Vector3 position;
    bool fixed = false;     // direction given by a spawn pose
    bool hasYaw = false;    // horizontal direction given
    bool level = false;     // no slope along the road here (the approach to a junction)
    Vector3 direction;      // unit, when fixed
    float yawDeg = 0;       // when hasYaw
    // While this is set, `position` means nothing until the ids have been resolved after the first
    // pass.
    std::string at;         // id of the anchor this one coincides with
};

// Direction of the road at anchor `i`: the chord itself at either end, elsewhere the bisector of
// the two adjoining chords. Both are made unit length first, so a long span does not outweigh a
// short one. Needs at least two anchors, which readTrackLayout checks before sampling.
Vector3 bisector(const std::vector<anchorPoint>& a, std::size_t i) {
    std::size_t n = a.size();
    if (i == 0) return (a[1].position - a[0].position).normalized();
    if (i == n - 1) return (a[n - 1].position - a[n - 2].position).normalized();
    Vector3 in = (a[i].position - a[i - 1].position).normalized();
    Vector3 out = (a[i + 1].position - a[i].position).normalized();
    return (in + out).normalized();
}

// Unit tangent for each anchor. A spawn's direction wins outright, so yaw and level have no effect
// on such an anchor. Otherwise yaw replaces the heading of the bisector, and level then removes
// its slope.
std::vector<Vector3> tangents(const std::vector<anchorPoint>& a) {
    std::vector<Vector3> t(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].fixed) { t[i] = a[i].direction; continue; }
        Vector3 b = bisector(a, i);
        if (a[i].hasYaw) {
            // `h` is the horizontal part of the unit bisector, and reusing it keeps the slope
            // while the heading turns: (0.8, 0.6, 0) has h = 0.8, and yaw 0 makes it (0, 0.6,
            // 0.8).
            float h = std::sqrt(b.x * b.x + b.z * b.z), y = a[i].yawDeg * engine::kDeg2Rad;
            b = Vector3{h * std::sin(y), b.y, h * std::cos(y)}.normalized();
        }
        if (a[i].level) b = Vector3{b.x, 0, b.z}.normalized();
        t[i] = b;
    }
    return t;
}

// Samples the Hermite spans through the anchors; anchors fall on samples.
void sampleRoad(roadLine& road, const std::vector<anchorPoint>& a) {
    std::vector<Vector3> t = tangents(a);
    road.samples.clear();
    road.anchorSamples.clear();
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        Vector3 p0 = a[i].position, p1 = a[i + 1].position;
        float chord = engine::distance(p0, p1);
        // Tangents scaled by the chord make a straight span with aligned tangents run at constant
        // speed, so its samples are evenly spaced.
        Vector3 m0 = t[i] * chord, m1 = t[i + 1] * chord;
        // A chord of 5 m gives ceil(2.5) = 3 steps. The minimum of one keeps the division by `k`
        // valid when two anchors coincide.
        int k = std::max(1, static_cast<int>(std::ceil(chord / kSampleStep)));
        // The next sample pushed has u = 0 and is the anchor itself. Each span stops short of u =
        // 1, leaving that point to the next span, so no anchor is sampled twice.
        road.anchorSamples.push_back(road.samples.size());
        for (int j = 0; j < k; ++j) {
            float u = static_cast<float>(j) / static_cast<float>(k), u2 = u * u, u3 = u2 * u;
            Vector3 p = p0 * (2 * u3 - 3 * u2 + 1) + m0 * (u3 - 2 * u2 + u) + p1 * (-2 * u3 + 3 * u2) + m1 * (u3 - u2);
            // Derivative of `p` by `u`, which gives the direction of travel. It vanishes when the
            // anchors coincide, and the anchor's tangent then stands in for it.
            Vector3 d = p0 * (6 * u2 - 6 * u) + m0 * (3 * u2 - 4 * u + 1) + p1 * (-6 * u2 + 6 * u) + m1 * (3 * u2 - 2 * u);
            road.samples.push_back({p, d.sqrLength() > 1e-12f ? d.normalized() : t[i], 0});
        }
    }
    road.anchorSamples.push_back(road.samples.size());
    road.samples.push_back({a.back().position, t.back(), 0});
    // Distance adds up the straight steps between samples; pins, stretches and sample lookups all
    // use this measure.
    for (std::size_t i = 1; i < road.samples.size(); ++i)
        road.samples[i].distance = road.samples[i - 1].distance +
                                   engine::distance(road.samples[i - 1].position, road.samples[i].position);
}

// Turns the pins of a road into numbered stretches; a pin with a negative index starts an
// unnumbered one.
void readPins(roadLine& road, const nlohmann::json& anchors) {
    struct pin { float at; int index; };
    std::vector<pin> pins;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (!anchors[i].contains("seg")) continue;
        for (const auto& p : anchors[i]["seg"]) {
            // A pin is a segment index and an offset in metres from its anchor, which may be
            // negative: -15 at an anchor 120 m along the road lands at 105 m.
            float at = road.samples[road.anchorSamples[i]].distance + p.at(1).get<float>();
            // A centimetre past either end passes as rounding and is clamped away below.
            if (at < -0.01f || at > road.length() + 0.01f)
                fail("pin of segment " + std::to_string(p.at(0).get<int>()) + " lies off road \"" + road.name + "\"");
            pins.push_back({std::clamp(at, 0.0f, road.length()), p.at(0).get<int>()});
        }
    }
    // The stable sort keeps document order among pins at the same place. All but the last of them
    // get zero length and are dropped below, so the one listed last wins.
    std::stable_sort(pins.begin(), pins.end(), [](const pin& a, const pin& b) { return a.at < b.at; });
    for (std::size_t k = 0; k < pins.size(); ++k) {
        // A stretch runs to the next pin, or to the road's end: on a 200 m road, pins at 0, 50
        // (negative index) and 80 give 0 to 50 and 80 to 200.
        float to = k + 1 < pins.size() ? pins[k + 1].at : road.length();
        if (to - pins[k].at < 1e-3f) continue;
        if (pins[k].index >= 0) road.segments.push_back({pins[k].index, pins[k].at, to});
    }
}

}  // namespace

float horizontalDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Index of the sample nearest to `d`. The binary search relies on ascending distances and finds
// the first sample at or past `d`, then steps back if the one before is closer: with samples at 0,
// 2 and 4, d = 2.5 finds 4 and returns the index of 2. Past the end it gives the last sample, so
// the road must have been sampled.
std::size_t roadLine::sampleAt(float d) const {
    auto it = std::lower_bound(samples.begin(), samples.end(), d,
                               [](const roadSample& s, float v) { return s.distance < v; });
    if (it == samples.end()) return samples.size() - 1;
    std::size_t i = static_cast<std::size_t>(it - samples.begin());
    if (i > 0 && d - samples[i - 1].distance < samples[i].distance - d) --i;
    return i;
}

// Stretches are half open, so a shared boundary belongs to the later one. Unnumbered road gives
// -1, and so does the exact end of the road.
int roadLine::segmentAt(float d) const {
    for (const auto& s : segments)
        if (d >= s.from && d < s.to) return s.index;
    return -1;
}

trackLayout readTrackLayout(const nlohmann::json& doc, const std::vector<spawnPose>& spawns) {
    trackLayout out;
    out.map = doc.at("map").get<std::string>();
    out.clearance = doc.value("spawnClearance", 0.3f);
    out.segmentMargin = doc.value("segmentMargin", 2.0f);
    // Spawn positions are above the surface by the clearance; subtracting this puts anchors and
    // pads on the road.
    const Vector3 lift{0, out.clearance, 0};

    // First pass: positions and directions of every anchor, and the ids.
    std::vector<std::vector<anchorPoint>> anchors;
    std::map<std::string, Vector3> ids;
    for (const auto& roadDoc : doc.value("roads", nlohmann::json::array())) {
        std::vector<anchorPoint> list;
        for (const auto& anchorDoc : roadDoc.at("anchors")) {
            anchorPoint point;
            if (anchorDoc.contains("spawn")) {
                const spawnPose& spawn = findSpawn(spawns, anchorDoc["spawn"].get<std::string>());
                point.position = spawn.position - lift;
                point.fixed = true;
                point.direction = (spawn.rotation * Vector3{0, 0, 1}).normalized();
                // The direction must follow the order of the anchors, so a road listed against the
                // way its spawn faces flips it.
                if (anchorDoc.value("reverse", false)) point.direction = -point.direction;
                ids[anchorDoc["spawn"].get<std::string>()] = point.position;
            } else if (anchorDoc.contains("at")) {
                point.at = anchorDoc["at"].get<std::string>();
            } else {
                point.position = vec3(anchorDoc.at("p"));
            }
            if (anchorDoc.contains("yaw")) { point.hasYaw = true; point.yawDeg = anchorDoc["yaw"].get<float>(); }
            point.level = anchorDoc.value("level", false);
            if (anchorDoc.contains("id")) ids[anchorDoc["id"].get<std::string>()] = point.position;
            list.push_back(point);
        }
        if (list.size() < 2) fail("road \"" + roadDoc.value("name", std::string()) + "\" needs two anchors");
        anchors.push_back(std::move(list));
    }
    // Junction anchors take their positions only now that the ids of all roads are known.
    for (auto& list : anchors)
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].at.empty()) continue;
            // A road records joins only for its start and its end, so an inner anchor could not be
            // joined.
            if (i != 0 && i + 1 != list.size()) fail("junction anchor \"" + list[i].at + "\" is not at a road end");
            auto it = ids.find(list[i].at);
            if (it == ids.end()) fail("unknown anchor id \"" + list[i].at + "\"");
            list[i].position = it->second;
        }

    // Second pass: sample the curves and read the pins.
    std::size_t k = 0;
    // Same order as the first pass, so `k` pairs each road with its anchor list.
    for (const auto& roadDoc : doc.value("roads", nlohmann::json::array())) {
        roadLine road;
        road.name = roadDoc.value("name", "road" + std::to_string(k));
        road.width = roadDoc.value("width", 12.0f);
        sampleRoad(road, anchors[k]);
        readPins(road, roadDoc.at("anchors"));
        out.roads.push_back(std::move(road));
        ++k;
    }

    // Junctions: where a road's end coincides with an anchor of another road.
    for (std::size_t i = 0; i < out.roads.size(); ++i) {
        const auto& list = anchors[i];
        for (int end = 0; end < 2; ++end) {
            const anchorPoint& endAnchor = end == 0 ? list.front() : list.back();
            if (endAnchor.at.empty()) continue;
            roadJoin join;
            for (std::size_t otherRoad = 0; otherRoad < out.roads.size() && join.road < 0; ++otherRoad) {
                if (otherRoad == i) continue;
                const auto& other = doc["roads"][otherRoad]["anchors"];
                for (std::size_t anchor = 0; anchor < other.size(); ++anchor) {
                    // A spawn's name serves as an id here, as it did when the ids were collected.
                    bool named = (other[anchor].contains("id") && other[anchor]["id"] == endAnchor.at) ||
                                 (other[anchor].contains("spawn") && other[anchor]["spawn"] == endAnchor.at);
                    // anchorSamples holds one entry per anchor, so the anchor's place in the
                    // document finds its sample.
                    if (named) { join.road = static_cast<int>(otherRoad); join.sample = out.roads[otherRoad].anchorSamples[anchor]; break; }
                }
            }
            // The id itself is known by now, so this catches a road that names one of its own
            // anchors.
            if (join.road < 0) fail("anchor id \"" + endAnchor.at + "\" is not on another road");
            (end == 0 ? out.roads[i].startJoin : out.roads[i].endJoin) = join;
        }
    }

    // No segment may be numbered twice.
    std::map<int, std::string> seen;
    for (const auto& road : out.roads)
        for (const auto& segment : road.segments) {
            // emplace leaves an existing entry alone and reports it, so a number that returns
            // later on the same road fails too.
            auto [it, fresh] = seen.emplace(segment.index, road.name);
            if (!fresh) fail("segment " + std::to_string(segment.index) + " is numbered twice");
        }

    for (const auto& padDoc : doc.value("pads", nlohmann::json::array())) {
        padArea pad;
        if (padDoc.contains("around")) {
            const spawnPose& spawn = findSpawn(spawns, padDoc["around"].get<std::string>());
            pad.centre = spawn.position - lift;
            if (padDoc.contains("shift")) {
                // The shift is along world x and z; the pad's yaw does not turn it.
                pad.centre.x += padDoc["shift"].at(0).get<float>();
                pad.centre.z += padDoc["shift"].at(1).get<float>();
            }
        } else {
            pad.centre = vec3(padDoc.at("centre"));
        }
        // The document gives full sizes: 40 by 60 becomes halves of 20 and 30.
        pad.halfWidth = padDoc.at("size").at(0).get<float>() / 2;
        pad.halfLength = padDoc.at("size").at(1).get<float>() / 2;
        pad.yawDeg = padDoc.value("yaw", 0.0f);
        out.pads.push_back(pad);
    }
    if (doc.contains("ground")) {
        const auto& groundDoc = doc["ground"];
        // Each missing key keeps the default already in the settings.
        out.ground.cell = groundDoc.value("cell", out.ground.cell);
        out.ground.shoulder = groundDoc.value("shoulder", out.ground.shoulder);
        out.ground.reach = groundDoc.value("reach", out.ground.reach);
    }
    // Without a count a rule places nothing. Rules without a seed share seed 1 and so draw the
    // same random sequence.
    for (const auto& sceneryDoc : doc.value("scenery", nlohmann::json::array()))
        out.scenery.push_back({sceneryDoc.at("kind").get<std::string>(), sceneryDoc.value("count", 0), sceneryDoc.value("seed", 1u)});
    return out;
}

}  // namespace content
