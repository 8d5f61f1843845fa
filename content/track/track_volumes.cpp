/*
 * Turns a layout's centre lines, ground heights and mesh vertices into boxes that surround or
 * flank the roads. The two road builders walk each centre line by distance, ask pointOnRoad for a
 * place and direction there, and hand both to boxAcross, which tilts the box with the road. The
 * boundary and the kill volume follow no road direction: they are sized from the ground field's
 * extent and from vertex bounds. Nothing is kept between calls, so the builders can run in any
 * order.
 */
#include "content/track/track_volumes.h"

#include "content/track/road_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace content {

using engine::Vector3;

namespace {

constexpr float kBoxMaxLength = 10.0f;   // longest trigger box, metres
constexpr float kBoxMaxTurn = 10.0f;     // road turn within one box, degrees
constexpr float kZoneGap = 3.0f;         // verge between road edge and an off-track zone, metres
constexpr float kZoneDepth = 12.0f;      // zone size away from the road, metres
constexpr float kZoneLength = 20.0f;     // zone size along the road, metres

float headingOf(const Vector3& d) { return std::atan2(d.x, d.z) * engine::kRad2Deg; }

// Adding 540 keeps the sum positive, so fmod and the final subtraction fold the difference into
// -180..180 and the turn comes out the short way round. From 170 to -170 degrees: -340 + 540 =
// 200, less 180 is 20, not 340.
float turnBetween(const Vector3& a, const Vector3& b) {
    float t = std::fmod(headingOf(b) - headingOf(a) + 540.0f, 360.0f) - 180.0f;
    return std::abs(t);
}

}  // namespace

// The road needs at least one sample, and samples must be sorted by distance for the binary
// search. Distances off either end give the end point. With samples at 0, 2 and 4 m, d = 3 picks
// the pair 2 and 4 and t = 0.5.
void pointOnRoad(const roadLine& road, float d, Vector3& position, Vector3& direction) {
    const auto& s = road.samples;
    d = std::clamp(d, 0.0f, road.length());
    auto it = std::lower_bound(s.begin(), s.end(), d, [](const roadSample& a, float v) { return a.distance < v; });
    std::size_t i = it == s.end() ? s.size() - 1 : static_cast<std::size_t>(it - s.begin());
    if (i == 0) { position = s[0].position; direction = s[0].tangent; return; }
    const roadSample& a = s[i - 1];
    const roadSample& b = s[i];
    // Two samples at practically the same distance would divide by zero, so the earlier one is
    // taken.
    float span = b.distance - a.distance, t = span > 1e-6f ? (d - a.distance) / span : 0.0f;
    position = engine::lerp(a.position, b.position, t);
    direction = engine::lerp(a.tangent, b.tangent, t).normalized();
}

boxVolume boxAcross(const Vector3& position, const Vector3& direction, float halfWidth, float halfLength,
                    float height, float below) {
    float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    float yaw = std::atan2(direction.x, direction.z) * engine::kRad2Deg;
    float pitch = -std::atan2(direction.y, horizontal) * engine::kRad2Deg;  // positive tips the nose down
    engine::Quaternion q = engine::Quaternion::euler(pitch, yaw, 0);
    Vector3 up = q * Vector3{0, 1, 0};
    // The offset runs along the tilted up axis, not the world's, so the depth below the surface
    // holds on slopes too. Height 6 with 1.5 below puts the centre 1.5 m up, and the box spans
    // -1.5 to 4.5 m.
    return {position + up * (height / 2 - below), {halfWidth, height / 2, halfLength}, q};
}

std::vector<segmentTrigger> buildSegmentTriggers(const trackLayout& layout) {
    // Spans sharing a number, even on different roads, collect their boxes in one trigger, and the
    // map's order yields the ascending result.
    std::map<int, segmentTrigger> byIndex;
    const float half = kSegmentOverlap / 2;
    for (const auto& road : layout.roads) {
        float hw = road.width / 2 + layout.segmentMargin;
        for (const auto& span : road.segments) {
            segmentTrigger& seg = byIndex[span.index];
            seg.index = span.index;
            seg.name = "segment_" + std::to_string(span.index);
            // Each end gives half the overlap: spans meeting at 100 m become ..100.75 and 99.25..,
            // which share 1.5 m. The road's ends limit the extension.
            float from = std::max(0.0f, span.from - half), to = std::min(road.length(), span.to + half);
            // cut the stretch where the road has turned enough or the box has grown long
            float a = from;
            while (a < to - 1e-3f) {
                Vector3 pa, da;
                pointOnRoad(road, a, pa, da);
                float b = a;
                // Grows the box in steps of 1 m until one more would break a limit. Turn counts
                // only past 2 m, so a tight bend cannot shred the chain into slivers. A straight
                // stretch from 0 to 25 m is cut at 10 and 20.
                while (b < to) {
                    float next = std::min(to, b + 1.0f);
                    Vector3 pb, db;
                    pointOnRoad(road, next, pb, db);
                    if (next - a > kBoxMaxLength || (next - a > 2.0f && turnBetween(da, db) > kBoxMaxTurn)) break;
                    b = next;
                }
                if (b <= a) b = std::min(to, a + 1.0f);
                Vector3 p0, p1, d0, d1;
                pointOnRoad(road, a, p0, d0);
                pointOnRoad(road, b, p1, d1);
                // The box lies along the chord between its cuts, so both ends sit on the centre
                // line even in a bend. Cuts within a millimetre of each other give no usable
                // chord, and the road's own direction stands in.
                Vector3 dir = (p1 - p0).sqrLength() > 1e-6f ? (p1 - p0).normalized() : d0;
                // a little extra length so that neighbouring boxes of one segment overlap
                float halfLength = engine::distance(p0, p1) / 2 + 0.3f;
                seg.boxes.push_back(boxAcross((p0 + p1) * 0.5f, dir, hw, halfLength, kTriggerHeight, 1.5f));
                a = b;
            }
        }
    }
    std::vector<segmentTrigger> out;
    for (auto& [i, s] : byIndex) out.push_back(std::move(s));
    return out;
}

std::vector<boxVolume> buildOffTrackZones(const trackLayout& layout, const std::vector<spawnPose>& spawns) {
    std::vector<boxVolume> zones;
    for (std::size_t r = 0; r < layout.roads.size(); ++r) {
        const roadLine& road = layout.roads[r];
        float hw = road.width / 2;
        // Only whole zones are placed: a 45 m road gets centres at 10 and 30 m, and one shorter
        // than 20 m gets none.
        for (float d = kZoneLength / 2; d + kZoneLength / 2 <= road.length(); d += kZoneLength) {
            Vector3 p, dir;
            pointOnRoad(road, d, p, dir);
            Vector3 right = Vector3{dir.z, 0, -dir.x}.normalized();
            for (float side : {-1.0f, 1.0f}) {
                // On a 12 m road the centre lies 6 + 3 + 6 = 15 m from the centre line, which
                // leaves the verge free before the zone's near face.
                Vector3 c = p + right * (side * (hw + kZoneGap + kZoneDepth / 2));
                boxVolume z = boxAcross(c, dir, kZoneDepth / 2, kZoneLength / 2, 10.0f, 6.0f);
                bool clear = true;
                for (std::size_t q = 0; q < layout.roads.size() && clear; ++q) {
                    const roadLine& other = layout.roads[q];
                    // Samples mark the centre line, so the test has to allow for the other road's
                    // half width, plus 2 m to spare.
                    float reach = other.width / 2 + 2.0f;
                    for (const auto& s : other.samples) {
                        // Only the stretch the zone stands beside is exempt. The rest of the same
                        // road is still tested, so a hairpin coming back drops the zone.
                        if (q == r && std::abs(s.distance - d) <= kZoneLength / 2) continue;
                        if (z.contains(s.position, reach)) { clear = false; break; }
                    }
                }
                for (const auto& s : spawns)
                    if (clear && z.contains(s.position, 6.0f)) clear = false;
                // The pad is treated as a circle, which ignores its yaw. The factor 1.5 exceeds
                // the square root of 2, so the corners are covered at any rotation.
                for (const auto& pad : layout.pads)
                    if (clear && horizontalDistance(c, pad.centre) < std::max(pad.halfWidth, pad.halfLength) * 1.5f + kZoneDepth) clear = false;
                if (clear) zones.push_back(z);
            }
        }
    }
    return zones;
}

std::vector<boxVolume> buildBoundary(const groundField& field) {
    constexpr float kThickness = 12.0f;   // metres: far more than a car moves in a step
    constexpr float kLongest = 250.0f;    // metres of wall in one box, so each follows its ground
    constexpr float kAbove = 25.0f;       // metres above the highest ground under a box
    constexpr float kBelow = 5.0f;        // metres below the lowest
    std::vector<boxVolume> walls;
    const float* e = field.extent();
    if (e[2] <= e[0] || e[3] <= e[1]) return walls;
    // each side as a footprint: x0..x1 by z0..z1; east and west run past the corners
    struct footprint { float x0, z0, x1, z1; bool alongZ; };
    // Inner faces lie exactly on the extent's edges and the thickness goes outward, so the walls
    // take no room from the world.
    const footprint sides[4] = {{e[0] - kThickness, e[1] - kThickness, e[0], e[3] + kThickness, true},
                                {e[2], e[1] - kThickness, e[2] + kThickness, e[3] + kThickness, true},
                                {e[0], e[1] - kThickness, e[2], e[1], false},
                                {e[0], e[3], e[2], e[3] + kThickness, false}};
    const float step = field.latticeSpacing() / groundField::kLatticeCells;
    for (const footprint& f : sides) {
        float length = f.alongZ ? f.z1 - f.z0 : f.x1 - f.x0;
        // Rounding up keeps each piece within the limit: a 600 m side becomes three of 200 m.
        int pieces = std::max(1, static_cast<int>(std::ceil(length / kLongest)));
        for (int p = 0; p < pieces; ++p) {
            float a = static_cast<float>(p) / static_cast<float>(pieces), b = static_cast<float>(p + 1) / static_cast<float>(pieces);
            float x0 = f.alongZ ? f.x0 : f.x0 + (f.x1 - f.x0) * a, x1 = f.alongZ ? f.x1 : f.x0 + (f.x1 - f.x0) * b;
            float z0 = f.alongZ ? f.z0 + (f.z1 - f.z0) * a : f.z0, z1 = f.alongZ ? f.z0 + (f.z1 - f.z0) * b : f.z1;
            float lo = std::numeric_limits<float>::max(), hi = -lo;
            // Rounding up keeps samples no further apart than one step, and the loops include both
            // ends, so the piece's edges are measured too.
            int nx = static_cast<int>(std::ceil((x1 - x0) / step)), nz = static_cast<int>(std::ceil((z1 - z0) / step));
            for (int i = 0; i <= nx; ++i)
                for (int j = 0; j <= nz; ++j) {
                    float y;
                    if (!field.heightAt(x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(nx),
                                        z0 + (z1 - z0) * static_cast<float>(j) / static_cast<float>(nz), y))
                        continue;
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
            // Still inverted when no sample had a height; such a piece gets no wall.
            if (lo > hi) continue;
            float bottom = lo - kBelow, top = hi + kAbove;
            walls.push_back({{(x0 + x1) / 2, (bottom + top) / 2, (z0 + z1) / 2}, {(x1 - x0) / 2, (top - bottom) / 2, (z1 - z0) / 2}, {}});
        }
    }
    return walls;
}

boxVolume buildKillVolume(const meshData& road, const meshData& ground) {
    float big = std::numeric_limits<float>::max();
    float lo[3] = {big, big, big}, hi[3] = {-big, -big, -big};
    for (const meshData* m : {&road, &ground})
        for (const auto& v : m->vertices) {
            lo[0] = std::min(lo[0], v.x); lo[1] = std::min(lo[1], v.y); lo[2] = std::min(lo[2], v.z);
            hi[0] = std::max(hi[0], v.x); hi[1] = std::max(hi[1], v.y); hi[2] = std::max(hi[2], v.z);
        }
    // With no vertices in either mesh the bounds stay inverted, and a fixed slab around the origin
    // is returned.
    if (lo[0] > hi[0]) return {{0, -100, 0}, {1000, 10, 1000}, {}};
    float top = lo[1] - 40.0f;
    // A car that leaves the highest road at 100 m/s flies on while it falls to the volume's top:
    // the volume reaches that far past the world on every side, so every fall ends in it.
    constexpr float kFastestLeave = 100.0f;  // m/s
    // Time to fall from the highest vertex of either mesh. With heights from 0 to 20 m the top is
    // at -40, the drop 60 m, the fall about 3.5 s, and the margin about 550 m.
    float fallSeconds = std::sqrt(2.0f * (hi[1] - top) / 9.81f);
    float margin = 200.0f + kFastestLeave * fallSeconds;
    return {{(lo[0] + hi[0]) / 2, top - 10.0f, (lo[2] + hi[2]) / 2},
            {(hi[0] - lo[0]) / 2 + margin, 10.0f, (hi[2] - lo[2]) / 2 + margin}, {}};
}

}  // namespace content
