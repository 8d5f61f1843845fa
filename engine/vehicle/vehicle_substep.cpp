// The substep half of the car model: wheel rays, suspension, engine and brakes, tyre impulses.
//
// The chassis state is copied once per substep, impulses are applied to the copy in a fixed order
// (suspension of all wheels, then per wheel FL, FR, RL, RR the sideways and forward tyre
// impulses) and the velocities are written back before the world integrates. Each tyre impulse
// is the one that would stop the contact sliding, limited by grip x load x substep, which keeps
// the stiff tyre stable at any speed. While the car stands without throttle its dampers work at
// critical damping, so a standing car settles within a second or two whatever their rate.
//
// Where the tyre forces act: the forward (drive and brake) impulse at the contact patch, as on a
// real car, so that accelerating moves m a h / L of load onto the rear axle and braking onto the
// front. Pushed at the hub, only the lever from the hub to the centre of mass would pitch the body
// (roughly a third of h), and a rear-drive launch would keep little more than its static share
// of the weight on the driven wheels. The sideways impulse acts at the hub: the roll centre of this
// simple suspension sits at hub height, which keeps the body's roll moderate at the soft end of
// the tuning range.
//
// A car held at a standstill (no throttle, below a crawl) has the service brake on every wheel and,
// standing on all four, tyres that stick to the road up to their peak grip (see stickToRoad).
//
// With the automatic gearbox a traction control trims the drive of each gripping wheel so that
// it runs at its forward curve's peak instead of spinning up onto the lower grip of a sliding
// tyre (see limitWheelSpin); a car already sliding sideways keeps its full power.
#include <algorithm>
#include <cmath>

#include "engine/vehicle/vehicle.h"

namespace engine {

namespace {
constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * 3.14159265358979323846f);
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
// Engine speed the clutch holds at full throttle while the wheels turn slower (a launch).
constexpr float kLaunchFractionOfPeakPower = 0.6f;
// How fast a free-revving engine (neutral, clutch open) follows the throttle, rpm per second.
constexpr float kFreeRevUp = 9000.0f, kFreeRevDown = 5000.0f;
// Contact speed (m/s) below which a held wheel sticks to the road; faster, it slides on its curve.
constexpr float kStickSpeed = 1.0f / 3.6f;
// Least rate of the bump stop at the end of the travel, N/m.
constexpr float kBumpStopRate = 200000.0f;

// Drive, brake and rolling resistance (N m) turn a wheel of `inertia` for dt seconds; the brake
// and the rolling resistance slow it down to a standstill, never backwards.
void spin(float& omega, float drive, float brake, float rolling, float inertia, float dt) {
    omega += drive * dt / inertia;
    float slowDown = (brake + rolling) * dt / inertia;
    omega = std::abs(omega) <= slowDown ? 0.0f : omega - std::copysign(slowDown, omega);
}

// Traction control of the automatic: the most drive torque that leaves a wheel, after its tyre
// has pushed with its peak grip, turning at most the forward curve's extremum slip ahead of the
// road, where the tyre pushes hardest. So a launch neither spins the tyres up past their peak nor
// lets them fall back onto the slower slip of a sliding tyre. Full authority while the slip angle
// stays under half the sideways extremum, none past the extremum: a car already sliding keeps its
// power (power oversteer). `load` is the wheel's normal force in N, `relative` the hub's velocity
// over the ground, `forward` and `sideways` the contact's axes.
float limitWheelSpin(float drive, float omega, float inertia, float radius, float load, float dt, const Vector3& relative,
                     const Vector3& forward, const Vector3& sideways, const WheelSettings& wheel) {
    if (drive == 0) return 0;
    float alongSpeed = dot(relative, forward), sideSpeed = dot(relative, sideways);
    float peakAngle = std::max(wheel.sidewaysFriction.extremumSlip, 1e-3f);
    float past = std::clamp((std::abs(slipAngle(alongSpeed, sideSpeed)) - 0.5f * peakAngle) / (0.5f * peakAngle), 0.0f, 1.0f);
    float authority = 1.0f - past * past * (3.0f - 2.0f * past);
    if (!(authority > 0)) return drive;
    float sign = drive > 0 ? 1.0f : -1.0f;
    const TyreCurve& curve = wheel.forwardFriction;
    float target = (sign * alongSpeed + std::max(curve.extremumSlip, 0.0f) * std::max(std::abs(alongSpeed), kSlipSpeedFloor)) / radius;
    float carried = std::max(curve.extremumValue, 0.0f) * load * radius;
    float full = std::abs(drive);
    float limited = std::clamp((target - sign * omega) * inertia / dt + carried, 0.0f, full);
    return sign * (full + authority * (limited - full));
}

// The two directions of a tyre on the ground: along its heading and to its right, both in the
// road's plane.
struct ContactAxes {
    Vector3 forward;   // along the wheel's heading
    Vector3 sideways;  // to the wheel's right
};

// The axes of a wheel steered `steerAngle` degrees on a chassis turned `rotation`, on ground of
// `normal`; a wheel whose heading points into the ground takes the chassis heading.
ContactAxes contactAxes(const Quaternion& rotation, float steerAngle, const Vector3& normal) {
    float steer = steerAngle * kDeg2Rad;
    Vector3 heading = rotation * Vector3{std::sin(steer), 0, std::cos(steer)};
    Vector3 forward = heading - normal * dot(heading, normal);
    if (forward.sqrLength() < 1e-8f) forward = rotation * Vector3{0, 0, 1} - normal * dot(rotation * Vector3{0, 0, 1}, normal);
    forward = forward.normalized();
    Vector3 sideways = cross(normal, forward).normalized();
    forward = cross(sideways, normal);
    return {forward, sideways};
}
}  // namespace

// The chassis as one substep sees it: the body's state copied at the start, which the substep's
// impulses change before it is written back.
struct Vehicle::SubstepChassis {
    RigidState body;             // as read from the world
    Quaternion rotation;         // of the body
    Quaternion inverseRotation;  // world to body
    Vector3 up;                  // the body's up, world
    Vector3 centerOfMass;        // world, metres
    Vector3 origin;              // the body's frame origin, world, metres
    Vector3 linearVelocity;      // m/s, with the substep's impulses
    Vector3 angularVelocity;     // rad/s, with the substep's impulses
    Vector3 gravity;             // m/s^2
    float gravityLength = 0;     // m/s^2
    float upright = 0;           // cosine of the body's tilt from the vertical, 0 when upside down

    // The inverse inertia tensor in world axes applied to `torque`.
    Vector3 inverseInertiaWorld(const Vector3& torque) const {
        Vector3 local = inverseRotation * torque;
        const Vector3 inverseInertia = body.inverseInertia;
        return rotation * Vector3{local.x * inverseInertia.x, local.y * inverseInertia.y, local.z * inverseInertia.z};
    }
    // Applies `impulse` (N s) at the world point `at`.
    void push(const Vector3& impulse, const Vector3& at) {
        linearVelocity += impulse * body.inverseMass;
        angularVelocity += inverseInertiaWorld(cross(at - centerOfMass, impulse));
    }
    // Velocity of the body's point at `at`, m/s.
    Vector3 velocityAt(const Vector3& at) const { return linearVelocity + cross(angularVelocity, at - centerOfMass); }
    // Mass the body shows to an impulse along `direction` at `at`, kg.
    float effectiveMass(const Vector3& direction, const Vector3& at) const {
        Vector3 lever = cross(at - centerOfMass, direction);
        float inverse = body.inverseMass + dot(lever, inverseInertiaWorld(lever));
        return inverse > 0 ? 1.0f / inverse : 0.0f;
    }
};

// What one wheel's ray found this substep.
struct Vehicle::WheelContact {
    bool hit = false;
    Vector3 top;             // top of travel, world
    Vector3 point;           // ground point
    Vector3 normal;
    Vector3 groundVelocity;
    float compression = 0;
    float beyond = 0;        // how far the ground pushes past full compression (onto the bump stop)
    float travel = 0;
    float force = 0;         // suspension force, N
    BodyId ground;
    bool groundDynamic = false;
};

// What the engine, the gearbox and the pedals give the wheels this substep.
struct Vehicle::DriveSplit {
    bool engaged = false;           // the clutch connects engine and driven wheels
    float ratio = 0;                // gearbox and final drive
    float throttle = 0;             // 0..1
    float rearShare = 0;            // share of the drive torque on the rear axle
    std::array<float, 4> wheel{};   // drive torque per wheel, N m
    float serviceBrake = 0;         // full brake torque of a wheel, N m
    float brake = 0;                // brake torque of every wheel, N m
    float handbrake = 0;            // extra brake torque of each rear wheel, N m
    bool tractionControl = false;   // the automatic trims wheelspin
};

void Vehicle::physicsSubstep(float dt) {
    if (atRest_ || !(dt > 0) || !world_.contains(chassis_)) return;
    RigidState body = world_.rigidState(chassis_);
    if (!(body.inverseMass > 0)) return;
    SubstepChassis chassis = substepChassis(body);
    std::array<WheelContact, 4> contacts = castWheelRays(chassis);
    pushSuspension(chassis, contacts, dt);
    const DriveSplit drive = splitDrive(dt);
    pushTyres(chassis, contacts, drive, dt);
    turnWheels(dt);

    // Air drag at the centre of mass.
    float speed = chassis.linearVelocity.length();
    chassis.linearVelocity += chassis.linearVelocity * (-std::max(settings.dragCoefficient, 0.0f) * speed * dt * body.inverseMass);
    world_.setVelocities(chassis_, chassis.linearVelocity, chassis.angularVelocity);
}

Vehicle::SubstepChassis Vehicle::substepChassis(const RigidState& body) const {
    SubstepChassis chassis;
    chassis.body = body;
    chassis.rotation = body.rotation;
    chassis.inverseRotation = chassis.rotation.inverse();
    chassis.up = chassis.rotation * Vector3{0, 1, 0};
    chassis.centerOfMass = body.centerOfMass;
    chassis.origin = chassis.centerOfMass - chassis.rotation * world_.localCenterOfMass(chassis_);
    chassis.linearVelocity = body.linearVelocity;
    chassis.angularVelocity = body.angularVelocity;
    chassis.gravity = world_.gravity();
    chassis.gravityLength = chassis.gravity.length();
    chassis.upright = chassis.gravityLength > 0
                          ? std::max(0.0f, dot(chassis.up, chassis.gravity * (-1.0f / chassis.gravityLength)))
                          : 0.0f;
    return chassis;
}

// Rays: from the top of the travel down by travel plus radius, past triggers and the car itself.
std::array<Vehicle::WheelContact, 4> Vehicle::castWheelRays(const SubstepChassis& chassis) const {
    std::array<WheelContact, 4> contacts;
    for (int index = 0; index < 4; ++index) {
        const WheelSettings& wheel = wheelSettings(index);
        WheelContact& contact = contacts[index];
        contact.travel = std::max(wheel.suspensionDistance, 1e-3f);
        float radius = std::max(wheel.radius, 0.05f);
        contact.top = chassis.origin + chassis.rotation * wheel.localPosition;
        auto hit = world_.raycast(contact.top, contact.top - chassis.up * (contact.travel + radius), chassis_);
        if (!hit) continue;
        contact.hit = true;
        contact.point = hit->point;
        contact.normal = hit->normal;
        float raw = contact.travel + radius - hit->distance;
        contact.compression = std::clamp(raw, 0.0f, contact.travel);
        contact.beyond = std::max(raw - contact.travel, 0.0f);
        contact.ground = hit->body;
        BodyType type = world_.type(hit->body);
        contact.groundDynamic = type == BodyType::Dynamic;
        if (type == BodyType::Dynamic || type == BodyType::Kinematic)
            contact.groundVelocity = world_.velocityAt(hit->body, hit->point);
    }
    return contacts;
}

// Suspension: weight of the corner, spring about the target position, damper, anti-roll; the
// forces, never pulling, are pushed into the chassis and, opposite, into a dynamic ground.
void Vehicle::pushSuspension(SubstepChassis& chassis, std::array<WheelContact, 4>& contacts, float dt) {
    for (int index = 0; index < 4; ++index) {
        WheelContact& contact = contacts[index];
        if (!contact.hit) continue;
        const SuspensionSpring& spring = wheelSettings(index).suspensionSpring;
        float denominator = std::max(dot(contact.normal, chassis.up), 0.2f);
        float rate = -dot(contact.normal, chassis.velocityAt(contact.point) - contact.groundVelocity) / denominator;
        float damper = standing_ ? 2.0f * std::sqrt(std::max(spring.spring, 0.0f) * sprung_[index]) : std::max(spring.damper, 0.0f);
        float target = std::clamp(spring.targetPosition, 0.0f, 1.0f) * contact.travel;
        contact.force = sprung_[index] * chassis.gravityLength * chassis.upright + spring.spring * (contact.compression - target) +
                        damper * rate;
        if (contact.beyond > 0) {
            // Bump stop: far stiffer than any spring and critically damped, so a hard landing on a
            // short travel stops within a few centimetres instead of sinking into the road.
            float stop = std::max(10.0f * spring.spring, kBumpStopRate);
            contact.force += stop * contact.beyond + 2.0f * std::sqrt(stop * sprung_[index]) * std::max(rate, 0.0f);
        }
    }
    auto antiRoll = [&](int left, int right, float stiffness) {
        if (!contacts[left].hit || !contacts[right].hit) return;
        float travel = 0.5f * (contacts[left].travel + contacts[right].travel);
        float difference = std::max(stiffness, 0.0f) * (contacts[left].compression - contacts[right].compression) / travel;
        contacts[left].force += difference;
        contacts[right].force -= difference;
    };
    antiRoll(FrontLeft, FrontRight, settings.antiRollFront);
    antiRoll(RearLeft, RearRight, settings.antiRollRear);
    for (WheelContact& contact : contacts) {
        if (!contact.hit) continue;
        contact.force = std::max(contact.force, 0.0f);
        Vector3 impulse = contact.normal * (contact.force * dt);
        chassis.push(impulse, contact.point);
        if (contact.groundDynamic) world_.applyImpulse(contact.ground, -impulse, contact.point);
    }
}

// Engine and gearbox: the engine's speed, its torque at the wheels split by the drive type, and
// the brakes.
Vehicle::DriveSplit Vehicle::splitDrive(float dt) {
    DriveSplit drive;
    const int direction = gearbox.direction();
    drive.ratio = gearbox.totalRatio();
    drive.throttle = throttle();
    const float wheelRpm = drivenWheelSpeed() * drive.ratio * static_cast<float>(direction) * kRadPerSecondToRpm;
    // Pulling the handbrake also opens the clutch, so the engine cannot keep the rear wheels turning.
    const float handbrakeInput = std::isfinite(input.handbrake) ? std::clamp(input.handbrake, 0.0f, 1.0f) : 0.0f;
    drive.engaged = !input.neutral && !gearbox.clutchOpen() && !(handbrakeInput > 0.1f);
    const float idle = engine_.idleRpm();
    float engineTorque = 0;
    if (drive.engaged) {
        float launch = idle + drive.throttle * (kLaunchFractionOfPeakPower * engine_.peakPowerRpm() - idle);
        rpm_ = std::max(wheelRpm, std::max(launch, idle));
        if (drive.throttle > 0.01f) engineTorque = drive.throttle * engine_.torque(rpm_);
        else if (wheelRpm > idle) engineTorque = -engine_.engineBraking(rpm_);
    } else {
        float target = idle + drive.throttle * (0.9f * engine_.maxRpm() - idle);
        rpm_ += std::clamp(target - rpm_, -kFreeRevDown * dt, kFreeRevUp * dt);
    }
    const float axleTorque = engineTorque * drive.ratio * settings.drivetrainEfficiency * static_cast<float>(direction);
    drive.rearShare = settings.drive == DriveType::RWD ? 1.0f
                      : settings.drive == DriveType::FWD ? 0.0f
                                                          : std::clamp(settings.rearTorqueShare, 0.0f, 1.0f);
    drive.wheel[FrontLeft] = drive.wheel[FrontRight] = 0.5f * (1.0f - drive.rearShare) * axleTorque;
    drive.wheel[RearLeft] = drive.wheel[RearRight] = 0.5f * drive.rearShare * axleTorque;
    drive.serviceBrake = std::max(settings.brakeTorque, 0.0f);
    drive.brake = brakePedal() * drive.serviceBrake;
    drive.handbrake = handbrakeInput * std::max(settings.handbrakeTorque, 0.0f);
    drive.tractionControl = settings.automaticGear && drive.engaged && drive.throttle > 0.01f;
    return drive;
}

// Tyres, one wheel after another. Each axle's left and right wheels take turns going first, so
// the order of the impulses does not steer a car running straight.
void Vehicle::pushTyres(SubstepChassis& chassis, const std::array<WheelContact, 4>& contacts, const DriveSplit& drive, float dt) {
    // Sticking is for a car standing on its four wheels; one still coming down onto the road (a
    // drop at the spawn, a landing) meets it with locked wheels that slide on their curves.
    const bool allDown = std::all_of(contacts.begin(), contacts.end(), [](const WheelContact& contact) { return contact.hit; });
    ++substepCount_;
    for (int turn = 0; turn < 4; ++turn) {
        const int index = (substepCount_ & 1) ? (turn ^ 1) : turn;
        pushTyre(index, chassis, contacts[index], drive, allDown, dt);
    }
}

// One wheel: its brake and drive turn it, then its tyre grips or slides, and its state records
// the contact.
void Vehicle::pushTyre(int index, SubstepChassis& chassis, const WheelContact& contact, const DriveSplit& drive, bool allDown,
                       float dt) {
    const WheelSettings& wheel = wheelSettings(index);
    WheelState& state = stateOf(index);
    const float radius = std::max(wheel.radius, 0.05f);
    // In gear the engine turns with the driven wheels: its inertia times the ratio squared,
    // shared like the torque.
    const float share = index >= RearLeft ? 0.5f * drive.rearShare : 0.5f * (1.0f - drive.rearShare);
    const float inertia = std::max(0.5f * wheel.mass * radius * radius, 0.05f) +
                          (drive.engaged ? share * std::max(settings.engineInertia, 0.0f) * drive.ratio * drive.ratio : 0.0f);
    float& omega = state.angularVelocity;
    // The hold at a standstill is the service brake at full torque on every wheel.
    state.brakeTorque = (holding_ ? std::max(drive.brake, drive.serviceBrake) : drive.brake) + (index >= RearLeft ? drive.handbrake : 0.0f);
    state.grounded = contact.hit;
    state.compression = contact.hit ? contact.compression : 0.0f;
    if (!contact.hit) {
        state.driveTorque = drive.wheel[index];
        spin(omega, drive.wheel[index], state.brakeTorque, 0.0f, inertia, dt);
        state.hit = WheelHit{};
        return;
    }
    const ContactAxes axes = contactAxes(chassis.rotation, state.steerAngle, contact.normal);
    const Vector3 hub = contact.top - chassis.up * (contact.travel - contact.compression);  // wheel centre

    const Vector3 relative = chassis.velocityAt(hub) - contact.groundVelocity;
    state.driveTorque = drive.tractionControl ? limitWheelSpin(drive.wheel[index], omega, inertia, radius, contact.force, dt,
                                                               relative, axes.forward, axes.sideways, wheel)
                                              : drive.wheel[index];
    spin(omega, state.driveTorque, state.brakeTorque, settings.rollingResistance * contact.force * radius, inertia, dt);

    float alongSpeed = dot(relative, axes.forward), sideSpeed = dot(relative, axes.sideways);
    float ratioSlip = slipRatio(omega * radius, alongSpeed);
    float angleSlip = slipAngle(alongSpeed, sideSpeed);
    if (holding_ && allDown && omega == 0 && alongSpeed * alongSpeed + sideSpeed * sideSpeed < kStickSpeed * kStickSpeed) {
        stickToRoad(chassis, contact, wheel, axes.forward, axes.sideways, hub, radius, state.brakeTorque, dt);
    } else {
        TyreGrip grip = tyreGrip(wheel.forwardFriction, wheel.sidewaysFriction, ratioSlip, angleSlip);
        float maxSide = grip.sideways * contact.force * dt;
        float side = std::clamp(-sideSpeed * chassis.effectiveMass(axes.sideways, hub), -maxSide, maxSide);
        chassis.push(axes.sideways * side, hub);
        float sidePeak = std::max(wheel.sidewaysFriction.extremumValue, 1e-3f) * contact.force * dt;
        float maxForward = grip.forwardAfter(sidePeak > 0 ? side / sidePeak : 1.0f) * contact.force * dt;
        // Slip is measured at the hub; the impulse goes in at the contact patch, whose effective
        // mass is the smaller one, so the impulse never overshoots what would stop the slip.
        float hubAlongSpeed = dot(chassis.velocityAt(hub) - contact.groundVelocity, axes.forward);
        float patchMass = chassis.effectiveMass(axes.forward, contact.point);
        float denominator = (patchMass > 0 ? 1.0f / patchMass : 0.0f) + radius * radius / inertia;
        float along = std::clamp((omega * radius - hubAlongSpeed) / denominator, -maxForward, maxForward);
        chassis.push(axes.forward * along, contact.point);
        omega -= along * radius / inertia;
        pushGround(contact, axes.sideways * side, hub, axes.forward * along);
    }

    state.hit.point = contact.point;
    state.hit.normal = contact.normal;
    state.hit.forwardDir = axes.forward;
    state.hit.sidewaysDir = axes.sideways;
    state.hit.force = contact.force;
    state.hit.forwardSlip = ratioSlip;
    state.hit.sidewaysSlip = angleSlip;
    state.hit.collider = contact.ground;
}

// A held wheel at a standstill sticks to the road: the impulses that keep its contact still
// through this substep, the pull of gravity along the road included (otherwise every substep
// would let the car slip by g dt^2 down a slope), limited by the tyre's peak grip in both
// directions and, along the wheel, by what the brake can hold. Past those limits it slides.
void Vehicle::stickToRoad(SubstepChassis& chassis, const WheelContact& contact, const WheelSettings& wheel, const Vector3& forward,
                          const Vector3& sideways, const Vector3& hub, float radius, float brakeTorque, float dt) {
    auto stop = [&](const Vector3& direction, const Vector3& at) {
        return -(dot(chassis.velocityAt(at) - contact.groundVelocity, direction) + dot(chassis.gravity, direction) * dt) *
               chassis.effectiveMass(direction, at);
    };
    float side = stop(sideways, hub), along = stop(forward, contact.point);
    float maxSide = std::max(wheel.sidewaysFriction.extremumValue, 1e-3f) * contact.force * dt;
    float maxAlong = std::min(std::max(wheel.forwardFriction.extremumValue, 1e-3f) * contact.force * dt, brakeTorque * dt / radius);
    if (!(maxSide > 0) || !(maxAlong > 0)) return;
    float use = std::hypot(side / maxSide, along / maxAlong);
    if (use > 1) {
        side /= use;
        along /= use;
    }
    chassis.push(sideways * side, hub);
    chassis.push(forward * along, contact.point);
    pushGround(contact, sideways * side, hub, forward * along);
}

// A tyre's impulses (N s), the sideways one at the hub and the one along the wheel at the
// contact, pushed back into the ground when it is a dynamic body.
void Vehicle::pushGround(const WheelContact& contact, const Vector3& sideImpulse, const Vector3& hub, const Vector3& alongImpulse) {
    if (!contact.groundDynamic) return;
    world_.applyImpulse(contact.ground, -sideImpulse, hub);
    world_.applyImpulse(contact.ground, -alongImpulse, contact.point);
}

// A locked rear axle (both driven rear wheels turn together, which suits drifting), then every
// wheel's drawn angle follows its spin.
void Vehicle::turnWheels(float dt) {
    if (settings.drive != DriveType::FWD) {
        float mean = 0.5f * (stateOf(RearLeft).angularVelocity + stateOf(RearRight).angularVelocity);
        stateOf(RearLeft).angularVelocity = mean;
        stateOf(RearRight).angularVelocity = mean;
    }
    for (WheelState* state : states_) {
        float angle = std::fmod(state->rotationAngle + state->angularVelocity * dt * kRadToDeg, 360.0f);
        state->rotationAngle = angle < 0 ? angle + 360.0f : angle;
    }
}

}  // namespace engine
