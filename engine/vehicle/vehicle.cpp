// The once-per-step half of the car model: speed, the game's hook, steering, gear choice, reverse
// at a standstill and the at-rest decision. The substep half is in vehicle_substep.cpp.
#include "engine/vehicle/vehicle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * 3.14159265358979323846f);
constexpr float kStandstill = 0.5f;        // m/s of forward speed that counts as standing
constexpr float kReverseHold = 0.25f;      // seconds a pedal is held at a standstill to change direction
constexpr float kRestDelay = 0.5f;         // seconds of stillness before the car rests
constexpr float kCrawl = 1.0f / 3.6f;      // m/s (1 km/h) below which a car without throttle is held
constexpr float kSteerDegreesPerSecond = 90.0f;
}  // namespace

Vehicle::Vehicle(PhysicsWorld& world, BodyId chassis, const VehicleSettings& s,
                 const std::array<WheelSettings, 4>& w)
    : Vehicle(world, chassis, s, std::array<WheelBinding, 4>{}) {
    for (int i = 0; i < 4; ++i) own_[i].settings = w[i];
}

Vehicle::Vehicle(PhysicsWorld& world, BodyId chassis, const VehicleSettings& s,
                 const std::array<WheelBinding, 4>& w)
    : settings(s), world_(world), chassis_(chassis) {
    for (int i = 0; i < 4; ++i) {
        settings_[i] = w[i].settings ? w[i].settings : &own_[i].settings;
        states_[i] = w[i].state ? w[i].state : &own_[i].state;
    }
    refreshEngine();
    rpm_ = engine_.idleRpm();
    world_.setAutoSleep(chassis_, false);
    world_.addStepListener(this);
}

Vehicle::~Vehicle() { world_.removeStepListener(this); }

void Vehicle::refreshEngine() {
    if (engineBuiltFrom_[0] != settings.horsePower || engineBuiltFrom_[1] != settings.torque ||
        engineBuiltFrom_[2] != settings.idleRpm) {
        engine_ = EngineCurve(settings.horsePower, settings.torque, settings.idleRpm);
        engineBuiltFrom_[0] = settings.horsePower;
        engineBuiltFrom_[1] = settings.torque;
        engineBuiltFrom_[2] = settings.idleRpm;
    }
    gearbox.finalDrive = settings.finalDrive > 0 ? settings.finalDrive : autoFinalDrive();
}

float Vehicle::autoFinalDrive() const {
    // Where drag takes all the power at the wheels: P eta = c v^3.
    float power = engine_.peakPower() * std::clamp(settings.drivetrainEfficiency, 0.1f, 1.0f);
    float drag = std::max(settings.dragCoefficient, 0.05f);
    float top = std::cbrt(power / drag);
    float radius = std::max(wheelSettings(RearLeft).radius, 0.05f);
    float topRatio = gearbox.ratios.empty() ? 1.0f : gearbox.ratios.back();
    float wheelAtRedline = engine_.maxRpm() / kRadPerSecondToRpm * radius;  // m/s per unit ratio
    float ratio = top > 0 ? wheelAtRedline / (1.05f * top * topRatio) : 4.5f;
    // The floor sits below what the strongest engines need (about 2.1 for 1100 hp on small wheels):
    // a floor above it would stop such a car on its top gear's redline short of its drag speed, so
    // that more power no longer bought more top speed.
    return std::clamp(ratio, 1.5f, 4.5f);
}

void Vehicle::setAtRest(bool rest) {
    if (rest == atRest_) return;
    atRest_ = rest;
    restTimer_ = 0;
    if (rest) {
        world_.setSleeping(chassis_, true);
        for (WheelState* w : states_) w->angularVelocity = 0;
        clearContacts();
    } else {
        world_.setSleeping(chassis_, false);
    }
}

void Vehicle::clearContacts() {
    // A resting car keeps its wheels where they stand but reports no slip.
    for (WheelState* w : states_) {
        w->hit.forwardSlip = 0;
        w->hit.sidewaysSlip = 0;
        w->driveTorque = 0;
        w->brakeTorque = 0;
    }
}

float Vehicle::sprungMass(int wheel) const { return sprung_[std::clamp(wheel, 0, 3)]; }

void Vehicle::updateSprungMasses() {
    // Split the mass between the axles by the centre of mass along z, then within each axle by x.
    float m = world_.mass(chassis_);
    Vector3 c = world_.localCenterOfMass(chassis_);
    auto pos = [this](int i) { return wheelSettings(i).localPosition; };
    float zf = 0.5f * (pos(FrontLeft).z + pos(FrontRight).z);
    float zr = 0.5f * (pos(RearLeft).z + pos(RearRight).z);
    float front = std::abs(zf - zr) > 1e-4f ? std::clamp((c.z - zr) / (zf - zr), 0.0f, 1.0f) : 0.5f;
    auto leftShare = [&](int l, int r) {
        float xl = pos(l).x, xr = pos(r).x;
        return std::abs(xr - xl) > 1e-4f ? std::clamp((xr - c.x) / (xr - xl), 0.0f, 1.0f) : 0.5f;
    };
    float lf = leftShare(FrontLeft, FrontRight), lr = leftShare(RearLeft, RearRight);
    sprung_[FrontLeft] = m * front * lf;
    sprung_[FrontRight] = m * front * (1 - lf);
    sprung_[RearLeft] = m * (1 - front) * lr;
    sprung_[RearRight] = m * (1 - front) * (1 - lr);
}

float Vehicle::throttle() const {
    float pedal = gearbox.direction() > 0 ? input.gas : input.brake;
    return std::isfinite(pedal) ? std::clamp(pedal, 0.0f, 1.0f) : 0.0f;
}

float Vehicle::brakePedal() const {
    float pedal = gearbox.direction() > 0 ? input.brake : input.gas;
    return std::isfinite(pedal) ? std::clamp(pedal, 0.0f, 1.0f) : 0.0f;
}

float Vehicle::drivenWheelSpeed() const {
    switch (settings.drive) {
        case DriveType::FWD:
            return 0.5f * (wheelState(FrontLeft).angularVelocity + wheelState(FrontRight).angularVelocity);
        case DriveType::AWD: {
            float s = 0;
            for (const WheelState* w : states_) s += w->angularVelocity;
            return 0.25f * s;
        }
        case DriveType::RWD:
        default:
            return 0.5f * (wheelState(RearLeft).angularVelocity + wheelState(RearRight).angularVelocity);
    }
}

void Vehicle::updateSteering(float dt) {
    float in = std::isfinite(input.steering) ? std::clamp(input.steering, -1.0f, 1.0f) : 0.0f;
    float target = in * settings.maxSteerAngle;
    float rate = std::max(settings.steeringSensitivity, 0.0f) * kSteerDegreesPerSecond * dt;
    float& angle = stateOf(FrontLeft).steerAngle;
    angle += std::clamp(target - angle, -rate, rate);
    stateOf(FrontRight).steerAngle = angle;
    stateOf(RearLeft).steerAngle = 0;
    stateOf(RearRight).steerAngle = 0;
}

void Vehicle::updateDirection(float dt) {
    // Brake held at a standstill engages reverse; in reverse the pedals swap roles, so gas held
    // at a standstill goes back to first gear.
    bool still = std::abs(forwardSpeed_) < kStandstill;
    bool wantsReverse = gearbox.direction() > 0 && input.brake > 0.1f && !(input.gas > 0.1f);
    bool wantsForward = gearbox.direction() < 0 && input.gas > 0.1f && !(input.brake > 0.1f);
    if (still && (wantsReverse || wantsForward)) {
        reverseTimer_ += dt;
        if (reverseTimer_ >= kReverseHold) {
            gearbox.setDirection(wantsReverse ? -1 : 1);
            reverseTimer_ = 0;
        }
    } else {
        reverseTimer_ = 0;
    }
}

void Vehicle::updateRest(float dt) {
    RigidState s = world_.rigidState(chassis_);
    bool pedals = input.gas > 0.01f || input.brake > 0.01f;
    bool allDown = std::all_of(states_.begin(), states_.end(), [](const WheelState* w) { return w->grounded; });
    bool wheelsStill = std::all_of(states_.begin(), states_.end(),
                                   [](const WheelState* w) { return std::abs(w->angularVelocity) < 0.5f; });
    bool still = s.linearVelocity.length() < 0.01f && s.angularVelocity.length() < 0.02f;
    if (allDown && wheelsStill && still && !pedals) {
        restTimer_ += dt;
        if (restTimer_ >= kRestDelay) setAtRest(true);
    } else {
        restTimer_ = 0;
    }
}

void Vehicle::updateHold(const Vector3& planeVelocity) {
    // The hold comes on only below a crawl, so a car rolling or sliding at speed with the throttle
    // closed (a coast, a handbrake turn) keeps its wheels free; it goes the moment the throttle of
    // the car's direction is pressed, and brake held at a standstill still engages reverse.
    if (throttle() > 0.01f) holding_ = false;
    else if (planeVelocity.length() < kCrawl) holding_ = true;
}

void Vehicle::beforePhysicsStep(float dt) {
    // The chassis may have been removed from under the model (its rigid body went): do nothing.
    if (!world_.contains(chassis_)) return;
    refreshEngine();
    updateSprungMasses();
    RigidState s = world_.rigidState(chassis_);
    Vector3 forward = s.rotation * Vector3{0, 0, 1};
    speed_ = s.linearVelocity.length() * 3.6f;
    forwardSpeed_ = dot(s.linearVelocity, forward);
    if (afterSpeedUpdate) afterSpeedUpdate(*this);

    updateSteering(dt);
    if (atRest_) {
        bool woken = !world_.isSleeping(chassis_);
        if (input.gas > 0.01f || input.brake > 0.01f || woken) setAtRest(false);
    }
    if (atRest_) {
        rpm_ = engine_.idleRpm();
        return;
    }
    Vector3 horizontal = s.linearVelocity - s.rotation * Vector3{0, 1, 0} * dot(s.linearVelocity, s.rotation * Vector3{0, 1, 0});
    standing_ = horizontal.length() < kStandstill && !(throttle() > 0.01f);
    updateDirection(dt);
    updateHold(horizontal);
    float roadRpm = forwardSpeed_ / std::max(wheelSettings(RearLeft).radius, 0.05f) * gearbox.totalRatio() *
                    kRadPerSecondToRpm;
    float wheelRpm =
        drivenWheelSpeed() * gearbox.totalRatio() * static_cast<float>(gearbox.direction()) * kRadPerSecondToRpm;
    gearbox.update(dt, settings.automaticGear, roadRpm, wheelRpm, engine_.maxRpm());
    updateRest(dt);
}

Pose Vehicle::wheelPose(int i) const {
    const WheelSettings& ws = wheelSettings(i);
    const WheelState& st = wheelState(i);
    if (!world_.contains(chassis_)) return {};
    Pose body = world_.pose(chassis_);
    Vector3 up = body.rotation * Vector3{0, 1, 0};
    Vector3 top = body.position + body.rotation * ws.localPosition;
    float extension = std::max(ws.suspensionDistance, 0.0f) - st.compression;
    Pose p;
    p.position = top - up * extension;
    // Camber tilts the top outward: the left wheels about +z, the right ones about -z.
    float camberSign = ws.localPosition.x < 0 ? 1.0f : -1.0f;
    p.rotation = body.rotation * Quaternion::angleAxis(st.steerAngle, {0, 1, 0}) *
                 Quaternion::angleAxis(camberSign * ws.camber, {0, 0, 1}) *
                 Quaternion::angleAxis(st.rotationAngle, {1, 0, 0});
    return p;
}

}  // namespace engine
