#include <gtest/gtest.h>

#include <cmath>

#include "engine/vehicle/engine_curve.h"
#include "engine/vehicle/gearbox.h"
#include "engine/vehicle/tyre.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

struct SlipRow {
    const char* name;
    float vForward, vSide, angle;
};

TEST(Slip, AngleHasAFloorOnForwardSpeed) {
    const SlipRow rows[] = {
        {"standing", 0, 0, 0},
        {"creeping sideways", 0, 0.1f, std::atan2(0.1f, 1.5f)},
        {"45 degrees at speed", 20, 20, kPi / 4},
        {"45 degrees reversing", -20, 20, kPi / 4},
        {"sliding left", 30, -3, std::atan2(-3.0f, 30.0f)},
        {"near zero", 1e-6f, -1e-6f, std::atan2(-1e-6f, 1.5f)},
        {"pure side slide", 0, 5, std::atan2(5.0f, 1.5f)},
    };
    for (const SlipRow& r : rows) {
        float s = slipAngle(r.vForward, r.vSide);
        EXPECT_FALSE(std::isnan(s)) << r.name;
        EXPECT_NEAR(s, r.angle, 1e-5f) << r.name;
    }
    EXPECT_NEAR(slipRatio(0, 0), 0.0f, 1e-7f);
    EXPECT_NEAR(slipRatio(11, 10), 0.1f, 1e-6f);
    EXPECT_NEAR(slipRatio(0, 10), -1.0f, 1e-6f) << "locked wheel";
    EXPECT_NEAR(slipRatio(3, 0), 2.0f, 1e-6f) << "wheel spinning at a standstill";
}

TEST(TyreCurve, PassesThroughItsBreakpointsSmoothlyAndNeverBelowZero) {
    TyreCurve c{0.2f, 1.0f, 0.5f, 0.75f};
    EXPECT_FLOAT_EQ(c.evaluate(0), 0.0f);
    EXPECT_FLOAT_EQ(c.evaluate(0.2f), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(-0.2f), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(c.evaluate(3.0f), 0.75f);
    EXPECT_GT(c.evaluate(0.1f), 0.5f);
    float previous = 0;
    for (float s = 0.001f; s < 1.0f; s += 0.001f) {
        float f = c.evaluate(s);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(std::abs(f - previous), 0.011f) << "jump at " << s;
        previous = f;
    }
    // Flat at both breakpoints: no kink the tyre could chatter on.
    EXPECT_NEAR(c.evaluate(0.199f), c.evaluate(0.201f), 1e-4f);
    EXPECT_NEAR(c.evaluate(0.499f), c.evaluate(0.501f), 1e-4f);
    TyreCurve odd{0.3f, 0.8f, 0.1f, -1.0f};  // asymptote before the extremum, negative value
    for (float s = 0; s < 2; s += 0.05f) EXPECT_GE(odd.evaluate(s), 0.0f);
    EXPECT_EQ(c.evaluate(std::nanf("")), 0.0f);
}

TEST(TyreGrip, LockedWheelLosesItsSideGripAndDrivenGrippingWheelKeepsIt) {
    TyreCurve fwd = defaultForwardCurve(), side = defaultSidewaysCurve();
    // Rolling: all the side grip, no forward.
    TyreGrip rolling = tyreGrip(fwd, side, 0, 0.1f);
    EXPECT_NEAR(rolling.sideways, side.evaluate(0.1f), 1e-5f);
    EXPECT_NEAR(rolling.forwardCircle, 0.0f, 1e-6f);
    // Locked at a small slip angle: almost nothing sideways is left (the rear steps out).
    TyreGrip locked = tyreGrip(fwd, side, -1.0f, 0.1f);
    EXPECT_LT(locked.sideways, 0.1f * side.evaluate(0.1f));
    EXPECT_GT(locked.forwardCircle, 0.9f * fwd.extremumValue);
    // Within the circle the two shares never exceed the peak together.
    for (float k : {-1.0f, -0.3f, -0.1f})
        for (float a : {0.05f, 0.2f, 0.6f}) {
            TyreGrip g = tyreGrip(fwd, side, k, a);
            EXPECT_LE(std::hypot(g.forwardCircle, g.sideways), 1.0f + 1e-5f) << k << " " << a;
        }
    // Spinning but gripping sideways: side grip as if rolling, forward what the side leaves.
    TyreGrip spinning = tyreGrip(fwd, side, 2.0f, 0.1f);
    EXPECT_NEAR(spinning.sideways, side.evaluate(0.1f), 1e-5f);
    EXPECT_NEAR(spinning.forwardAfter(0), fwd.evaluate(2.0f), 1e-5f);
    EXPECT_NEAR(spinning.forwardAfter(1), 0.0f, 1e-5f);
    EXPECT_NEAR(spinning.forwardAfter(0.6f), 0.8f * fwd.evaluate(2.0f), 1e-5f);
    // Spinning while sliding past twice the peak angle: the circle again (power oversteer).
    TyreGrip sliding = tyreGrip(fwd, side, 2.0f, 0.5f);
    EXPECT_NEAR(sliding.blend, 1.0f, 1e-6f);
    EXPECT_LT(sliding.sideways, 0.5f * side.evaluate(0.5f));
    // The blend between the two is continuous in the slip angle.
    float previous = tyreGrip(fwd, side, 2.0f, 0.2f).sideways;
    for (float a = 0.2f; a <= 0.4f; a += 0.002f) {
        float s = tyreGrip(fwd, side, 2.0f, a).sideways;
        EXPECT_LT(std::abs(s - previous), 0.02f) << a;
        previous = s;
    }
}

// Power and torque pairs of the catalogue, from the mildest to the wildest.
struct EngineRow {
    float hp, torque;
};
const EngineRow kEngines[] = {{125, 144}, {130, 149}, {199, 210}, {190, 205}, {315, 300}, {350, 490},
                              {490, 505}, {580, 650}, {1100, 1400}, {1400, 1448}, {1700, 2000}, {900, 900}};

TEST(EngineCurve, PeakTorqueAndPeakPowerMatchTheCatalogue) {
    for (const EngineRow& e : kEngines) {
        EngineCurve curve(e.hp, e.torque);
        float bestTorque = 0, bestPower = 0, bestPowerRpm = 0;
        for (float rpm = 0; rpm <= curve.maxRpm() + 500; rpm += 5) {
            float t = curve.torque(rpm);
            float p = t * rpm * 2 * kPi / 60;
            bestTorque = std::max(bestTorque, t);
            if (p > bestPower) {
                bestPower = p;
                bestPowerRpm = rpm;
            }
        }
        EXPECT_NEAR(bestTorque, e.torque, 0.02f * e.torque) << e.hp << " hp";
        EXPECT_NEAR(bestPower, e.hp * 745.7f, 0.02f * e.hp * 745.7f) << e.hp << " hp";
        EXPECT_NEAR(bestPowerRpm, curve.peakPowerRpm(), 30.0f) << e.hp << " hp";
        EXPECT_NEAR(curve.maxRpm(), 1.15f * curve.peakPowerRpm(), 1.0f);
        EXPECT_GT(curve.peakPowerRpm(), 4500.0f) << "catalogue pairs give a sporty engine";
        EXPECT_LT(curve.peakPowerRpm(), 8000.0f);
        EXPECT_EQ(curve.torque(curve.maxRpm()), 0.0f) << "limiter";
        EXPECT_NEAR(curve.torque(curve.idleRpm()), 0.6f * e.torque, 0.01f * e.torque);
        EXPECT_GT(curve.engineBraking(5000), 0.0f);
    }
}

TEST(EngineCurve, ImplausibleNumbersStillGiveAFiniteEngine) {
    for (EngineRow e : {EngineRow{0, 0}, EngineRow{500, 0}, EngineRow{-5, 300}, EngineRow{10, 2000}}) {
        EngineCurve curve(e.hp, e.torque);
        for (float rpm = 0; rpm < 12000; rpm += 100) {
            float t = curve.torque(rpm);
            EXPECT_TRUE(std::isfinite(t));
            EXPECT_GE(t, 0.0f);
        }
        EXPECT_GT(curve.maxRpm(), curve.idleRpm());
    }
}

// Road rpm of the current gear at a road speed, as the vehicle computes it.
float roadRpm(const Gearbox& g, float speedKmh, float radius = 0.31f) {
    return speedKmh / 3.6f / radius * g.totalRatio() * 60 / (2 * kPi);
}

TEST(Gearbox, AutomaticSweepShiftsUpAndDownWithoutHunting) {
    Gearbox g;
    g.finalDrive = 3.9f;
    const float maxRpm = 7000, dt = 0.02f;
    int upshifts = 0, downshifts = 0, lastGear = 0;
    auto drive = [&](float from, float to, float seconds) {
        int steps = static_cast<int>(seconds / dt);
        for (int i = 0; i <= steps; ++i) {
            float v = from + (to - from) * i / steps;
            g.update(dt, true, roadRpm(g, v), roadRpm(g, v), maxRpm);
            if (g.gear() > lastGear) {
                ++upshifts;
                // Right after an upshift the lower gear would still be above the downshift point.
                EXPECT_GE(roadRpm(g, v) * g.ratios[g.gear() - 1] / g.ratios[g.gear()], g.downshiftFraction * maxRpm);
                EXPECT_GT(roadRpm(g, v), 0.55f * maxRpm) << "lands in a usable rpm";
            }
            if (g.gear() < lastGear) {
                ++downshifts;
                EXPECT_LT(roadRpm(g, v), g.upshiftFraction * maxRpm);
            }
            lastGear = g.gear();
        }
    };
    drive(0, 250, 40);
    EXPECT_EQ(g.gear(), 5);
    EXPECT_EQ(upshifts, 5);
    EXPECT_EQ(downshifts, 0);
    drive(250, 250, 5);  // cruising: nothing changes
    EXPECT_EQ(upshifts, 5);
    drive(250, 0, 20);
    EXPECT_EQ(g.gear(), 0);
    EXPECT_EQ(downshifts, 5);
    // Back and forth around one shift point: one shift each way per crossing, no chatter.
    upshifts = downshifts = 0;
    for (int k = 0; k < 5; ++k) {
        drive(40, 65, 2);
        drive(65, 40, 2);
    }
    EXPECT_LE(upshifts, 5);
    EXPECT_LE(downshifts, 5);
}

TEST(Gearbox, SlippingEngineShiftsUpOnlyPastTheHoldSpeed) {
    Gearbox g;
    const float maxRpm = 7000;
    // Wheels spinning at the limiter at a crawl: stays in first.
    for (int i = 0; i < 50; ++i) g.update(0.02f, true, 2000, 7000, maxRpm);
    EXPECT_EQ(g.gear(), 0);
    // Slipping a little near the top of the gear: shifts up.
    g.update(0.02f, true, 0.8f * maxRpm, 7000, maxRpm);
    EXPECT_EQ(g.gear(), 1);
}

TEST(Gearbox, ShiftTakesTimeCutsDriveInItsFirstHalfAndBlocksNewShifts) {
    Gearbox g;
    g.shiftTime = 0.3f;
    g.update(0.02f, true, 6900, 6900, 7000);
    ASSERT_EQ(g.gear(), 1);
    EXPECT_TRUE(g.changing());
    EXPECT_TRUE(g.clutchOpen());
    for (int i = 0; i < 8; ++i) g.update(0.02f, true, 6900, 6900, 7000);  // 0.16 s
    EXPECT_TRUE(g.changing());
    EXPECT_FALSE(g.clutchOpen());
    EXPECT_EQ(g.gear(), 1) << "no new shift during a shift";
    for (int i = 0; i < 7; ++i) g.update(0.02f, true, 6900, 6900, 7000);
    EXPECT_FALSE(g.changing());
    g.update(0.02f, true, 6900, 6900, 7000);
    EXPECT_EQ(g.gear(), 2);
}

TEST(Gearbox, ManualShiftsAndReverse) {
    Gearbox g;
    g.shiftDown();
    EXPECT_EQ(g.gear(), 0) << "nothing below first";
    for (int i = 0; i < 10; ++i) g.shiftUp();
    EXPECT_EQ(g.gear(), 5) << "nothing above top";
    g.update(0.02f, false, 100, 100, 7000);
    EXPECT_EQ(g.gear(), 5) << "manual mode takes no decisions";
    g.shiftDown();
    EXPECT_EQ(g.gear(), 4);
    g.setDirection(-1);
    EXPECT_EQ(g.direction(), -1);
    EXPECT_EQ(g.gear(), 0);
    EXPECT_FLOAT_EQ(g.totalRatio(), g.reverseRatio * g.finalDrive);
    g.update(0.02f, true, 6900, 6900, 7000);
    EXPECT_EQ(g.direction(), -1) << "the automatic leaves reverse alone";
    g.shiftUp();
    EXPECT_EQ(g.direction(), 1);
    EXPECT_EQ(g.gear(), 0);
}

}  // namespace
}  // namespace engine
