// What a wheel is to the physics: its description (position on the car, radius, travel, spring,
// tyre curves) and what it is doing (contact, compression, spin). The vehicle model works on these;
// a wheel collider component holds one of each.
//
// A tyre curve gives grip against slip. It rises from 0 to its extremum (slip s_e, value v_e),
// falls to its asymptote (s_a, v_a) and stays flat beyond, with zero slope at both breakpoints:
//   |s| <= s_e:        u = |s| / s_e,                 f = v_e u (2 - u)
//   s_e < |s| < s_a:   w = (|s| - s_e) / (s_a - s_e), f = v_e + (v_a - v_e)(3w^2 - 2w^3)
// f is a friction coefficient: force = f x normal force.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

/// One grip curve: extremum and asymptote.
struct TyreCurve {
    float extremumSlip = 0.2f;     ///< slip of the peak
    float extremumValue = 1.0f;    ///< friction coefficient at the peak
    float asymptoteSlip = 0.5f;    ///< slip from which grip stays flat
    float asymptoteValue = 0.75f;  ///< friction coefficient of a full slide
    /// Friction coefficient at `slip` (either sign); never negative.
    float evaluate(float slip) const;
    bool operator==(const TyreCurve&) const = default;
};

/// Default forward curve: slip ratio peak 1.0 at 0.15, held by a spinning or locked wheel, so
/// that more power never puts less on the road.
TyreCurve defaultForwardCurve();
/// Default sideways curve: slip angle peak at 0.2 rad (11 degrees), a full slide keeps 0.75.
TyreCurve defaultSidewaysCurve();

/// A suspension spring: rate, damper and the position the car rests at.
struct SuspensionSpring {
    float spring = 35000;         ///< spring rate, N/m
    float damper = 1500;          ///< damper rate, N s/m
    float targetPosition = 0.5f;  ///< rest position, 0 fully extended .. 1 fully compressed
    bool operator==(const SuspensionSpring&) const = default;
};

/// The description of one wheel.
struct WheelSettings {
    Vector3 localPosition;              ///< top of the travel in the chassis frame, metres
    float radius = 0.3f;                ///< metres
    float mass = 20;                    ///< kg; sets the spin inertia mass x radius^2 / 2
    float suspensionDistance = 0.2f;    ///< suspension travel, metres
    SuspensionSpring suspensionSpring;  ///< spring, damper, target position
    float camber = 0;                   ///< degrees, positive tilts the top outward (drawing only)
    TyreCurve forwardFriction = defaultForwardCurve();    ///< grip along the heading (slip ratio)
    TyreCurve sidewaysFriction = defaultSidewaysCurve();  ///< grip across it (slip angle, rad)
};

/// A wheel's ground contact; all zeros while the wheel touches nothing.
struct WheelHit {
    Vector3 point;           ///< contact point, world metres
    Vector3 normal;          ///< ground normal
    Vector3 forwardDir;      ///< wheel heading along the ground
    Vector3 sidewaysDir;     ///< to the wheel's right along the ground
    float force = 0;         ///< suspension load, N
    float forwardSlip = 0;   ///< slip ratio (surface speed - road speed) / max(|road speed|, 1.5 m/s)
    float sidewaysSlip = 0;  ///< slip angle, radians: atan2(side speed, max(|forward speed|, 1.5 m/s))
    BodyId collider;         ///< the body the wheel stands on
};

/// What a wheel is doing now.
struct WheelState {
    bool grounded = false;        ///< the ray met ground within travel plus radius
    WheelHit hit;                 ///< contact of the last substep
    float compression = 0;        ///< metres, 0 fully extended
    float angularVelocity = 0;    ///< rad/s, positive rolling forward
    float rotationAngle = 0;      ///< accumulated spin for drawing, degrees in [0, 360)
    float steerAngle = 0;         ///< degrees, positive to the right
    float driveTorque = 0;        ///< N m of the last substep
    float brakeTorque = 0;        ///< N m of the last substep
};

/// One wheel: description and state.
struct Wheel {
    WheelSettings settings;  ///< may be changed at any time
    WheelState state;        ///< written by the vehicle model
};

}  // namespace engine
