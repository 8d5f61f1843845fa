// Tyre grip against slip. A curve rises from 0 to its extremum (slip s_e, value v_e), falls to its
// asymptote (s_a, v_a) and stays flat beyond, with zero slope at both breakpoints:
//   |s| <= s_e:        u = |s| / s_e,                 f = v_e u (2 - u)
//   s_e < |s| < s_a:   w = (|s| - s_e) / (s_a - s_e), f = v_e + (v_a - v_e)(3w^2 - 2w^3)
// f is a friction coefficient: force = f x normal force.
//
// Forward and sideways grip are combined in two ways. A braked, locked or freely rolling wheel
// (slip ratio <= 0) shares one friction circle in slip normalised by each curve's extremum: a
// locked rear wheel uses up its grip and the rear steps out. A driven wheel that still grips
// sideways keeps its side grip first and puts down only what is left of the friction ellipse
// (with the circle, spinning rear wheels lose their side grip and a car at full throttle cannot
// run straight). Once the driven wheel slides sideways past its peak (slip angle from one to two
// extrema) the circle takes over again, so throttle holds a slide: power oversteer.
#pragma once

namespace engine {

/// Forward speed below which slips are measured against this floor (m/s), so that a standing or
/// creeping car does not read as sliding.
constexpr float kSlipSpeedFloor = 1.5f;

/// One grip curve: extremum and asymptote.
struct TyreCurve {
    float extremumSlip = 0.2f;     ///< slip of the peak
    float extremumValue = 1.0f;    ///< friction coefficient at the peak
    float asymptoteSlip = 0.5f;    ///< slip from which grip stays flat
    float asymptoteValue = 0.75f;  ///< friction coefficient of a full slide
    /// Friction coefficient at `slip` (either sign); never negative.
    float evaluate(float slip) const;
};

/// Default forward curve: slip ratio peak 1.0 at 0.15, held by a spinning or locked wheel, so
/// that more power never puts less on the road.
TyreCurve defaultForwardCurve();
/// Default sideways curve: slip angle peak at 0.2 rad (11 degrees), a full slide keeps 0.75.
TyreCurve defaultSidewaysCurve();

/// Slip angle in radians: atan2(vSide, max(|vForward|, floor)). Speeds in m/s.
float slipAngle(float vForward, float vSide);
/// Slip ratio: (surface speed - vForward) / max(|vForward|, floor). Speeds in m/s.
float slipRatio(float surfaceSpeed, float vForward);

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
