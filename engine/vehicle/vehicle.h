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
// Sliding appears by itself once the grip falls below what holding would need. The forward impulse
// acts at the contact patch, so acceleration and braking move load between the axles; with the
// automatic gearbox a traction control keeps gripping driven wheels at their forward peak.
//
// Choices that keep every tuning corner sane: the spring carries the corner's weight, so the car
// rests at its target position whatever the rate; a stiff, critically damped bump stop ends the
// travel; while the car stands without throttle its dampers work at critical damping, so it
// settles in a second or two; the standing car then rests (the body sleeps) until a pedal, a
// collision or setAtRest(false) wakes it. A car below a crawl with no throttle is held by its
// brakes, its tyres sticking to the road up to their peak grip, so it waits on a slope until the
// driver gives gas or engages reverse. The engine's inertia turns with the driven wheels in
// gear; pulling the handbrake opens the clutch. Drive is cut while the gearbox shifts; brake held
// at a standstill engages reverse, where the pedals swap roles.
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
    bool automaticGear = true;         ///< the automatic chooses the gears (and its traction control trims wheelspin)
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
    /// Where a wheel's description and state live when someone else holds them (wheel colliders).
    struct WheelBinding {
        WheelSettings* settings = nullptr;  ///< read every step
        WheelState* state = nullptr;        ///< written every substep
    };
    /// A model driving the dynamic body `chassis` of `world` on wheels of its own; it joins the
    /// world's steps at once.
    Vehicle(PhysicsWorld& world, BodyId chassis, const VehicleSettings& settings,
            const std::array<WheelSettings, 4>& wheels);
    /// The same on wheels held elsewhere, which must outlive the model (null entries: own wheels).
    Vehicle(PhysicsWorld& world, BodyId chassis, const VehicleSettings& settings,
            const std::array<WheelBinding, 4>& wheels);
    /// Leaves the world's steps.
    ~Vehicle() override;
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    VehicleSettings settings;     ///< may be changed at any time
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
    /// True while the brakes hold the car at a standstill: it came below a crawl with no throttle,
    /// and it stays held until the throttle of its direction is pressed.
    bool holding() const { return holding_; }
    /// Setting false wakes the car so it settles again (after its wheels changed); true rests it now.
    void setAtRest(bool rest);
    /// The engine curve built from settings.horsePower and settings.torque.
    const EngineCurve& engineCurve() const { return engine_; }
    /// The chassis body.
    BodyId chassis() const { return chassis_; }
    /// Description of wheel FL, FR, RL or RR (0..3); may be changed at any time.
    WheelSettings& wheelSettings(int wheel) { return *settings_[wheel & 3]; }
    /// Description of a wheel.
    const WheelSettings& wheelSettings(int wheel) const { return *settings_[wheel & 3]; }
    /// What a wheel is doing.
    const WheelState& wheelState(int wheel) const { return *states_[wheel & 3]; }
    /// World pose of a wheel's centre with steering, camber and spin, for drawing.
    Pose wheelPose(int wheel) const;
    /// Weight the wheel's spring carries at rest (kg), from the body's mass and centre of mass.
    float sprungMass(int wheel) const;
    /// The final drive chosen when settings.finalDrive is 0: top gear reaches the redline a little
    /// above the speed where air drag eats all the power, kept within 1.5 .. 4.5.
    float autoFinalDrive() const;

    void beforePhysicsStep(float dt) override;
    void physicsSubstep(float h) override;

private:
    PhysicsWorld& world_;
    BodyId chassis_;
    std::array<Wheel, 4> own_;
    std::array<WheelSettings*, 4> settings_{};
    std::array<WheelState*, 4> states_{};
    EngineCurve engine_;
    float engineBuiltFrom_[3] = {-1, -1, -1};
    float speed_ = 0, forwardSpeed_ = 0, rpm_ = 0;
    float restTimer_ = 0, reverseTimer_ = 0;
    bool atRest_ = false, standing_ = false, holding_ = false;
    std::array<float, 4> sprung_{};
    std::uint64_t substepCount_ = 0;

    WheelState& stateOf(int wheel) { return *states_[wheel & 3]; }
    void refreshEngine();
    void updateSprungMasses();
    void updateSteering(float dt);
    void updateDirection(float dt);
    void updateRest(float dt);
    void updateHold(const Vector3& planeVelocity);
    float throttle() const;
    float brakePedal() const;
    float drivenWheelSpeed() const;
    void clearContacts();

    // The steps of one substep, in the order physicsSubstep takes them (vehicle_substep.cpp).
    struct SubstepChassis;
    struct WheelContact;
    struct DriveSplit;
    SubstepChassis substepChassis(const RigidState& body) const;
    std::array<WheelContact, 4> castWheelRays(const SubstepChassis& chassis) const;
    void pushSuspension(SubstepChassis& chassis, std::array<WheelContact, 4>& contacts, float dt);
    DriveSplit splitDrive(float dt);
    void pushTyres(SubstepChassis& chassis, const std::array<WheelContact, 4>& contacts, const DriveSplit& drive, float dt);
    void pushTyre(int index, SubstepChassis& chassis, const WheelContact& contact, const DriveSplit& drive, bool allDown, float dt);
    void stickToRoad(SubstepChassis& chassis, const WheelContact& contact, const WheelSettings& wheel, const Vector3& forward,
                     const Vector3& sideways, const Vector3& hub, float radius, float brakeTorque, float dt);
    void pushGround(const WheelContact& contact, const Vector3& sideImpulse, const Vector3& hub, const Vector3& alongImpulse);
    void turnWheels(float dt);
};

}  // namespace engine
