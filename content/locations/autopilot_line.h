// The line the test autopilot drives and the speed it plans along it.
//
// The line: the centre line resampled at an even spacing, each point free to move sideways by up
// to `room` metres. Pulling every point toward the middle of its neighbours (an elastic band held
// between the road's edges) gives the shortest way within the room: straight toward the inside
// of the apex, the turn gathered there, straight out again. Its apex is tighter
// than the centre line's, but the plan slows for it, and the straighter approach and exit pay
// for that: a line that spreads the turn evenly (least curvature) holds the car at its grip for
// the whole corner, which this car, pushing wide, cannot keep up.
// The band is relaxed first over far neighbours and then over nearer ones, so that the whole bend,
// not just its apex, takes part.
//
// The speed: every point allows sqrt(grip x g / curvature); walking back from the end, braking
// (what the tyres leave once the bend takes its share, less the pull of a downhill) limits each
// point to what the car can still shed before the next one.
#pragma once
#include <vector>

#include "content/locations/autopilot_rules.h"

namespace content {

/// The centre line `centre` resampled every `spacing` metres and moved sideways by up to `room`
/// metres to open its bends; it starts and ends on the centre line.
routeLine racingLine(const routeLine& centre, float room, float spacing = 2.0f);

/// racingLine(routeLine(centre), room), worked out once per process for each centre line and
/// room (the last few are kept): the elastic band takes milliseconds, and every run of a config
/// asks for the same line again.
routeLine sharedRacingLine(const std::vector<engine::Vector3>& centre, float room);

/// Curvature (1/m) from which a bend counts as a hairpin in a speed plan: a 15 m radius.
inline constexpr float kHairpinCurvature = 1.0f / 15.0f;

/// Highest speeds along a line, m/s, for tyres of friction `grip` (of g) in open bends, falling
/// to `hairpinGrip` in hairpins (a car with a locked rear axle pushes wide in tight turns), that
/// brake at up to `decel` m/s^2 on the level.
class speedPlan {
public:
    /// Plans `line` (usually a racing line); the end of the line is planned to be passed at speed.
    speedPlan(const routeLine& line, float grip, float hairpinGrip, float decel);
    /// The highest speed at distance `d` along the line, m/s (clamped to its ends).
    float at(float d) const;
    /// The lowest planned speed from `d` to `d + ahead` metres, m/s.
    float lowestAhead(float d, float ahead) const;
    /// Curvature of the line at distance `d`, 1/m, positive bending right (clamped to its ends).
    float curvatureAt(float d) const;

private:
    float spacing_ = 2;
    std::vector<float> speed_;      // m/s at each point of the plan
    std::vector<float> curvature_;  // 1/m at each point, + right
    std::size_t indexAt(float d) const;
};

}  // namespace content
