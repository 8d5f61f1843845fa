// The hold at a standstill: a car without throttle below a crawl is held by its brakes on a slope,
// facing up or down it, until gas (or reverse) releases it at once; a car rolling faster coasts free.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_car.h"

namespace engine {
namespace {

using testing::CarSpec;
using testing::kFixedStep;
using testing::TestCar;

struct Slope {
    float degrees;      // positive: the road climbs ahead of the car
    DriveType drive;
    float mass;         // kg
};

// From the level to a 30 % ramp steeper than any road of the game, uphill and downhill, light and
// heavy, each drive: 30 s with no input moves the car less than a centimetre once it stands.
TEST(VehicleHold, ACarLeftAloneOnASlopeStaysWhereItStands) {
    const Slope rows[] = {{0, DriveType::RWD, 950},   {6, DriveType::RWD, 950},   {-6, DriveType::FWD, 1200},
                          {12, DriveType::AWD, 1734}, {-12, DriveType::RWD, 1734}, {17, DriveType::FWD, 950},
                          {-17, DriveType::AWD, 1200}};
    for (const Slope& row : rows) {
        SCOPED_TRACE(std::to_string(row.degrees) + " degrees, " + std::to_string(row.mass) + " kg");
        CarSpec spec;
        spec.drive = row.drive;
        spec.mass = row.mass;
        TestCar t(spec, {0, 0.05f, 0}, row.degrees);
        t.run(1.0f);  // lands on its springs
        const Vector3 settled = t.world.pose(t.body).position;
        t.run(30.0f);
        EXPECT_LT(distance(t.world.pose(t.body).position, settled), 0.01f);
        EXPECT_TRUE(t.car->holding());
        for (int w = 0; w < 4; ++w) EXPECT_NEAR(t.car->wheelState(w).hit.sidewaysSlip, 0.0f, 0.01f) << w;
    }
}

// Gas lets go of the hold in the same step: on the level and up or down a 12 % slope the car is
// well under way within half a second.
TEST(VehicleHold, GasReleasesTheHoldAtOnce) {
    for (float degrees : {0.0f, 7.0f, -7.0f}) {
        SCOPED_TRACE(degrees);
        TestCar t({}, {0, 0.05f, 0}, degrees);
        t.run(3.0f);
        ASSERT_TRUE(t.car->holding());
        const Vector3 before = t.world.pose(t.body).position;
        t.car->input.gas = 1;
        t.world.step(kFixedStep);
        EXPECT_FALSE(t.car->holding());
        t.run(0.5f);
        EXPECT_GT(t.car->forwardSpeed(), 1.5f) << "0.5 s of full gas";
        EXPECT_GT(distance(t.world.pose(t.body).position, before), 0.4f);
    }
}

// The brake held at a standstill still engages reverse and drives back up the hill behind; let go,
// the car is held again, now facing down the slope it backed up.
TEST(VehicleHold, BrakeHeldEngagesReverseAndLettingGoHoldsTheCarAgain) {
    TestCar t({}, {0, 0.05f, 0}, -7.0f);  // the road falls ahead: reversing climbs
    t.run(2.0f);
    t.car->input.brake = 1;
    t.run(2.0f);
    ASSERT_EQ(t.car->direction(), -1);
    EXPECT_FALSE(t.car->holding());
    EXPECT_LT(t.car->forwardSpeed(), -1.0f) << "backs up the slope";
    t.car->input.brake = 0;
    t.run(8.0f);  // rolls on up the slope, slowing, and is caught as it comes to a stop
    EXPECT_TRUE(t.car->holding());
    const Vector3 stood = t.world.pose(t.body).position;
    t.run(10.0f);
    EXPECT_LT(distance(t.world.pose(t.body).position, stood), 0.01f);
}

// Lifting off at speed leaves the wheels free: the car coasts on and slows only by drag, rolling
// resistance and engine braking, and the hold comes on only once it is down to a crawl.
TEST(VehicleHold, ACoastingCarRollsFreeUntilItIsDownToACrawl) {
    TestCar t({}, {0, 0.05f, -5000});
    t.run(1.0f);
    t.car->input.gas = 1;
    while (t.car->speed() < 40) t.world.step(kFixedStep);
    t.car->input.gas = 0;
    const float z0 = t.z();
    t.run(2.0f);
    EXPECT_FALSE(t.car->holding());
    EXPECT_GT(t.car->speed(), 30.0f) << "no brake while coasting";
    EXPECT_GT(t.z() - z0, 18.0f);
    for (int i = 0; i < 6000 && !t.car->holding(); ++i) {
        t.world.step(kFixedStep);
        if (!t.car->holding()) {
            ASSERT_GT(t.car->speed(), 0.9f) << "rolls free until the crawl";
        }
    }
    EXPECT_TRUE(t.car->holding());
}

}  // namespace
}  // namespace engine
