#include "content/locations/autopilot_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>

namespace content {

namespace {

constexpr float kGravity = 9.81f;     // m/s^2
constexpr float kTopSpeed = 100.0f;   // m/s, above anything a car reaches: a straight's "limit"
constexpr float kCurvatureSpan = 6;   // metres before and after a point that its bend is measured over

// Unit vector to the right of the horizontal direction from `a` to `b` (yaw turns +z toward +x).
engine::Vector3 rightOf(const engine::Vector3& a, const engine::Vector3& b) {
    float tx = b.x - a.x, tz = b.z - a.z;
    float len = std::hypot(tx, tz);
    if (len < 1e-6f) return {1, 0, 0};
    return {tz / len, 0, -tx / len};
}

// Signed curvature of the circle through a, b, c on the ground, 1/m, + bending right.
float curvatureThrough(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    float abx = b.x - a.x, abz = b.z - a.z, bcx = c.x - b.x, bcz = c.z - b.z, cax = a.x - c.x, caz = a.z - c.z;
    float ab = std::hypot(abx, abz), bc = std::hypot(bcx, bcz), ca = std::hypot(cax, caz);
    if (ab * bc * ca < 1e-6f) return 0;
    // Positive when b->c turns from a->b toward the right (from +z toward +x).
    float cross = abz * bcx - abx * bcz;
    return 2.0f * cross / (ab * bc * ca);
}

}  // namespace

routeLine sharedRacingLine(const std::vector<engine::Vector3>& centre, float room) {
    struct Entry {
        std::vector<engine::Vector3> centre;
        float room;
        routeLine line;
    };
    constexpr std::size_t kKept = 8;
    static std::mutex lock;
    static std::deque<Entry> kept;
    // Bit for bit the same input, so that the line is the one racingLine would give now.
    auto same = [&](const Entry& e) {
        return std::memcmp(&e.room, &room, sizeof room) == 0 && e.centre.size() == centre.size() &&
               (centre.empty() || std::memcmp(e.centre.data(), centre.data(), centre.size() * sizeof(engine::Vector3)) == 0);
    };
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const Entry& e : kept)
            if (same(e)) return e.line;
    }
    routeLine line = racingLine(routeLine(centre), room);
    std::lock_guard<std::mutex> guard(lock);
    kept.push_back({centre, room, line});
    if (kept.size() > kKept) kept.pop_front();
    return line;
}

routeLine racingLine(const routeLine& centre, float room, float spacing) {
    const float length = centre.length();
    if (centre.points().size() < 2 || length < 2 * spacing || room <= 0) return centre;
    const std::size_t n = static_cast<std::size_t>(std::ceil(length / spacing)) + 1;
    const float step = length / static_cast<float>(n - 1);
    std::vector<engine::Vector3> mid(n), right(n);
    for (std::size_t i = 0; i < n; ++i) mid[i] = centre.pointAt(step * static_cast<float>(i));
    for (std::size_t i = 0; i < n; ++i) right[i] = rightOf(mid[i == 0 ? 0 : i - 1], mid[std::min(i + 1, n - 1)]);

    std::vector<float> offset(n, 0.0f);
    auto at = [&](std::size_t i) { return mid[i] + right[i] * offset[i]; };
    const auto last = static_cast<std::ptrdiff_t>(n - 1);
    auto near = [&](std::size_t i, std::ptrdiff_t k) {
        return at(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(i) + k, 0, last)));
    };
    // Each point moves sideways to the middle of its neighbours, first far ones (whole corners),
    // then nearer ones; the ends stay on the centre line.
    for (std::ptrdiff_t reach : {48, 24, 12, 6, 3, 1}) {
        for (int pass = 0; pass < 40; ++pass) {
            for (std::size_t i = 1; i + 1 < n; ++i) {
                engine::Vector3 want = (near(i, -reach) + near(i, reach)) * 0.5f - mid[i];
                offset[i] = std::clamp(want.x * right[i].x + want.z * right[i].z, -room, room);
            }
        }
    }
    std::vector<engine::Vector3> points(n);
    for (std::size_t i = 0; i < n; ++i) points[i] = at(i);
    return routeLine(std::move(points));
}

speedPlan::speedPlan(const routeLine& line, float grip, float hairpinGrip, float decel) {
    const auto& pts = line.points();
    const std::size_t n = pts.size();
    if (n < 2) {
        speed_.assign(1, kTopSpeed);
        curvature_.assign(1, 0.0f);
        return;
    }
    spacing_ = std::max(line.length() / static_cast<float>(n - 1), 1e-3f);
    const std::size_t span = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kCurvatureSpan / spacing_)));
    curvature_.resize(n);
    speed_.resize(n);
    // m/s^2 a bend of curvature k may take
    auto lateralAt = [&](float k) { return kGravity * (grip + (hairpinGrip - grip) * std::min(1.0f, k / kHairpinCurvature)); };
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t lo = i >= span ? i - span : 0, hi = std::min(i + span, n - 1);
        curvature_[i] = lo == i || hi == i ? 0.0f : curvatureThrough(pts[lo], pts[i], pts[hi]);
        float k = std::abs(curvature_[i]);
        speed_[i] = k > 1e-6f ? std::min(kTopSpeed, std::sqrt(lateralAt(k) / k)) : kTopSpeed;
    }
    for (std::size_t i = n - 1; i-- > 0;) {
        float v = speed_[i + 1];
        // Braking shares the tyres with the bend; a third of it is always there (the car is planned
        // below its limit), and a downhill pulls the other way.
        float cornerUse = std::min(1.0f, v * v * std::abs(curvature_[i + 1]) / lateralAt(std::abs(curvature_[i + 1])));
        float brake = decel * std::max(0.33f, std::sqrt(1.0f - cornerUse * cornerUse));
        float run = std::max(std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].z - pts[i].z), 1e-3f);
        float downhill = (pts[i].y - pts[i + 1].y) / run;
        brake = std::max(1.0f, brake - kGravity * downhill);
        speed_[i] = std::min(speed_[i], std::sqrt(v * v + 2.0f * brake * spacing_));
    }
}

std::size_t speedPlan::indexAt(float d) const {
    float i = std::round(d / spacing_);
    if (!(i > 0)) return 0;
    return std::min(static_cast<std::size_t>(i), speed_.size() - 1);
}

float speedPlan::at(float d) const { return speed_[indexAt(d)]; }

float speedPlan::lowestAhead(float d, float ahead) const {
    std::size_t from = indexAt(d), to = indexAt(d + std::max(ahead, 0.0f));
    return *std::min_element(speed_.begin() + static_cast<std::ptrdiff_t>(from), speed_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
}

float speedPlan::curvatureAt(float d) const { return curvature_[indexAt(d)]; }

}  // namespace content
