// The driving decisions of the test autopilot, apart from the game: where the centre line leads,
// how hard to steer toward a point ahead on it, and how fast the bends ahead allow the car to go.
// The car is driven only through the on-screen hold buttons, which are either held or not, so a
// wanted steering or throttle amount between 0 and 1 is turned into a pattern of presses over
// successive frames (a sigma-delta modulator) whose average is that amount.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace content {

/// A centre line as a polyline in world coordinates, metres, in driving order.
class routeLine {
public:
    /// A route through `points` (consecutive duplicates are dropped).
    explicit routeLine(std::vector<engine::Vector3> points);
    /// The points.
    const std::vector<engine::Vector3>& points() const { return points_; }
    /// Distance along the route from its first point to point i, metres.
    float distanceAt(std::size_t i) const { return along_.at(i); }
    /// Total length, metres.
    float length() const { return along_.empty() ? 0 : along_.back(); }
    /// Distance along the route of the point nearest to `p` (horizontally) among the points from
    /// `fromDistance - back` to `fromDistance + ahead` metres along it.
    float project(const engine::Vector3& p, float fromDistance, float back, float ahead) const;
    /// The point at distance `d` along the route (clamped to its ends).
    engine::Vector3 pointAt(float d) const;
    /// Horizontal radius of the bend at distance `d`, measured over points `span` metres before and
    /// after it, metres; a very large number on a straight.
    float radiusAt(float d, float span) const;

private:
    std::vector<engine::Vector3> points_;
    std::vector<float> along_;
};

/// Signed horizontal angle from heading `forward` to the direction from `from` to `target`,
/// radians; positive when the target lies to the right.
float headingError(const engine::Vector3& forward, const engine::Vector3& from, const engine::Vector3& target);

/// Highest speed (m/s) at which the car may be at distance `d` on the route so that it can still
/// slow for every bend within `lookahead` metres: each bend of radius R allows sqrt(grip x g x R),
/// and braking at `decel` m/s^2 adds speed with distance before it.
float allowedSpeed(const routeLine& route, float d, float lookahead, float grip, float decel);

/// Turns a wanted amount in [-1, 1] into presses (-1, 0 or 1) whose average is that amount.
class pressModulator {
public:
    /// This frame's press for `wanted` (clamped into [-1, 1]).
    int next(float wanted);
    /// Forgets the accumulated error.
    void reset() { error_ = 0; }

private:
    float error_ = 0;
};

}  // namespace content
