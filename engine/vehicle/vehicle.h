// The car model, in the manner of a raycast vehicle: a rigid chassis in the physics world carried
// by four wheels that are rays, not bodies.
//
// Once per physics step (beforePhysicsStep) the model reads the body's speed, runs the game's hook,
// follows the steering input, picks the gear and decides whether the standing car may rest. In
// each substep (physicsSubstep, four of 5 ms by default) every wheel casts its ray, the suspension
// pushes (spring about the target position plus the weight the corner carries, damper, anti-roll),
// the engine drives the wheels through the gearbox, and each tyre applies impulses clamped by its
// grip: the impulse that would cancel the contact's sideways speed, and the one that would match
// the wheel's surface to the road, each limited by the friction circle times load times substep.
// Sliding appears by itself once the grip falls below what holding would need.
//
// Conventions: the chassis frame has x to the right, y up, z forward; wheels FL, FR, RL, RR. A
// wheel's local position is the top of its suspension travel, where the wheel centre sits fully
// compressed; compression runs from 0 (fully extended) to the suspension distance. Positive
// steering turns right, positive sideways slip means the contact slides to the right.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/physics/physics_world.h"
#include "engine/vehicle/engine_curve.h"
#include "engine/vehicle/gearbox.h"
#include "engine/vehicle/tyre.h"

namespace engine {

/// Which wheels the engine drives.
enum class DriveType { RWD, FWD, AWD };

/// Wheel order in every array of the model.
enum WheelIndex { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

/// A suspension spring: rate, damper and the position the car rests at.
struct SuspensionSpring {
    float spring = 35000;         ///< spring rate, N/m
    float damper = 1500;          ///< damper rate, N s/m
    float targetPosition = 0.5f;  ///< rest position, 0 fully extended .. 1 fully compressed
    bool operator==(const SuspensionSpring&) const = default;
};

/// The fixed description of one wheel (what a wheel collider holds).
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
    WheelState state;        ///< written by the model
};

/// Everything of the car except its wheels and body.
struct VehicleSettings {
    float horsePower = 130;            ///< catalogue power, hp
    float torque = 149;                ///< catalogue peak torque, N m
    float idleRpm = 900;               ///< engine idle, rpm
    DriveType drive = DriveType::RWD;  ///< driven wheels
    float rearTorqueShare = 0.6f;      ///< all-wheel drive: share of the torque sent to the rear
    float drivetrainEfficiency = 0.87f;  ///< wheel torque per engine torque times ratio
    float finalDrive = 0;              ///< final drive ratio; 0 chooses it from the engine (see autoFinalDrive)
    float engineInertia = 0.15f;       ///< kg m^2 of the engine's turning parts, felt at the driven wheels in gear
    bool automaticGear = true;         ///< the automatic chooses the gears
    float brakeTorque = 1500;          ///< N m on each wheel at full brake
    float handbrakeTorque = 4000;      ///< N m on each rear wheel at full handbrake
    float maxSteerAngle = 40;          ///< degrees at full steering input
    float steeringSensitivity = 2;     ///< steering follows the input at this many x 90 degrees per second
    float antiRollFront = 1500;        ///< N per full travel of difference between the front wheels
    float antiRollRear = 1500;         ///< N per full travel of difference between the rear wheels
    float dragCoefficient = 0.42f;     ///< air drag, N per (m/s)^2
    float rollingResistance = 0.015f;  ///< rolling resistance per newton of load
};

/// The driver's inputs, taken as written (values outside their range are limited when used).
struct VehicleInputs {
    float gas = 0;        ///< throttle 0..1
    float brake = 0;      ///< brake 0..1; held at a standstill it engages reverse
    float steering = 0;   ///< -1 full left .. 1 full right
    float handbrake = 0;  ///< 0..1, rear wheels
    bool neutral = false; ///< true holds the gearbox in neutral
};

/// The car model.
class Vehicle : public PhysicsStepListener {
public:
    /// A model driving the dynamic body `chassis` of `world`; it joins the world's steps at once.
    Vehicle(PhysicsWorld& world, BodyId chassis, const VehicleSettings& settings,
            const std::array<WheelSettings, 4>& wheels);
    /// Leaves the world's steps.
    ~Vehicle() override;
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    VehicleSettings settings;     ///< may be changed at any time
    std::array<Wheel, 4> wheels;  ///< FL, FR, RL, RR
    VehicleInputs input;          ///< written by the driver every frame
    Gearbox gearbox;              ///< ratios may be changed; gear and direction through the calls below
    /// Runs every physics step right after the speed update (the game's drift check).
    std::function<void(Vehicle&)> afterSpeedUpdate;

    /// Speed of the body in km/h: its velocity's length in m/s x 3.6, updated first in each step.
    float speed() const { return speed_; }
    /// Signed speed along the chassis heading, m/s, same moment as speed().
    float forwardSpeed() const { return forwardSpeed_; }
    /// Redline of the engine, rpm.
    float maxEngineRpm() const { return engine_.maxRpm(); }
    /// Engine speed now, rpm.
    float currentEngineRpm() const { return rpm_; }
    /// Current gear, zero-based.
    int currentGear() const { return gearbox.gear(); }
    /// 1 forward, -1 reverse.
    int direction() const { return gearbox.direction(); }
    /// True while a gear change is under way.
    bool changingGear() const { return gearbox.changing(); }
    /// Shifts one gear up.
    void shiftUp() { gearbox.shiftUp(); }
    /// Shifts one gear down.
    void shiftDown() { gearbox.shiftDown(); }
    /// True while the standing car rests and the model does no physics work.
    bool atRest() const { return atRest_; }
    /// Setting false wakes the car so it settles again (after its wheels changed); true rests it now.
    void setAtRest(bool rest);
    /// The engine curve built from settings.horsePower and settings.torque.
    const EngineCurve& engineCurve() const { return engine_; }
    /// The chassis body.
    BodyId chassis() const { return chassis_; }
    /// World pose of a wheel's centre with steering, camber and spin, for drawing.
    Pose wheelPose(int wheel) const;
    /// Weight the wheel's spring carries at rest (kg), from the body's mass and centre of mass.
    float sprungMass(int wheel) const;
    /// The final drive chosen when settings.finalDrive is 0: top gear reaches the redline a little
    /// above the speed where air drag eats all the power, kept within 2.5 .. 4.5.
    float autoFinalDrive() const;

    void beforePhysicsStep(float dt) override;
    void physicsSubstep(float h) override;

private:
    PhysicsWorld& world_;
    BodyId chassis_;
    EngineCurve engine_;
    float engineBuiltFrom_[3] = {-1, -1, -1};
    float speed_ = 0, forwardSpeed_ = 0, rpm_ = 0;
    float restTimer_ = 0, reverseTimer_ = 0;
    bool atRest_ = false, standing_ = false;
    std::array<float, 4> sprung_{};
    std::uint64_t substepCount_ = 0;

    void refreshEngine();
    void updateSprungMasses();
    void updateSteering(float dt);
    void updateDirection(float dt);
    void updateRest(float dt);
    float throttle() const;
    float brakePedal() const;
    float drivenWheelSpeed() const;
    void clearContacts();
};

}  // namespace engine
