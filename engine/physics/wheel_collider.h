// A wheel of a raycast vehicle on a game object: its description (radius, travel, spring, tyre
// curves) and what it is doing. The vehicle controller of the car drives it: every physics step it
// takes the wheel object's place on the car as the top of the suspension travel, and it writes the
// wheel's state. A wheel collider without a vehicle does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/wheel.h"

namespace engine {

/// A physics wheel; the inherited settings (radius, mass, suspensionDistance, suspensionSpring,
/// camber, forwardFriction, sidewaysFriction) may be changed at any time. Its `localPosition` is
/// overwritten from the object's place on the car before every step: move the object instead.
class WheelCollider : public Component, public WheelSettings {
public:
    /// What the wheel is doing; written by the vehicle in every substep.
    WheelState state;
    /// True while the wheel touches ground.
    bool isGrounded() const { return state.grounded; }
    /// Copies the ground contact into `hit`; false (and all zeros) while the wheel touches nothing.
    bool getGroundHit(WheelHit& hit) const {
        hit = state.grounded ? state.hit : WheelHit{};
        return state.grounded;
    }
    /// Spin in revolutions per minute, positive rolling forward.
    float rpm() const { return state.angularVelocity * 60.0f / (2.0f * 3.14159265358979323846f); }
    /// Steering angle in degrees, positive to the right.
    float steerAngle() const { return state.steerAngle; }
};

}  // namespace engine
