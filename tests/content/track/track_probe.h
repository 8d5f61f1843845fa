// Measuring tools for the track tests: a downward ray against a mesh, and a point-mass lap model
// that tells how long a car needs over a course, so the place times can be judged against the
// roads actually built.
#pragma once
#include <unordered_map>
#include <vector>

#include "content/track/track_data.h"

namespace tracktest {

/// Vertical rays against one mesh, through a grid of its triangles.
class meshProbe {
public:
    /// Indexes `mesh` (kept by reference).
    explicit meshProbe(const content::meshData& mesh);
    /// Highest surface point at (x, z) not above `fromY`, metres; false when the ray hits nothing.
    bool hitBelow(float x, float z, float fromY, float& y, engine::Vector3* normal = nullptr) const;

private:
    const content::meshData& mesh_;
    std::unordered_map<long long, std::vector<std::uint32_t>> cells_;
};

/// A car for the lap model.
struct carModel {
    float mass;        ///< kg
    float power;       ///< effective power at the wheels, W
    float topSpeed;    ///< m/s
    float grip;        ///< tyre grip, g
};
/// A stage-3 racing car driven on a perfect line.
carModel racingCar();
/// A stock hatch of about 130 hp.
carModel stockHatch();

/// Seconds from the start line to the finish line for `car` starting at rest at the path's first
/// point: bends limit the speed to sqrt(grip g R), power and drag the acceleration, grip the
/// braking, and the grade helps or hinders.
float lapTime(const content::configCourse& course, const carModel& car);

/// Steepest grade along `path` over `window` metres, as a fraction.
float steepestGrade(const std::vector<engine::Vector3>& path, float window);

}  // namespace tracktest
