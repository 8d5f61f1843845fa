/*
 * Measures a route by distance travelled and turns positions on it into steering angles, speed
 * limits and button presses. The constructor builds a running distance for each kept point, and
 * the lookups bisect that table, so it has to stay sorted and parallel to the points. Bend radii
 * come from interpolated points, and the speed limit is built on those radii. Distances along the
 * route include height, while nearness, bends and headings are judged on the ground plane.
 */
#include "content/locations/autopilot_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {
float horizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

routeLine::routeLine(std::vector<engine::Vector3> points) {
    // Each point is compared with the last one kept, not its direct predecessor, so a run of tiny
    // steps is thinned until it adds up to over a millimetre. This keeps `along_` strictly rising.
    for (const auto& p : points)
        if (points_.empty() || engine::distance(points_.back(), p) > 1e-3f) points_.push_back(p);
    float d = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i) d += engine::distance(points_[i - 1], points_[i]);
        along_.push_back(d);
    }
}

float routeLine::project(const engine::Vector3& p, float fromDistance, float back, float ahead) const {
    if (points_.size() < 2) return 0;
    float lo = fromDistance - back, hi = fromDistance + ahead;
    // `bestD` starts at the clamped old distance, which is the answer when the window reaches no
    // segment.
    float best = std::numeric_limits<float>::max(), bestD = std::clamp(fromDistance, 0.0f, length());
    // Only the segments that reach into the window: the first is found by bisection, since a
    // long route has thousands of points and this runs every frame.
    const auto first = std::lower_bound(along_.begin() + 1, along_.end(), lo);
    // Entry i + 1 of `along_` ends segment i, hence the minus one; searching from the second entry
    // keeps it from going below zero.
    for (std::size_t i = static_cast<std::size_t>(first - along_.begin()) - 1; i + 1 < points_.size(); ++i) {
        if (along_[i] > hi) break;
        if (along_[i + 1] < lo) continue;
        engine::Vector3 a = points_[i], b = points_[i + 1];
        float ex = b.x - a.x, ez = b.z - a.z;
        float len2 = ex * ex + ez * ez;
        float t = len2 > 0 ? ((p.x - a.x) * ex + (p.z - a.z) * ez) / len2 : 0;
        // Only the part of the segment inside the window counts.
        float span = along_[i + 1] - along_[i];
        float tLo = span > 0 ? std::max(0.0f, (lo - along_[i]) / span) : 0.0f;
        float tHi = span > 0 ? std::min(1.0f, (hi - along_[i]) / span) : 1.0f;
        // The inner max keeps the bounds in order, since std::clamp is undefined when low exceeds
        // high.
        t = std::clamp(t, tLo, std::max(tLo, tHi));
        engine::Vector3 q = a + (b - a) * t;
        float dist = horizontalDistance(p, q);
        if (dist < best) {
            best = dist;
            bestD = along_[i] + (along_[i + 1] - along_[i]) * t;
        }
    }
    return bestD;
}

engine::Vector3 routeLine::pointAt(float d) const {
    if (points_.empty()) return {};
    if (d <= 0) return points_.front();
    if (d >= length()) return points_.back();
    // The two early returns guarantee a neighbour on both sides here.
    auto it = std::upper_bound(along_.begin(), along_.end(), d);
    std::size_t i = static_cast<std::size_t>(it - along_.begin());  // along_[i-1] <= d < along_[i]
    float seg = along_[i] - along_[i - 1];
    float t = seg > 0 ? (d - along_[i - 1]) / seg : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}

float routeLine::radiusAt(float d, float span) const {
    engine::Vector3 a = pointAt(d - span), b = pointAt(d), c = pointAt(d + span);
    float ab = horizontalDistance(a, b), bc = horizontalDistance(b, c), ca = horizontalDistance(c, a);
    float cross2 = std::abs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));  // twice the area
    if (cross2 < 1e-4f) return 1e6f;
    // Circumradius is abc / (4 x area), and `cross2` is already twice the area.
    return std::min(1e6f, ab * bc * ca / (2.0f * cross2));
}

float headingError(const engine::Vector3& forward, const engine::Vector3& from, const engine::Vector3& target) {
    float tx = target.x - from.x, tz = target.z - from.z;
    // Right of a heading (fx, fz) on the ground is (fz, -fx): yaw turns +z toward +x.
    float ahead = forward.x * tx + forward.z * tz;
    float right = forward.z * tx - forward.x * tz;
    // Only the ratio matters, so `forward` need not be unit length; a target at `from` gives 0.
    return std::atan2(right, ahead);
}

float allowedSpeed(const routeLine& route, float d, float lookahead, float grip, float decel) {
    float best = std::numeric_limits<float>::max();
    const float step = 3.0f;
    for (float s = 0; s <= lookahead; s += step) {
        float r = route.radiusAt(d + s, 8.0f);
        float corner = std::sqrt(grip * 9.81f * r);
        // With grip 1, a 15 m radius allows 12.1 m/s; 30 m before it, at 7 m/s^2, that becomes
        // sqrt(147 + 420) = 23.8 m/s.
        best = std::min(best, std::sqrt(corner * corner + 2.0f * decel * s));
    }
    return best;
}

int pressModulator::next(float wanted) {
    wanted = std::clamp(wanted, -1.0f, 1.0f);
    error_ += wanted;
    int press = 0;
    if (error_ >= 0.5f) press = 1;
    else if (error_ <= -0.5f) press = -1;
    // The remainder stays within -0.5 to 0.5 and carries over: a steady 0.25 presses on the second
    // call, then on every fourth.
    error_ -= static_cast<float>(press);
    return press;
}

}  // namespace content
