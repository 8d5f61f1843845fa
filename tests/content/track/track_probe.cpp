/*
 * Answers height queries against a triangle mesh and estimates lap times and gradients along a
 * path. The probe sorts triangles into square cells of the ground plane once, when built, so a
 * query tests just those in the cell under its point. The lap estimate and the gradient scan work
 * on path points alone and share nothing with the probe.
 */
#include "track_probe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tracktest {

using engine::Vector3;

namespace {
constexpr float kCell = 8.0f;
// The unsigned cast keeps a negative z from sign-extending into the upper half, which holds x.
long long key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
int cellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }
constexpr float kG = 9.81f;
}  // namespace

meshProbe::meshProbe(const content::meshData& mesh) : mesh_(mesh) {
    for (std::uint32_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        float lx = 1e30f, lz = 1e30f, hx = -1e30f, hz = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const Vector3& v = mesh.vertices[mesh.indices[t + static_cast<std::uint32_t>(k)]];
            lx = std::min(lx, v.x); hx = std::max(hx, v.x); lz = std::min(lz, v.z); hz = std::max(hz, v.z);
        }
        // A triangle goes into each cell its bounding box touches, so a query needs no look at
        // neighbouring cells.
        for (int x = cellOf(lx); x <= cellOf(hx); ++x)
            for (int z = cellOf(lz); z <= cellOf(hz); ++z) cells_[key(x, z)].push_back(t);
    }
}

// The highest surface at or below fromY wins, and the normal follows that triangle's winding. On a
// miss, y and normal stay untouched.
bool meshProbe::hitBelow(float x, float z, float fromY, float& y, Vector3* normal) const {
    auto it = cells_.find(key(cellOf(x), cellOf(z)));
    if (it == cells_.end()) return false;
    bool hit = false;
    float best = -std::numeric_limits<float>::max();
    for (std::uint32_t t : it->second) {
        const Vector3& a = mesh_.vertices[mesh_.indices[t]];
        const Vector3& b = mesh_.vertices[mesh_.indices[t + 1]];
        const Vector3& c = mesh_.vertices[mesh_.indices[t + 2]];
        float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        // A triangle that is vertical or has no area seen from above would divide by zero here.
        if (std::abs(d) < 1e-9f) continue;
        float l1 = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        float l2 = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        float l3 = 1 - l1 - l2;
        // The slack lets a point on an edge shared by two triangles hit despite rounding.
        if (l1 < -1e-4f || l2 < -1e-4f || l3 < -1e-4f) continue;
        float h = l1 * a.y + l2 * b.y + l3 * c.y;
        if (h <= fromY && h > best) {
            best = h;
            hit = true;
            if (normal) *normal = engine::cross(b - a, c - a).normalized();
        }
    }
    if (hit) y = best;
    return hit;
}

carModel racingCar() { return {1250, 190e3f, 254 / 3.6f, 1.15f}; }
carModel stockHatch() { return {1000, 46e3f, 172 / 3.6f, 0.85f}; }

float lapTime(const content::configCourse& course, const carModel& car) {
    const auto& p = course.path;
    std::size_t n = p.size();
    if (n < 3) return 0;
    std::vector<float> s(n, 0), limit(n, car.topSpeed), grade(n, 0);
    for (std::size_t i = 1; i < n; ++i) s[i] = s[i - 1] + engine::distance(p[i - 1], p[i]);
    // bend radius from the heading change over 8 m either side
    for (std::size_t i = 1; i + 1 < n; ++i) {
        std::size_t a = i, b = i;
        while (a > 0 && s[i] - s[a] < 8) --a;
        while (b + 1 < n && s[b] - s[i] < 8) ++b;
        float h1 = std::atan2(p[i].x - p[a].x, p[i].z - p[a].z), h2 = std::atan2(p[b].x - p[i].x, p[b].z - p[i].z);
        float turn = std::abs(std::remainder(h2 - h1, 2 * 3.14159265f));
        // Radius is half the arc over the turn: 16 m turning 0.2 rad gives 8 / 0.2 = 40 m, and
        // grip 1.15 then allows about 21 m/s.
        if (turn > 1e-5f) limit[i] = std::min(car.topSpeed, std::sqrt(car.grip * kG * ((s[b] - s[a]) / 2 / turn)));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) grade[i] = (p[i + 1].y - p[i].y) / std::max(1e-3f, s[i + 1] - s[i]);
    // Chosen so that drag uses up the full power at top speed.
    float drag = car.power / (car.topSpeed * car.topSpeed * car.topSpeed);
    std::vector<float> brake = limit;
    // Runs backwards because each point's speed depends on the one after it.
    for (std::size_t i = n - 1; i-- > 0;) {
        float dec = std::max(0.5f, car.grip * kG + kG * grade[i] + drag * brake[i + 1] * brake[i + 1] / car.mass);
        brake[i] = std::min(brake[i], std::sqrt(brake[i + 1] * brake[i + 1] + 2 * dec * (s[i + 1] - s[i])));
    }
    float v = 0, t = 0, tStart = 0;
    bool started = false;
    for (std::size_t i = 0; i + 1 < n && s[i] < course.finishDistance; ++i) {
        // The floor of 0.5 keeps power over speed finite at the standing start.
        float ds = s[i + 1] - s[i], vv = std::max(v, 0.5f);
        float a = std::min(car.grip * kG, car.power / (car.mass * vv)) - kG * grade[i] - drag * vv * vv / car.mass;
        float vn = std::min(std::sqrt(std::max(0.01f, v * v + 2 * a * ds)), brake[i + 1]);
        // Taken before this step's time is added, so the run-up to the start line is left out.
        if (!started && s[i + 1] >= course.startDistance) { tStart = t; started = true; }
        t += ds / std::max(0.3f, (v + vn) / 2);
        v = vn;
    }
    return t - tStart;
}

float steepestGrade(const std::vector<Vector3>& path, float window) {
    float worst = 0;
    std::size_t j = 0;
    std::vector<float> s(path.size(), 0);
    for (std::size_t i = 1; i < path.size(); ++i) s[i] = s[i - 1] + engine::distance(path[i - 1], path[i]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        while (j + 1 < path.size() && s[j] - s[i] < window) ++j;
        // Stops near the end, where under half a window remains and a short stretch would
        // overstate the slope.
        if (s[j] - s[i] < window * 0.5f) break;
        float horizontal = std::sqrt((path[j].x - path[i].x) * (path[j].x - path[i].x) + (path[j].z - path[i].z) * (path[j].z - path[i].z));
        if (horizontal > 1) worst = std::max(worst, std::abs(path[j].y - path[i].y) / horizontal);
    }
    return worst;
}

}  // namespace tracktest
