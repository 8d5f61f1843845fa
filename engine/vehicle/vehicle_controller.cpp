/*
 * Owns the physics model of one car and keeps it in step with the component's public fields.
 * fixedUpdate makes or rebuilds the model through ensureModel, then copies settings, gear ratios,
 * wheel places and inputs into it; lateUpdate reads wheel poses back for the drawn wheels. The
 * model works directly on the four wheel colliders' settings and state, so it is dropped when the
 * component is disabled or destroyed, or its physics scene goes. Without a model, the getters
 * return neutral values.
 */
#include "engine/vehicle/vehicle_controller.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/engine_sound.h"
#include "engine/vehicle/player_vehicle_registry.h"
#include "engine/vehicle/vehicle_global_settings.h"

namespace engine {

std::function<void(VehicleController&)> VehicleController::globalStepHook;

VehicleController::~VehicleController() { dropModel(); }

// Throws for an index outside 0..3, where the model's own wheel accessors wrap it with a mask: 4
// is an error here but front left there.
VehicleWheel& VehicleController::wheel(int i) {
    switch (i) {
        case FrontLeft: return frontLeftWheel;
        case FrontRight: return frontRightWheel;
        case RearLeft: return rearLeftWheel;
        case RearRight: return rearRightWheel;
        default: throw std::out_of_range("wheel index " + std::to_string(i));
    }
}

const VehicleWheel& VehicleController::wheel(int i) const { return const_cast<VehicleController*>(this)->wheel(i); }

float VehicleController::speed() const { return model_ ? model_->speed() : 0.0f; }
float VehicleController::forwardSpeed() const { return model_ ? model_->forwardSpeed() : 0.0f; }

// Before the model exists, a temporary curve built from the current fields supplies the redline,
// so it can be read before the first physics step.
float VehicleController::maxEngineRpm() const {
    return model_ ? model_->maxEngineRpm() : EngineCurve(horsePower, engineTorque, idleRpm).maxRpm();
}

float VehicleController::currentEngineRpm() const { return model_ ? model_->currentEngineRpm() : 0.0f; }
std::int32_t VehicleController::currentGear() const { return model_ ? model_->currentGear() : 0; }
std::int32_t VehicleController::direction() const { return model_ ? model_->direction() : 1; }
bool VehicleController::changingGear() const { return model_ && model_->changingGear(); }
bool VehicleController::atRest() const { return model_ && model_->atRest(); }

// Before the first physics step the car stands in first gear: there is nothing to shift yet.
void VehicleController::shiftUp() {
    if (model_) model_->shiftUp();
}

void VehicleController::shiftDown() {
    if (model_) model_->shiftDown();
}

// Without a model the last call wins: false cancels an earlier true, and ensureModel applies what
// remains once.
void VehicleController::setAtRest(bool rest) {
    if (model_) {
        model_->setAtRest(rest);
        return;
    }
    // No model yet: it starts settling anyway; remember a request to rest at once.
    restRequested_ = rest;
    wakeRequested_ = !rest;
}

void VehicleController::awake() {
    // A car built with its controller, engine sound or engine-speed feed switched off still drives
    // and sounds once it wakes.
    setEnabled(true);
    for (EngineSound* s : gameObject().getComponentsInChildren<EngineSound>()) s->setEnabled(true);
    for (EngineRpmFeeder* f : gameObject().getComponentsInChildren<EngineRpmFeeder>()) f->setEnabled(true);
}

void VehicleController::onEnable() {
    if (registerAsPlayerVehicle) PlayerVehicleRegistry::setActivePlayerVehicle(this);
}

// Gear, engine speed and rest state go with the model; after re-enabling, the next fixedUpdate
// starts a fresh one.
void VehicleController::onDisable() {
    dropModel();
    PlayerVehicleRegistry::release(this);
}

void VehicleController::physicsSceneGone() {
    // The world goes first: the model must not touch it on the way out.
    model_.reset();
    physics_ = nullptr;
    bound_ = {};
}

// Can be called repeatedly: with no model and no scene it does nothing. The model goes first,
// while the scene pointer is still held.
void VehicleController::dropModel() {
    model_.reset();
    if (physics_) physics_->removeUser(this);
    physics_ = nullptr;
    bound_ = {};
}

// Drivetrain efficiency, engine inertia and rolling resistance are not set here, so they keep the
// defaults of VehicleSettings. The automatic gearbox choice is global, shared by all cars.
VehicleSettings VehicleController::modelSettings() const {
    VehicleSettings s;
    s.horsePower = horsePower;
    s.torque = engineTorque;
    s.idleRpm = idleRpm;
    s.drive = wheelDrive;
    s.rearTorqueShare = rearTorqueShare;
    s.finalDrive = finalDrive;
    s.automaticGear = VehicleGlobalSettings::automaticGear;
    s.brakeTorque = brakeTorque;
    s.handbrakeTorque = handbrakeTorque;
    s.maxSteerAngle = maxSteerAngle;
    s.steeringSensitivity = steeringSensitivity;
    s.antiRollFront = antiRollFront;
    s.antiRollRear = antiRollRear;
    s.dragCoefficient = dragCoefficient;
    return s;
}

void VehicleController::ensureModel(Rigidbody& rb) {
    std::array<WheelCollider*, 4> wheels{};
    for (int i = 0; i < 4; ++i) {
        wheels[i] = wheel(i).wheelCollider.get();
        if (!wheels[i]) {
            // The old model is still bound to the previous set of colliders, so it is dropped
            // before the error leaves.
            dropModel();
            throw std::runtime_error("VehicleController: wheel " + std::to_string(i) + " has no wheel collider");
        }
    }
    PhysicsScene* ps = PhysicsScene::of(gameObject());
    BodyId chassis = rb.body();
    if (!ps || !chassis) throw std::runtime_error("VehicleController: the car's rigid body is not in a physics scene");
    // Only a different scene, body or wheel collider forces a rebuild, which loses the running
    // gear and engine speed. Changed settings need none, as fixedUpdate copies them.
    if (model_ && ps == physics_ && model_->chassis() == chassis && wheels == bound_) return;
    dropModel();
    std::array<Vehicle::WheelBinding, 4> binding;
    // These pointers lead into the colliders themselves, so what fixedUpdate writes to a collider
    // reaches the model without a copy. The colliders must outlive the model.
    for (int i = 0; i < 4; ++i) binding[i] = {static_cast<WheelSettings*>(wheels[i]), &wheels[i]->state};
    model_ = std::make_unique<Vehicle>(ps->world(), chassis, modelSettings(), binding);
    physics_ = ps;
    physics_->addUser(this);
    bound_ = wheels;
    // Capturing this is sound because the controller owns the model. Both hooks are looked up at
    // each call, so they may be set or replaced later.
    model_->afterSpeedUpdate = [this](Vehicle&) {
        if (globalStepHook) globalStepHook(*this);
        if (stepHook) stepHook(*this);
    };
    if (restRequested_) model_->setAtRest(true);
    restRequested_ = wakeRequested_ = false;
}

void VehicleController::fixedUpdate() {
    // A car destroyed this frame has already left the physics world; it drives no more.
    if (isBeingDestroyed()) return;
    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    if (!rb || !rb->isActiveAndEnabled()) {
        dropModel();
        throw std::runtime_error("VehicleController: the car has no rigid body");
    }
    ensureModel(*rb);
    Vehicle& m = *model_;
    // Overwrites the whole struct every step: change the controller's fields, since edits made to
    // the model's settings last only until here.
    m.settings = modelSettings();
    m.gearbox.ratios = gearRatios;
    m.gearbox.reverseRatio = reverseRatio;
    m.gearbox.shiftTime = shiftTime;
    // Each wheel's top of travel is where its object sits on the car (the tuning moves it).
    const Transform& car = gameObject().transform();
    Vector3 origin = car.position();
    Quaternion inverse = car.rotation().inverse();
    for (int i = 0; i < 4; ++i) {
        WheelCollider& wc = *bound_[i];
        // Undoes the car's position and rotation but not its scale, so the offset stays in world
        // lengths. For an unrotated car at (10, 1, 5), a wheel at (10.8, 1.2, 6.3) gives (0.8,
        // 0.2, 1.3): right, up, forward.
        wc.localPosition = inverse * (wc.transform().position() - origin);
        wc.camber = wheel(i).camber;
    }
    // Filled by position, so the order must match VehicleInputs; swapping two of the floats would
    // still compile.
    m.input = {gasInput, brakeInput, steerInput, handbrakeInput, neutral};
}

void VehicleController::lateUpdate() {
    if (!model_) return;
    for (int i = 0; i < 4; ++i) {
        GameObject* drawn = wheel(i).wheelModel.get();
        if (!drawn) continue;
        // The pose is in world space and already includes steering, camber and spin, so it
        // replaces the drawn object's whole position and rotation.
        Pose p = model_->wheelPose(i);
        drawn->transform().setPositionAndRotation(p.position, p.rotation);
    }
}

}  // namespace engine
