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
// standing on all four, tyres that stick to the road up to their peak grip (see stick below).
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

struct Contact {
    bool hit = false;
    Vector3 top;         // top of travel, world
    Vector3 point;       // ground point
    Vector3 normal;
    Vector3 groundVelocity;
    float compression = 0;
    float beyond = 0;    // how far the ground pushes past full compression (onto the bump stop)
    float travel = 0;
    float force = 0;
    BodyId ground;
    bool groundDynamic = false;
};

// Drive, brake and rolling resistance (N m) turn a wheel of `inertia` for h seconds; the brake and
// the rolling resistance slow it down to a standstill, never backwards.
void spin(float& omega, float drive, float brake, float rolling, float inertia, float h) {
    omega += drive * h / inertia;
    float slowDown = (brake + rolling) * h / inertia;
    omega = std::abs(omega) <= slowDown ? 0.0f : omega - std::copysign(slowDown, omega);
}

// Traction control of the automatic: the most drive torque that leaves a wheel, after its tyre
// has pushed with its peak grip, turning at most the forward curve's extremum slip ahead of the
// road, where the tyre pushes hardest. So a launch neither spins the tyres up past their peak nor
// lets them fall back onto the slower slip of a sliding tyre. Full authority while the slip angle
// stays under half the sideways extremum, none past the extremum: a car already sliding keeps its
// power (power oversteer). `load` is the wheel's normal force in N.
float limitWheelSpin(float drive, float omega, float inertia, float radius, float load, float h, const Vector3& rel,
                     const Vector3& f, const Vector3& r, const WheelSettings& ws) {
    if (drive == 0) return 0;
    float vf = dot(rel, f), vs = dot(rel, r);
    float peakAngle = std::max(ws.sidewaysFriction.extremumSlip, 1e-3f);
    float u = std::clamp((std::abs(slipAngle(vf, vs)) - 0.5f * peakAngle) / (0.5f * peakAngle), 0.0f, 1.0f);
    float authority = 1.0f - u * u * (3.0f - 2.0f * u);
    if (!(authority > 0)) return drive;
    float sign = drive > 0 ? 1.0f : -1.0f;
    const TyreCurve& c = ws.forwardFriction;
    float target = (sign * vf + std::max(c.extremumSlip, 0.0f) * std::max(std::abs(vf), kSlipSpeedFloor)) / radius;
    float carried = std::max(c.extremumValue, 0.0f) * load * radius;
    float full = std::abs(drive);
    float limited = std::clamp((target - sign * omega) * inertia / h + carried, 0.0f, full);
    return sign * (full + authority * (limited - full));
}
}  // namespace

void Vehicle::physicsSubstep(float h) {
    if (atRest_ || !(h > 0) || !world_.contains(chassis_)) return;
    RigidState s = world_.rigidState(chassis_);
    if (!(s.inverseMass > 0)) return;
    const Quaternion q = s.rotation;
    const Quaternion qi = q.inverse();
    const Vector3 up = q * Vector3{0, 1, 0};
    const Vector3 com = s.centerOfMass;
    const Vector3 origin = com - q * world_.localCenterOfMass(chassis_);
    Vector3 v = s.linearVelocity, w = s.angularVelocity;
    const Vector3 invI = s.inverseInertia;
    auto invInertiaWorld = [&](const Vector3& x) {
        Vector3 l = qi * x;
        return q * Vector3{l.x * invI.x, l.y * invI.y, l.z * invI.z};
    };
    auto push = [&](const Vector3& impulse, const Vector3& at) {
        v += impulse * s.inverseMass;
        w += invInertiaWorld(cross(at - com, impulse));
    };
    auto velocityAt = [&](const Vector3& at) { return v + cross(w, at - com); };
    auto effectiveMass = [&](const Vector3& dir, const Vector3& at) {
        Vector3 rn = cross(at - com, dir);
        float k = s.inverseMass + dot(rn, invInertiaWorld(rn));
        return k > 0 ? 1.0f / k : 0.0f;
    };
    const Vector3 g = world_.gravity();
    const float gLength = g.length();
    const float upright = gLength > 0 ? std::max(0.0f, dot(up, g * (-1.0f / gLength))) : 0.0f;

    // Rays: from the top of the travel down by travel plus radius, past triggers and the car itself.
    std::array<Contact, 4> c;
    for (int i = 0; i < 4; ++i) {
        const WheelSettings& ws = wheelSettings(i);
        Contact& k = c[i];
        k.travel = std::max(ws.suspensionDistance, 1e-3f);
        float radius = std::max(ws.radius, 0.05f);
        k.top = origin + q * ws.localPosition;
        auto hit = world_.raycast(k.top, k.top - up * (k.travel + radius), chassis_);
        if (!hit) continue;
        k.hit = true;
        k.point = hit->point;
        k.normal = hit->normal;
        float raw = k.travel + radius - hit->distance;
        k.compression = std::clamp(raw, 0.0f, k.travel);
        k.beyond = std::max(raw - k.travel, 0.0f);
        k.ground = hit->body;
        BodyType type = world_.type(hit->body);
        k.groundDynamic = type == BodyType::Dynamic;
        if (type == BodyType::Dynamic || type == BodyType::Kinematic) k.groundVelocity = world_.velocityAt(hit->body, hit->point);
    }

    // Suspension: weight of the corner, spring about the target position, damper, anti-roll.
    for (int i = 0; i < 4; ++i) {
        Contact& k = c[i];
        if (!k.hit) continue;
        const SuspensionSpring& sp = wheelSettings(i).suspensionSpring;
        float denominator = std::max(dot(k.normal, up), 0.2f);
        float rate = -dot(k.normal, velocityAt(k.point) - k.groundVelocity) / denominator;
        float damper = standing_ ? 2.0f * std::sqrt(std::max(sp.spring, 0.0f) * sprung_[i]) : std::max(sp.damper, 0.0f);
        float target = std::clamp(sp.targetPosition, 0.0f, 1.0f) * k.travel;
        k.force = sprung_[i] * gLength * upright + sp.spring * (k.compression - target) + damper * rate;
        if (k.beyond > 0) {
            // Bump stop: far stiffer than any spring and critically damped, so a hard landing on a
            // short travel stops within a few centimetres instead of sinking into the road.
            float stop = std::max(10.0f * sp.spring, kBumpStopRate);
            k.force += stop * k.beyond + 2.0f * std::sqrt(stop * sprung_[i]) * std::max(rate, 0.0f);
        }
    }
    auto antiRoll = [&](int l, int r, float stiffness) {
        if (!c[l].hit || !c[r].hit) return;
        float travel = 0.5f * (c[l].travel + c[r].travel);
        float d = std::max(stiffness, 0.0f) * (c[l].compression - c[r].compression) / travel;
        c[l].force += d;
        c[r].force -= d;
    };
    antiRoll(FrontLeft, FrontRight, settings.antiRollFront);
    antiRoll(RearLeft, RearRight, settings.antiRollRear);
    for (Contact& k : c) {
        if (!k.hit) continue;
        k.force = std::max(k.force, 0.0f);
        Vector3 impulse = k.normal * (k.force * h);
        push(impulse, k.point);
        if (k.groundDynamic) world_.applyImpulse(k.ground, -impulse, k.point);
    }

    // Engine and gearbox: torque at the wheels, split by the drive type.
    const int dir = gearbox.direction();
    const float ratio = gearbox.totalRatio();
    const float thr = throttle();
    const float wheelRpm = drivenWheelSpeed() * ratio * static_cast<float>(dir) * kRadPerSecondToRpm;
    // Pulling the handbrake also opens the clutch, so the engine cannot keep the rear wheels turning.
    const float handbrakeInput = std::isfinite(input.handbrake) ? std::clamp(input.handbrake, 0.0f, 1.0f) : 0.0f;
    const bool engaged = !input.neutral && !gearbox.clutchOpen() && !(handbrakeInput > 0.1f);
    const float idle = engine_.idleRpm();
    float engineTorque = 0;
    if (engaged) {
        float launch = idle + thr * (kLaunchFractionOfPeakPower * engine_.peakPowerRpm() - idle);
        rpm_ = std::max(wheelRpm, std::max(launch, idle));
        if (thr > 0.01f) engineTorque = thr * engine_.torque(rpm_);
        else if (wheelRpm > idle) engineTorque = -engine_.engineBraking(rpm_);
    } else {
        float target = idle + thr * (0.9f * engine_.maxRpm() - idle);
        rpm_ += std::clamp(target - rpm_, -kFreeRevDown * h, kFreeRevUp * h);
    }
    const float axleTorque = engineTorque * ratio * settings.drivetrainEfficiency * static_cast<float>(dir);
    std::array<float, 4> drive{};
    float rearShare = settings.drive == DriveType::RWD ? 1.0f
                      : settings.drive == DriveType::FWD ? 0.0f
                                                          : std::clamp(settings.rearTorqueShare, 0.0f, 1.0f);
    drive[FrontLeft] = drive[FrontRight] = 0.5f * (1.0f - rearShare) * axleTorque;
    drive[RearLeft] = drive[RearRight] = 0.5f * rearShare * axleTorque;
    const float serviceBrake = std::max(settings.brakeTorque, 0.0f);
    const float brake = brakePedal() * serviceBrake;
    const float handbrake = handbrakeInput * std::max(settings.handbrakeTorque, 0.0f);
    const bool tractionControl = settings.automaticGear && engaged && thr > 0.01f;

    // A held wheel at a standstill sticks to the road: the impulses that keep its contact still
    // through this substep, the pull of gravity along the road included (otherwise every substep
    // would let the car slip by g h^2 down a slope), limited by the tyre's peak grip in both
    // directions and, along the wheel, by what the brake can hold. Past those limits it slides.
    auto stick = [&](const Contact& k, const WheelSettings& ws, const Vector3& f, const Vector3& r,
                     const Vector3& at, float radius, float brakeTorque) {
        auto stop = [&](const Vector3& dir, const Vector3& p) {
            return -(dot(velocityAt(p) - k.groundVelocity, dir) + dot(g, dir) * h) * effectiveMass(dir, p);
        };
        float side = stop(r, at), along = stop(f, k.point);
        float maxSide = std::max(ws.sidewaysFriction.extremumValue, 1e-3f) * k.force * h;
        float maxAlong = std::min(std::max(ws.forwardFriction.extremumValue, 1e-3f) * k.force * h,
                                  brakeTorque * h / radius);
        if (!(maxSide > 0) || !(maxAlong > 0)) return;
        float use = std::hypot(side / maxSide, along / maxAlong);
        if (use > 1) {
            side /= use;
            along /= use;
        }
        push(r * side, at);
        push(f * along, k.point);
        if (k.groundDynamic) {
            world_.applyImpulse(k.ground, -(r * side), at);
            world_.applyImpulse(k.ground, -(f * along), k.point);
        }
    };

    // Sticking is for a car standing on its four wheels; one still coming down onto the road (a
    // drop at the spawn, a landing) meets it with locked wheels that slide on their curves.
    const bool allDown = std::all_of(c.begin(), c.end(), [](const Contact& k) { return k.hit; });
    // Tyres, one wheel after another. Each axle's left and right wheels take turns going first, so
    // the order of the impulses does not steer a car running straight.
    ++substepCount_;
    for (int n = 0; n < 4; ++n) {
        const int i = (substepCount_ & 1) ? (n ^ 1) : n;
        const WheelSettings& ws = wheelSettings(i);
        WheelState& st = stateOf(i);
        const Contact& k = c[i];
        const float radius = std::max(ws.radius, 0.05f);
        // In gear the engine turns with the driven wheels: its inertia times the ratio squared,
        // shared like the torque.
        const float share = i >= RearLeft ? 0.5f * rearShare : 0.5f * (1.0f - rearShare);
        const float inertia = std::max(0.5f * ws.mass * radius * radius, 0.05f) +
                              (engaged ? share * std::max(settings.engineInertia, 0.0f) * ratio * ratio : 0.0f);
        float& omega = st.angularVelocity;
        // The hold at a standstill is the service brake at full torque on every wheel.
        st.brakeTorque = (holding_ ? std::max(brake, serviceBrake) : brake) + (i >= RearLeft ? handbrake : 0.0f);
        st.grounded = k.hit;
        st.compression = k.hit ? k.compression : 0.0f;
        if (!k.hit) {
            st.driveTorque = drive[i];
            spin(omega, drive[i], st.brakeTorque, 0.0f, inertia, h);
            st.hit = WheelHit{};
            continue;
        }
        const Vector3 nrm = k.normal;
        float steer = st.steerAngle * kDeg2Rad;
        Vector3 heading = q * Vector3{std::sin(steer), 0, std::cos(steer)};
        Vector3 f = heading - nrm * dot(heading, nrm);
        if (f.sqrLength() < 1e-8f) f = q * Vector3{0, 0, 1} - nrm * dot(q * Vector3{0, 0, 1}, nrm);
        f = f.normalized();
        Vector3 r = cross(nrm, f).normalized();
        f = cross(r, nrm);
        const Vector3 at = k.top - up * (k.travel - k.compression);  // wheel centre

        const Vector3 rel = velocityAt(at) - k.groundVelocity;
        st.driveTorque = tractionControl ? limitWheelSpin(drive[i], omega, inertia, radius, k.force, h, rel, f, r, ws)
                                         : drive[i];
        spin(omega, st.driveTorque, st.brakeTorque, settings.rollingResistance * k.force * radius, inertia, h);

        float vf = dot(rel, f), vs = dot(rel, r);
        float ratioSlip = slipRatio(omega * radius, vf);
        float angleSlip = slipAngle(vf, vs);
        if (holding_ && allDown && omega == 0 && vf * vf + vs * vs < kStickSpeed * kStickSpeed) {
            stick(k, ws, f, r, at, radius, st.brakeTorque);
        } else {
            TyreGrip grip = tyreGrip(ws.forwardFriction, ws.sidewaysFriction, ratioSlip, angleSlip);
            float maxSide = grip.sideways * k.force * h;
            float side = std::clamp(-vs * effectiveMass(r, at), -maxSide, maxSide);
            push(r * side, at);
            float sidePeak = std::max(ws.sidewaysFriction.extremumValue, 1e-3f) * k.force * h;
            float maxForward = grip.forwardAfter(sidePeak > 0 ? side / sidePeak : 1.0f) * k.force * h;
            // Slip is measured at the hub; the impulse goes in at the contact patch, whose effective
            // mass is the smaller one, so the impulse never overshoots what would stop the slip.
            float vf2 = dot(velocityAt(at) - k.groundVelocity, f);
            float mf = effectiveMass(f, k.point);
            float denominator = (mf > 0 ? 1.0f / mf : 0.0f) + radius * radius / inertia;
            float along = std::clamp((omega * radius - vf2) / denominator, -maxForward, maxForward);
            push(f * along, k.point);
            omega -= along * radius / inertia;
            if (k.groundDynamic) {
                world_.applyImpulse(k.ground, -(r * side), at);
                world_.applyImpulse(k.ground, -(f * along), k.point);
            }
        }

        st.hit.point = k.point;
        st.hit.normal = nrm;
        st.hit.forwardDir = f;
        st.hit.sidewaysDir = r;
        st.hit.force = k.force;
        st.hit.forwardSlip = ratioSlip;
        st.hit.sidewaysSlip = angleSlip;
        st.hit.collider = k.ground;
    }

    // A locked rear axle: both driven rear wheels turn together (suits drifting).
    if (settings.drive != DriveType::FWD) {
        float mean = 0.5f * (stateOf(RearLeft).angularVelocity + stateOf(RearRight).angularVelocity);
        stateOf(RearLeft).angularVelocity = mean;
        stateOf(RearRight).angularVelocity = mean;
    }
    for (WheelState* st : states_) {
        float a = std::fmod(st->rotationAngle + st->angularVelocity * h * kRadToDeg, 360.0f);
        st->rotationAngle = a < 0 ? a + 360.0f : a;
    }

    // Air drag at the centre of mass.
    float speed = v.length();
    v += v * (-std::max(settings.dragCoefficient, 0.0f) * speed * h * s.inverseMass);
    world_.setVelocities(chassis_, v, w);
}

}  // namespace engine
