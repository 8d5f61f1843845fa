// Slips of a tyre and how its two grip curves (engine/physics/wheel.h) combine.
//
// Forward and sideways grip are combined in two ways. A braked, locked or freely rolling wheel
// (slip ratio <= 0) shares one friction circle in slip normalised by each curve's extremum: a
// locked rear wheel uses up its grip and the rear steps out. A driven wheel that still grips
// sideways keeps its side grip first and puts down only what is left of the friction ellipse
// (with the circle, spinning rear wheels lose their side grip and a car at full throttle cannot
// run straight). Once the driven wheel slides sideways past its peak (slip angle from one to two
// extrema) the circle takes over again, so throttle holds a slide: power oversteer.
#pragma once
#include "engine/physics/wheel.h"

namespace engine {

/// Forward speed below which slips are measured against this floor (m/s), so that a standing or
/// creeping car does not read as sliding.
constexpr float kSlipSpeedFloor = 1.5f;

/// Slip angle in radians: atan2(vSide, max(|vForward|, floor)). Speeds in m/s.
float slipAngle(float vForward, float vSide);
/// Slip ratio: (surface speed - vForward) / max(|vForward|, floor). Speeds in m/s.
float slipRatio(float surfaceSpeed, float vForward);

/// Forward curve of a performance road tyre: grip along the heading peaks at 1.35 at a slip ratio
/// of 0.1 and falls to 1.0 for a spinning or locked wheel (a sliding tyre keeps about three quarters
/// of its peak on dry asphalt, and front-engined rear-drive sports cars on such tyres launch at
/// close to 1 g). The engine's default forward curve is a plain tyre that holds 1.0 at any slip.
TyreCurve performanceTyreForward();

/// Largest forward and sideways friction coefficients a tyre offers together.
struct CombinedGrip {
    float forward = 0;   ///< |coefficient| available along the wheel's heading
    float sideways = 0;  ///< |coefficient| available across it
};

/// The friction circle: with k = ratio / forward extremum and a = angle / sideways extremum,
/// rho = sqrt(k^2 + a^2); each direction gets its curve's value at rho times its share k/rho, a/rho.
CombinedGrip combinedGrip(const TyreCurve& forward, const TyreCurve& sideways, float ratio, float angle);

/// Grip of one tyre at a slip ratio and slip angle.
struct TyreGrip {
    float sideways = 0;       ///< |coefficient| available across the wheel
    float forwardCircle = 0;  ///< forward coefficient of the friction circle
    float forwardDriven = 0;  ///< forward coefficient of a driven wheel before the side takes its share
    float blend = 1;          ///< 0: driven wheel keeping side grip first .. 1: friction circle
    /// Forward coefficient left once the side force uses the fraction `sideUse` of the sideways peak.
    float forwardAfter(float sideUse) const;
};

/// The grip of a tyre, choosing and blending the two combinations described above.
TyreGrip tyreGrip(const TyreCurve& forward, const TyreCurve& sideways, float ratio, float angle);

}  // namespace engine
