#include "content/track/road_kerbs.h"

#include <algorithm>
#include <cmath>

#include "content/track/track_volumes.h"
#include "engine/render/road_marks.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kStep = 1.5f;       // metres between kerb rows
constexpr float kSpan = 6.0f;       // the bend is measured over this length either side
constexpr float kLeadIn = 4.0f;     // a kerb starts and ends this far beyond its bend
constexpr float kClearOfEnds = 20;  // no kerbs this near an end that meets another road

// Curvature of `road` at `d`: the turn of the heading over the span round it, per metre.
float curvatureAt(const roadLine& road, float d) {
    Vector3 p, a, b;
    pointOnRoad(road, std::max(d - kSpan, 0.0f), p, a);
    pointOnRoad(road, std::min(d + kSpan, road.length()), p, b);
    const float dot = std::clamp(a.x * b.x + a.z * b.z, -1.0f, 1.0f) /
                      std::max(std::hypot(a.x, a.z) * std::hypot(b.x, b.z), 1e-6f);
    return std::acos(std::clamp(dot, -1.0f, 1.0f)) / (2 * kSpan);
}

void addRun(meshData& m, const roadLine& road, float from, float to) {
    const float hw = road.width / 2;
    for (float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        std::uint32_t rows = 0;
        for (float d = from;; d = std::min(d + kStep, to)) {
            Vector3 p, t;
            pointOnRoad(road, d, p, t);
            Vector3 right{t.z, 0, -t.x};
            right = right.sqrLength() > 1e-12f ? right.normalized() : Vector3{1, 0, 0};
            const Vector3 lift{0, kKerbLift, 0};
            m.vertices.push_back(p + right * (side * (hw - kKerbWidth)) + lift);
            m.vertices.push_back(p + right * (side * hw) + lift);
            for (int k = 0; k < 2; ++k) {
                m.normals.push_back({0, 1, 0});
                m.marks.push_back(engine::kerbMark(d));
            }
            ++rows;
            if (d >= to) break;
        }
        for (std::uint32_t i = 0; i + 1 < rows; ++i) {
            const std::uint32_t a = base + 2 * i, b = a + 1, c = a + 2, e = a + 3;
            // wound to face up whichever side the strip lies on
            if (side > 0) m.indices.insert(m.indices.end(), {a, c, b, b, c, e});
            else m.indices.insert(m.indices.end(), {a, b, c, b, e, c});
        }
    }
}

}  // namespace

meshData buildKerbMesh(const trackLayout& layout) {
    meshData m;
    for (const roadLine& road : layout.roads) {
        if (road.samples.size() < 2) continue;
        const float lo = road.startJoin.road >= 0 ? kClearOfEnds : 0;
        const float hi = road.length() - (road.endJoin.road >= 0 ? kClearOfEnds : 0);
        float runFrom = -1;
        for (float d = lo; d <= hi; d += kStep) {
            const bool tight = curvatureAt(road, d) > 1 / kKerbRadius;
            if (tight && runFrom < 0) runFrom = std::max(d - kLeadIn, lo);
            if ((!tight || d + kStep > hi) && runFrom >= 0) {
                addRun(m, road, runFrom, std::min(d + kLeadIn, hi));
                runFrom = -1;
            }
        }
    }
    return m;
}

}  // namespace content
