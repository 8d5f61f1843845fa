// The vehicle controller component: the car as the game sees it. It sits on the car's root object
// next to its Rigidbody, names its four wheel colliders, holds the car's engine, gearbox, brake and
// steering settings and the driver's inputs, and runs the vehicle model (vehicle.h) on them.
//
// Every physics step (fixedUpdate) it hands its settings, the wheels' places on the car and the
// inputs to the model; inside the world's step the model updates the speed first, then the step
// hooks run (the game's drift check), then the car is simulated. Every frame after the updates it
// places the drawn wheel models. When it wakes it switches itself and the car's engine sound and
// engine-speed feed on, and it names itself the active player vehicle while enabled.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/vehicle.h"

namespace engine {

class Rigidbody;

/// One wheel of the controller.
struct VehicleWheel {
    Ref<WheelCollider> wheelCollider;  ///< the physics wheel; its object's place on the car is the top of its travel
    Ref<GameObject> wheelModel;        ///< the drawn wheel, placed every frame (may be empty)
    float camber = 0;                  ///< degrees, positive tilts the top outward
};

/// The car controller.
class VehicleController : public Component, public PhysicsSceneUser {
public:
    ~VehicleController() override;

    VehicleWheel frontLeftWheel;   ///< FL
    VehicleWheel frontRightWheel;  ///< FR
    VehicleWheel rearLeftWheel;    ///< RL
    VehicleWheel rearRightWheel;   ///< RR
    /// Wheel 0..3 in the order FL, FR, RL, RR.
    VehicleWheel& wheel(int i);

    float horsePower = 130;             ///< catalogue power, hp
    float engineTorque = 149;           ///< catalogue peak torque, N m
    float idleRpm = 900;                ///< engine idle, rpm
    DriveType wheelDrive = DriveType::RWD;  ///< driven wheels
    float rearTorqueShare = 0.6f;       ///< all-wheel drive: share of the torque sent to the rear
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.95f, 0.8f};  ///< forward ratios, first gear first
    float reverseRatio = 3.2f;          ///< ratio of the reverse gear
    float finalDrive = 0;               ///< final drive ratio; 0 chooses one from the engine
    float shiftTime = 0.3f;             ///< seconds a gear change takes
    float brakeTorque = 1500;           ///< N m on each wheel at full brake
    float handbrakeTorque = 4000;       ///< N m on each rear wheel at full handbrake
    float maxSteerAngle = 40;           ///< degrees at full steering input
    float steeringSensitivity = 2;      ///< steering follows the input at this many x 90 degrees per second
    float antiRollFront = 1500;         ///< front anti-roll, N per full travel of difference
    float antiRollRear = 1500;          ///< rear anti-roll, N per full travel of difference
    float dragCoefficient = 0.42f;      ///< air drag, N per (m/s)^2

    float gasInput = 0;        ///< throttle 0..1, written by the driver every frame
    float brakeInput = 0;      ///< brake 0..1; held at a standstill it engages reverse
    float steerInput = 0;      ///< -1 full left .. 1 full right (limited to that range when used)
    float handbrakeInput = 0;  ///< handbrake 0..1
    bool neutral = false;      ///< true holds the gearbox in neutral

    /// The game's drift angle, written by its drift check every physics step.
    float vehicleDriftAngle = 0;
    /// The renderer that carries the brake-light material.
    Ref<MeshRenderer> car_lights_material;
    /// Index of the brake-light material in that renderer's material list.
    std::int32_t car_lights_mat_index = 0;
    /// Runs for this car every physics step right after the speed update.
    std::function<void(VehicleController&)> stepHook;
    /// Runs for every car every physics step right after the speed update, before `stepHook`.
    static std::function<void(VehicleController&)> globalStepHook;
    /// True: the car names itself the active player vehicle while it is enabled.
    bool registerAsPlayerVehicle = true;

    /// Speed of the body in km/h (velocity length x 3.6), updated first in every physics step.
    float speed() const;
    /// Signed speed along the car's heading, m/s.
    float forwardSpeed() const;
    /// Redline of the engine, rpm.
    float maxEngineRpm() const;
    /// Engine speed now, rpm.
    float currentEngineRpm() const;
    /// Current gear, zero-based.
    std::int32_t currentGear() const;
    /// 1 forward, -1 reverse.
    std::int32_t direction() const;
    /// True while a gear change is under way.
    bool changingGear() const;
    /// Shifts one gear up (nothing before the first physics step).
    void shiftUp();
    /// Shifts one gear down (nothing before the first physics step).
    void shiftDown();
    /// True while the standing car rests and needs no physics work.
    bool atRest() const;
    /// false: the car settles again (after its wheels were changed); true: it rests at once.
    void setAtRest(bool rest);
    /// The model, once the first physics step made it (tests, tools); null before.
    Vehicle* model() { return model_.get(); }

    /// Switches itself and the car's engine sound and feed on.
    void awake() override;
    /// Names itself the active player vehicle.
    void onEnable() override;
    /// Drops the model; leaves the registry.
    void onDisable() override;
    /// Hands settings, wheel places and inputs to the model (made on first use).
    void fixedUpdate() override;
    /// Places the drawn wheels.
    void lateUpdate() override;
    /// The physics of the scene is going: drop the model.
    void physicsSceneGone() override;

private:
    std::unique_ptr<Vehicle> model_;
    PhysicsScene* physics_ = nullptr;
    std::array<WheelCollider*, 4> bound_{};
    bool wakeRequested_ = false, restRequested_ = false;

    void dropModel();
    void ensureModel(Rigidbody& rb);
    VehicleSettings modelSettings() const;
    const VehicleWheel& wheel(int i) const;
};

}  // namespace engine
