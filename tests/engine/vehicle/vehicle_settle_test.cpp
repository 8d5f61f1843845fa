// A standing car: settling on its springs, resting, waking, and surviving the extreme tuning.
#include <gtest/gtest.h>

#include <cmath>

#include "support/test_car.h"

namespace engine {
namespace {

using testing::CarSpec;
using testing::kFixedStep;
using testing::TestCar;

// The corners of the tuning ranges: springs, dampers, travel and the catalogue's masses.
std::vector<CarSpec> extremeSpecs() {
    // Two values for each of spring, damper, travel and mass give 2 x 2 x 2 x 2 = 16 specs; with
    // the stock car added at the end, each test that loops over them runs 17 cars.
    std::vector<CarSpec> specs;
    for (float spring : {10000.0f, 80000.0f})
        for (float damper : {300.0f, 6500.0f})
            for (float travel : {0.05f, 0.4f})
                for (float mass : {870.0f, 1734.0f}) {
                    CarSpec s;
                    s.spring = spring;
                    s.damper = damper;
                    s.travel = travel;
                    s.mass = mass;
                    specs.push_back(s);
                }
    // The untouched defaults go in as well, so a change that suits just the corners still has to
    // hold for the ordinary car.
    CarSpec stock;
    specs.push_back(stock);
    return specs;
}

std::string describe(const CarSpec& s) {
    // Travel keeps its decimals: cast to int like the others, 0.05 and 0.4 would both read 0 and
    // the traces could not be told apart.
    return "spring " + std::to_string(static_cast<int>(s.spring)) + " damper " + std::to_string(static_cast<int>(s.damper)) +
           " travel " + std::to_string(s.travel) + " mass " + std::to_string(static_cast<int>(s.mass));
}

// False for a NaN or an infinity in any component.
bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(VehicleSettle, EveryTuningCornerSettlesOnAFlatPlaneWithinThreeSeconds) {
    for (const CarSpec& spec : extremeSpecs()) {
        SCOPED_TRACE(describe(spec));
        // Dropped from where the wheels just hang fully extended above the ground.
        TestCar t(spec, {0, 0.1f, 0});
        t.run(3.0f);
        EXPECT_TRUE(t.car->atRest());
        EXPECT_LT(std::abs(t.verticalSpeed()), 0.01f);
        // With no chassis contacts, the wheels alone carry the weight.
        EXPECT_EQ(t.world.contactCount(t.body), 0) << "chassis touches the ground";
        for (const WheelState& w : t.wheelStates()) {
            EXPECT_TRUE(w.grounded);
            EXPECT_GT(w.compression, 0.0f);
            // The allowed band scales with the travel: 7.5 mm either way at 0.05, 60 mm at 0.4.
            // Neither spring rate nor mass enters the expected value, so a soft spring under a
            // heavy car must rest at the same fraction as a stiff one under a light car.
            EXPECT_LT(w.compression, spec.travel);
            // The spring carries the corner's weight: the car rests at its target position.
            EXPECT_NEAR(w.compression, spec.target * spec.travel, 0.15f * spec.travel);
        }
    }
}

TEST(VehicleSettle, ExtremeTuningDrivenHardForTenSecondsStaysFiniteAndOnTheGround) {
    // Taken by value, since the engine figures are raised per car below.
    for (CarSpec spec : extremeSpecs()) {
        SCOPED_TRACE(describe(spec));
        spec.horsePower = 600;
        spec.torque = 650;
        TestCar t(spec);
        t.run(1.0f);
        // Measured after a second of settling and before any pedal, as the baseline for the height
        // limit in the loop.
        const float restHeight = t.height();
        int airborneSteps = 0;
        for (int i = 0; i < 500; ++i) {
            // The script by time: full gas to 6 s, weaving from 2 to 6 s with a handbrake pull at
            // 4 to 4.5 s, braking from 6 to 8 s, then coasting to the end.
            float time = i * kFixedStep;
            VehicleInputs& in = t.car->input;
            in.gas = time < 6 ? 1.0f : 0.0f;
            in.steering = time > 2 && time < 6 ? std::sin(time * 3.0f) : 0.0f;
            in.handbrake = time > 4 && time < 4.5f ? 1.0f : 0.0f;
            in.brake = time > 6 && time < 8 ? 1.0f : 0.0f;
            t.world.step(kFixedStep);
            RigidState s = t.world.rigidState(t.body);
            // Checked at every step and fatal, so the trace names the first step that broke rather
            // than a later consequence.
            ASSERT_TRUE(finite(s.centerOfMass) && finite(s.linearVelocity) && finite(s.angularVelocity)) << "step " << i;
            ASSERT_TRUE(std::isfinite(t.car->currentEngineRpm()));
            ASSERT_LT(t.height(), restHeight + 0.3f) << "flying at step " << i;
            ASSERT_LT(std::abs(t.verticalSpeed()), 2.5f) << "step " << i;
            int down = 0;
            for (const WheelState& w : t.wheelStates()) down += w.grounded ? 1 : 0;
            // Counts steps with fewer than two wheels down over the whole drive; the limit of 5 is
            // a total of 0.1 s, not necessarily in one hop.
            if (down < 2) ++airborneSteps;
        }
        EXPECT_LE(airborneSteps, 5);
        // The y of the car's rotated up axis is the cosine of its tilt, so 0.9 allows about 26
        // degrees.
        EXPECT_GT((t.world.pose(t.body).rotation * Vector3{0, 1, 0}).y, 0.9f) << "on its wheels";
    }
}

TEST(VehicleSettle, RestingCarWakesForPedalsAndAfterItsWheelsChange) {
    TestCar t;
    t.run(2.0f);
    ASSERT_TRUE(t.car->atRest());
    EXPECT_TRUE(t.world.isSleeping(t.body));
    // Steering a standing car turns its wheels but needs no physics.
    t.car->input.steering = 1;
    t.run(0.5f);
    EXPECT_TRUE(t.car->atRest());
    EXPECT_NEAR(t.car->wheelState(FrontLeft).steerAngle, 40.0f, 1e-3f);
    t.car->input.steering = 0;
    t.run(0.5f);

    // The garage lengthens the travel and clears the flag: the car settles again, higher.
    float before = t.height();
    for (int i = 0; i < 4; ++i) t.car->wheelSettings(i).suspensionDistance = 0.35f;
    t.car->setAtRest(false);
    EXPECT_FALSE(t.car->atRest());
    t.run(3.0f);
    EXPECT_TRUE(t.car->atRest());
    // Resting at half its travel, the body gains half of the added length: 0.5 x 0.15 = 0.075.
    EXPECT_NEAR(t.height() - before, 0.5f * (0.35f - 0.2f), 0.02f);

    t.car->input.gas = 1;
    // A single step has to be enough for the gas to end the rest.
    t.world.step(kFixedStep);
    EXPECT_FALSE(t.car->atRest());
    t.run(1.0f);
    EXPECT_GT(t.car->speed(), 10.0f);
}

TEST(VehicleSettle, StandingCarReadsNoSlipAndTheHookSeesThisStepsSpeed) {
    TestCar t;
    int calls = 0;
    // Starts at a value no speed can take, so the later check for zero also proves that the hook
    // ran.
    float seen = -1;
    t.car->afterSpeedUpdate = [&](Vehicle& v) {
        ++calls;
        seen = v.speed();
        // The speed is already this step's: the body's velocity before the step integrates.
        EXPECT_NEAR(v.speed(), t.world.linearVelocity(t.body).length() * 3.6f, 1e-4f);
    };
    t.run(0.2f);
    // One call per fixed step: 0.2 s at 0.02 s a step makes 10.
    EXPECT_EQ(calls, 10);
    t.run(2.0f);
    // Exact equality is meant here: a car at rest reports a true zero, not a small residue of its
    // settling.
    EXPECT_EQ(seen, 0.0f);
    for (const WheelState& w : t.wheelStates()) {
        EXPECT_TRUE(w.grounded);
        EXPECT_EQ(w.hit.sidewaysSlip, 0.0f);
        EXPECT_EQ(w.hit.forwardSlip, 0.0f);
    }
    EXPECT_EQ(t.car->speed(), 0.0f);
    EXPECT_NEAR(t.car->currentEngineRpm(), t.car->engineCurve().idleRpm(), 1e-3f);
}

TEST(VehicleSettle, WheelInTheAirReadsAllZeros) {
    // From 3 m up, one step of falling leaves the ground far out of the wheels' reach.
    TestCar t(CarSpec{}, {0, 3.0f, 0});
    t.world.step(kFixedStep);
    for (const WheelState& w : t.wheelStates()) {
        EXPECT_FALSE(w.grounded);
        EXPECT_EQ(w.hit.sidewaysSlip, 0.0f);
        EXPECT_EQ(w.hit.force, 0.0f);
        EXPECT_EQ(w.compression, 0.0f);
        EXPECT_FALSE(w.hit.collider);
    }
}

TEST(VehicleSettle, TriggersUnderTheCarDoNotHoldItsWheels) {
    TestCar t;
    BodyDesc d;
    d.type = BodyType::Trigger;
    d.pose.position = {0, 0.2f, -5000};
    t.world.addBoxBody(d, {BoxShape{{}, {}, {5, 0.2f, 5}}});
    t.run(2.0f);
    for (const WheelState& w : t.wheelStates()) EXPECT_EQ(w.hit.collider, t.ground);
    // The trigger's centre is already at 0.2, so wheels standing on its top would lift the car at
    // least ten times the tolerance.
    EXPECT_NEAR(t.height(), 0.0f, 0.02f);
}

}  // namespace
}  // namespace engine
