// A moving car: acceleration and top speed, braking, drifting, slip readings, gears, determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/test_car.h"

namespace engine {
namespace {

using testing::CarSpec;
using testing::kFixedStep;
using testing::TestCar;

struct StraightLine {
    float zeroTo100 = -1;  // seconds, -1 when never reached
    float topSpeed = 0;    // km/h
    float maxYaw = 0;      // degrees off the starting heading
};

// Full throttle from a standstill on the flat ground, straight ahead, for `seconds`.
StraightLine fullThrottle(const CarSpec& spec, float seconds) {
    TestCar t(spec);
    // Lets the car drop and settle on its suspension first, so the landing does not count towards
    // the time or the heading.
    t.run(1.0f);
    t.car->input.gas = 1;
    StraightLine r;
    int steps = static_cast<int>(seconds / kFixedStep);
    for (int i = 1; i <= steps; ++i) {
        t.world.step(kFixedStep);
        // The negative start value doubles as the "not reached yet" flag, so only the first
        // crossing is stored. Because i starts at 1, i * kFixedStep is the time after the step
        // just taken, and the result is a whole number of steps.
        if (r.zeroTo100 < 0 && t.car->speed() >= 100) r.zeroTo100 = i * kFixedStep;
        r.topSpeed = std::max(r.topSpeed, t.car->speed());
        // The car's forward axis in world space. atan2(x, z) is 0 along +z, so a heading of
        // (0.0175, 0, 1) reads as about 1 degree; abs makes left and right count alike.
        Vector3 f = t.world.pose(t.body).rotation * Vector3{0, 0, 1};
        r.maxYaw = std::max(r.maxYaw, std::abs(std::atan2(f.x, f.z)) * kRad2Deg);
    }
    return r;
}

CarSpec car(float hp, float torque, float mass, DriveType drive) {
    CarSpec s;
    s.horsePower = hp;
    s.torque = torque;
    s.mass = mass;
    s.drive = drive;
    return s;
}

TEST(VehicleDrive, ZeroToHundredOfAnEightiesHatchAndAThousandHorsepowerBuild) {
    // The weak car gets 70 s because its top speed is checked too; the strong one below needs only
    // enough time to pass 100 km/h.
    StraightLine hatch = fullThrottle(car(130, 149, 950, DriveType::RWD), 70);
    EXPECT_GE(hatch.zeroTo100, 8.0f);
    EXPECT_LE(hatch.zeroTo100, 13.0f);
    EXPECT_GT(hatch.topSpeed, 180.0f);
    EXPECT_LT(hatch.topSpeed, 230.0f);
    EXPECT_LT(hatch.maxYaw, 1.0f) << "runs straight";

    StraightLine build = fullThrottle(car(1000, 1200, 1274, DriveType::AWD), 10);
    EXPECT_GT(build.zeroTo100, 2.5f);
    EXPECT_LT(build.zeroTo100, 4.0f);
    EXPECT_LT(build.maxYaw, 1.0f);
}

TEST(VehicleDrive, MorePowerIsNeverSlower) {
    for (DriveType drive : {DriveType::RWD, DriveType::AWD, DriveType::FWD}) {
        StraightLine previous;
        float previousHp = 0;
        for (float hp : {125.0f, 250.0f, 480.0f, 900.0f, 1700.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(drive)) + " drive, " + std::to_string(hp) + " hp");
            StraightLine r = fullThrottle(car(hp, hp * 1.15f, 1200, drive), 45);
            // Must stop the test here: a car that never reached 100 km/h keeps -1, which would
            // pass the "not slower" comparison below as an excellent time.
            ASSERT_GT(r.zeroTo100, 0.0f);
            EXPECT_LT(r.maxYaw, 2.0f) << "full throttle does not spin the car";
            // previousHp is 0 for the first power of each drive type, which has nothing to be
            // compared with. The small margins allow for ties, such as two cars both held back by
            // grip, and for times counted in whole steps.
            if (previousHp > 0) {
                EXPECT_LE(r.zeroTo100, previous.zeroTo100 + 0.02f);
                EXPECT_GE(r.topSpeed, previous.topSpeed - 0.5f);
            }
            previous = r;
            previousHp = hp;
        }
    }
}

float brakingDistance(float brakeTorque, float mass) {
    CarSpec spec = car(300, 330, mass, DriveType::RWD);
    spec.brakeTorque = brakeTorque;
    TestCar t(spec);
    t.run(1.0f);
    t.car->input.gas = 1;
    while (t.car->speed() < 100) t.world.step(kFixedStep);
    // Clears the throttle before the brake goes on, so the engine does not push against it.
    t.car->input = {};
    t.car->input.brake = 1;
    float z0 = t.z();
    // Stops just short of standstill, because a brake held on a stopped car engages reverse and
    // would carry z back. The step limit ends the loop if the brakes are too weak.
    for (int i = 0; i < 1500 && t.car->forwardSpeed() > 0.2f; ++i) t.world.step(kFixedStep);
    return t.z() - z0;
}

TEST(VehicleDrive, MoreBrakeTorqueStopsShorterUntilTheTyresLimit) {
    for (float mass : {870.0f, 1734.0f}) {
        SCOPED_TRACE(mass);
        float d300 = brakingDistance(300, mass), d600 = brakingDistance(600, mass), d1000 = brakingDistance(1000, mass);
        // More torque than the tyres can pass on, so this run measures grip. 100 km/h is 27.8 m/s,
        // and 27.8² / (2 × 9.81) gives about 39.3 m, which the bounds below enclose.
        float d5000 = brakingDistance(5000, mass);
        EXPECT_LT(d600, d300);
        EXPECT_LT(d1000, d600);
        EXPECT_LE(d5000, d1000 + 0.1f);
        // From 100 km/h on tyres of grip 1.0 nothing stops shorter than about 39 m.
        EXPECT_GT(d5000, 36.0f);
        EXPECT_LT(d5000, 45.0f);
    }
}

// Brings a car up to `kmh` in a straight line with the throttle, then holds it there.
void reach(TestCar& t, float kmh) {
    // kmh must be below the car's top speed, since the loop ends only on reaching it. The throttle
    // is released on return, so callers set the gas they want next.
    t.car->input.gas = 1;
    while (t.car->speed() < kmh) t.world.step(kFixedStep);
    t.car->input.gas = 0;
}

TEST(VehicleDrive, HandbrakeTurnAtSixtyKeepsTheRearSliding) {
    for (const CarSpec& spec : {car(130, 149, 950, DriveType::RWD), car(250, 270, 1230, DriveType::RWD),
                                car(530, 600, 1090, DriveType::RWD)}) {
        SCOPED_TRACE(spec.horsePower);
        TestCar t(spec);
        t.run(1.0f);
        reach(t, 60);
        t.car->input.gas = 1;
        t.car->input.steering = 1;
        t.car->input.handbrake = 1;
        float sliding = 0, largest = 0;
        for (int i = 0; i < 250; ++i) {
            // The handbrake is on for the first 25 steps only, to break the rear loose. From then
            // on full throttle and full lock have to keep it sliding.
            if (i == 25) t.car->input.handbrake = 0;
            t.world.step(kFixedStep);
            float s = t.car->wheelState(RearRight).hit.sidewaysSlip;
            largest = std::max(largest, std::abs(s));
            // Adds up sliding time, not necessarily in one stretch. The speed condition leaves out
            // a car that has spun and is barely moving.
            if (std::abs(s) > 0.25f && t.car->speed() > 30) sliding += kFixedStep;
        }
        EXPECT_GE(sliding, 1.0f);
        EXPECT_GT(largest, 0.4f) << "reaches the scoring band";
        // The y part of the car's up axis is the cosine of its tilt, so 0.9 allows about 26
        // degrees.
        EXPECT_GT((t.world.pose(t.body).rotation * Vector3{0, 1, 0}).y, 0.9f) << "stays on its wheels";
    }
}

TEST(VehicleDrive, StraightAtHundredReadsNoSlideAndTurningRightSlidesLeft) {
    TestCar t(car(250, 270, 1230, DriveType::RWD));
    t.run(1.0f);
    reach(t, 100);
    t.car->input.gas = 0.4f;
    for (int i = 0; i < 100; ++i) {
        t.world.step(kFixedStep);
        EXPECT_LT(std::abs(t.car->wheelState(RearRight).hit.sidewaysSlip), 0.05f);
    }
    // A steady right-hand bend of about 0.4 g: the contact slides a little to the left, within grip.
    t.car->input.steering = 0.02f;
    t.run(2.0f);
    float s = t.car->wheelState(RearRight).hit.sidewaysSlip;
    // Negative slip means sliding to the left. The lower bound is the level that the handbrake
    // test counts as a slide, so this bend must stay short of it.
    EXPECT_LT(s, -0.005f);
    EXPECT_GT(s, -0.25f);
}

TEST(VehicleDrive, AutomaticShiftsUpAndDownAtSensibleRevs) {
    TestCar t(car(250, 270, 1230, DriveType::RWD));
    t.run(1.0f);
    const float redline = t.car->maxEngineRpm();
    t.car->input.gas = 1;
    int gear = 0, ups = 0, downs = 0;
    float rpmBefore = 0;
    for (int i = 0; i < 1500; ++i) {
        // Read before the step, because after a step that shifts, the revs may already belong to
        // the new gear.
        rpmBefore = t.car->currentEngineRpm();
        t.world.step(kFixedStep);
        if (t.car->currentGear() > gear) {
            ++ups;
            EXPECT_GT(rpmBefore, 0.85f * redline) << "shifts up near the redline";
            EXPECT_TRUE(t.car->changingGear());
        }
        gear = t.car->currentGear();
        EXPECT_LE(t.car->currentEngineRpm(), redline * 1.01f);
    }
    EXPECT_GE(ups, 4);
    EXPECT_TRUE(t.car->direction() == 1);
    // Coasting and braking down to a crawl: down through the gears, never above the redline.
    t.car->input.gas = 0;
    t.car->input.brake = 0.3f;
    // Ends at 5 km/h, before the car stands still, where a held brake would select reverse and
    // disturb the gear count.
    for (int i = 0; i < 2000 && t.car->speed() > 5; ++i) {
        t.world.step(kFixedStep);
        if (t.car->currentGear() < gear) ++downs;
        // The gears may only fall while the car slows; a single upshift here would mean the
        // gearbox is hunting.
        if (t.car->currentGear() > gear) ADD_FAILURE() << "shifted up while slowing";
        gear = t.car->currentGear();
        EXPECT_LE(t.car->currentEngineRpm(), redline);
    }
    EXPECT_EQ(t.car->currentGear(), 0);
    EXPECT_GE(downs, 4);
}

TEST(VehicleDrive, ManualGearsNeutralAndReverse) {
    TestCar t(car(250, 270, 1230, DriveType::RWD));
    t.car->settings.automaticGear = false;
    t.run(1.0f);
    t.car->input.gas = 1;
    t.run(6.0f);
    EXPECT_EQ(t.car->currentGear(), 0) << "manual: stays in first on the limiter";
    EXPECT_NEAR(t.car->currentEngineRpm(), t.car->maxEngineRpm(), 0.05f * t.car->maxEngineRpm());
    t.car->shiftUp();
    EXPECT_EQ(t.car->currentGear(), 1);
    EXPECT_TRUE(t.car->changingGear());
    t.run(0.5f);
    EXPECT_FALSE(t.car->changingGear());
    float speed = t.car->speed();
    t.run(1.0f);
    EXPECT_GT(t.car->speed(), speed);

    // Neutral: the engine revs free, nothing reaches the wheels.
    t.car->input.neutral = true;
    // Sampled again because the car has sped up since. The throttle is still fully open, so losing
    // speed in neutral shows that the engine is really disconnected.
    speed = t.car->speed();
    t.run(2.0f);
    EXPECT_LT(t.car->speed(), speed);
    EXPECT_GT(t.car->currentEngineRpm(), 0.8f * t.car->maxEngineRpm());
    for (const WheelState& w : t.wheelStates()) EXPECT_EQ(w.driveTorque, 0.0f);
    t.car->input.neutral = false;

    // Stop, hold the brake: reverse engages and the brake pedal drives backwards.
    t.car->input.gas = 0;
    t.car->input.brake = 1;
    // The same pedal does two jobs: it brakes the car to a stop and then, still held, changes the
    // direction to -1. The assert that follows stops the test if that never happens, since the
    // rest needs reverse.
    for (int i = 0; i < 1000 && t.car->direction() == 1; ++i) t.world.step(kFixedStep);
    ASSERT_EQ(t.car->direction(), -1);
    EXPECT_EQ(t.car->currentGear(), 0);
    t.run(2.0f);
    EXPECT_LT(t.car->forwardSpeed(), -3.0f);
    // Gas in reverse brakes, and held at a standstill goes forward again.
    t.car->input.brake = 0;
    t.car->input.gas = 1;
    for (int i = 0; i < 1000 && t.car->direction() == -1; ++i) t.world.step(kFixedStep);
    EXPECT_EQ(t.car->direction(), 1);
    t.run(1.0f);
    EXPECT_GT(t.car->forwardSpeed(), 3.0f);
}

TEST(VehicleDrive, DriveTorqueOnlyOnDrivenWheels) {
    const struct {
        DriveType drive;
        bool front, rear;
    } rows[] = {{DriveType::RWD, false, true}, {DriveType::FWD, true, false}, {DriveType::AWD, true, true}};
    for (const auto& row : rows) {
        TestCar t(car(200, 220, 1100, row.drive));
        t.run(1.0f);
        t.car->input.gas = 1;
        t.run(1.0f);
        // Comparing two booleans checks both cases in one line: a driven wheel must get torque and
        // an undriven one must not.
        EXPECT_EQ(t.car->wheelState(FrontLeft).driveTorque > 0, row.front);
        EXPECT_EQ(t.car->wheelState(FrontRight).driveTorque > 0, row.front);
        EXPECT_EQ(t.car->wheelState(RearLeft).driveTorque > 0, row.rear);
        EXPECT_EQ(t.car->wheelState(RearRight).driveTorque > 0, row.rear);
        EXPECT_GT(t.car->speed(), 10.0f);
    }
}

// Replays one scripted drive and returns a fingerprint of the final state.
std::vector<float> replay() {
    TestCar t(car(400, 450, 1200, DriveType::RWD));
    std::vector<float> out;
    for (int i = 0; i < 600; ++i) {
        // Derived from the step index, not from any measured time, so the inputs are identical in
        // every run. Steering starts at 3 s and overlaps the handbrake pull from 4 to 4.4 s, which
        // puts a slide into the comparison.
        float time = i * kFixedStep;
        t.car->input.gas = time > 0.5f && time < 7 ? 1.0f : 0.0f;
        t.car->input.steering = time > 3 ? std::sin(time) : 0.0f;
        t.car->input.handbrake = time > 4 && time < 4.4f ? 1.0f : 0.0f;
        t.car->input.brake = time > 9 ? 1.0f : 0.0f;
        t.world.step(kFixedStep);
    }
    RigidState s = t.world.rigidState(t.body);
    // The order matters to the caller: index 2 is the z of the centre of mass, which the test uses
    // to prove that the car moved.
    out = {s.centerOfMass.x, s.centerOfMass.y, s.centerOfMass.z, s.rotation.x, s.rotation.y, s.rotation.z,
           s.linearVelocity.x, s.linearVelocity.z, s.angularVelocity.y, t.car->currentEngineRpm(),
           static_cast<float>(t.car->currentGear())};
    for (const WheelState& w : t.wheelStates()) out.push_back(w.angularVelocity);
    return out;
}

TEST(VehicleDrive, SameInputsGiveTheSameState) {
    std::vector<float> a = replay(), b = replay();
    ASSERT_EQ(a.size(), b.size());
    // Exact equality on purpose, with no tolerance: the smallest rounding difference between the
    // runs would show that something other than the inputs affects the result.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
    // Two cars that never moved would also match, so the final z must be well away from -5000.
    EXPECT_GT(std::abs(a[2] + 5000), 20.0f) << "the script really drove";
}

}  // namespace
}  // namespace engine
