// Real car templates on a flat road: straight-line runs with the automatic gearbox (0-100 km/h and
// top speed for a spread of the catalogue, and what sets the top speed of every car), braking
// distance against brake torque, a handbrake drift, and the gears (automatic shift points, manual
// shifting, neutral, reverse).
//
// Cars of one case run side by side in one scene, 12 m apart, so a whole table costs about as many
// frames as its longest run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/game/car_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/state/catalogue.h"

namespace testing_support {
namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr float kLane = 12.0f;  // metres between cars running side by side
constexpr float kRadToDeg = 57.2957795f;

/// What a full-throttle run from a standstill measured.
struct StraightRun {
    float zeroTo100 = -1;  ///< seconds, -1 when 100 km/h was never reached
    float topSpeed = 0;    ///< highest speed of the run, km/h
    float maxYaw = 0;      ///< degrees off the starting heading
};

class StraightLine : public CarSceneTest {
protected:
    /// Cars of `keys` spawned side by side facing +z, settled for a second.
    std::vector<engine::GameObject*> lineUp(const std::vector<std::string>& keys) {
        std::vector<engine::GameObject*> cars;
        for (std::size_t i = 0; i < keys.size(); ++i)
            cars.push_back(spawn(keys[i], {kLane * static_cast<float>(i), 0, -5000}));
        physicsSeconds(1);
        return cars;
    }

    /// Full throttle for `seconds` for every car of `keys` at once.
    std::vector<StraightRun> fullThrottle(const std::vector<std::string>& keys, float seconds) {
        std::vector<engine::GameObject*> cars = lineUp(keys);
        std::vector<StraightRun> runs(cars.size());
        for (engine::GameObject* car : cars) controllerOf(*car).gasInput = 1;
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int step = 1; step <= steps; ++step) {
            frames(1, kStep);
            for (std::size_t i = 0; i < cars.size(); ++i) {
                const engine::VehicleController& c = controllerOf(*cars[i]);
                StraightRun& r = runs[i];
                if (r.zeroTo100 < 0 && c.speed() >= 100) r.zeroTo100 = static_cast<float>(step) * kStep;
                r.topSpeed = std::max(r.topSpeed, c.speed());
                r.maxYaw = std::max(r.maxYaw, yawOf(*cars[i]));
            }
        }
        return runs;
    }

    /// Full throttle until `kmh`, then the throttle closed (the step that reaches it is run).
    void reach(engine::GameObject& car, float kmh) {
        engine::VehicleController& c = controllerOf(car);
        c.gasInput = 1;
        for (int i = 0; i < 3000 && c.speed() < kmh; ++i) frames(1, kStep);
        c.gasInput = 0;
    }

    /// Degrees between the car's heading and +z.
    static float yawOf(engine::GameObject& car) {
        const Vector3 f = car.transform().forward();
        return std::abs(std::atan2(f.x, f.z)) * kRadToDeg;
    }

    /// Sideways slip of the rear-right wheel, radians.
    static float rearRightSlip(engine::GameObject& car) {
        engine::WheelHit hit;
        controllerOf(car).rearRightWheel.wheelCollider->getGroundHit(hit);
        return hit.sidewaysSlip;
    }
};

// Groups of cars of one drive type and similar weight, each ordered by power: within a group a car
// is never slower to 100 km/h and never has a lower top speed than the one before it.
struct Row {
    const char* key;
    float minZeroTo100 = 0, maxZeroTo100 = 30;  // seconds
};
struct Group {
    const char* name;
    std::vector<Row> rows;
};
const std::vector<Group> kGroups = {
    {"light rear drive",
     {{"hachiroku", 8, 13}, {"hachiroku_stage_1_drift"}, {"hachiroku_stage_2_drift"}, {"hachiroku_stage_3_drift"},
      {"gearGrinder_stage_2_drift"}, {"gearGrinder_stage_3_drift"}}},
    {"front drive", {{"kanjo"}, {"kanjo_stage_1_racing"}, {"kanjo_stage_2_racing"}, {"kanjo_stage_3_racing"}}},
    {"rear drive 1230-1430 kg",
     {{"sharp"}, {"sharp_stage_1_drift"}, {"screamer"}, {"legacy"}, {"storm"}, {"storm_stage_1_drift"},
      {"storm_stage_2_drift"}, {"storm_stage_3_drift", 0, 4}}},
    {"all-wheel drive", {{"generation"}, {"opposite"}, {"opposite_stage_3_racing"}, {"generation_stage_3_drift"}}},
    {"heavy all-wheel drive", {{"modelG"}, {"modelG_stage_3_drift"}}},
};

// Once the tyres are at their peak, power no longer counts: cars that all launch on their grip tie,
// and a lower body (less load moving onto the driven axle) or another shift point leaves them a few
// hundredths apart either way.
constexpr float kGripLimitedTie = 0.1f;  // seconds
constexpr float kTopSpeedTie = 1.0f;     // km/h

TEST_F(StraightLine, ZeroToHundredAndTopSpeedOfASpreadOfCarsFollowTheirPower) {
    std::vector<std::string> keys;
    for (const Group& g : kGroups)
        for (const Row& r : g.rows) keys.emplace_back(r.key);
    const std::vector<StraightRun> runs = fullThrottle(keys, 60);

    std::printf("%-26s %5s %5s %4s %8s %9s\n", "car", "hp", "kg", "drv", "0-100 s", "top km/h");
    std::size_t i = 0;
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.name);
        const StraightRun* previous = nullptr;
        for (const Row& row : g.rows) {
            SCOPED_TRACE(row.key);
            const game::catalogueEntry& e = *game::findCatalogueEntry(row.key);
            const StraightRun& r = runs[i++];
            std::printf("%-26s %5d %5d %4s %8.2f %9.1f\n", row.key, static_cast<int>(e.horsePower),
                        static_cast<int>(e.weight), std::string(e.wheelDrive).c_str(), r.zeroTo100, r.topSpeed);
            ASSERT_GT(r.zeroTo100, 0.0f) << "reaches 100 km/h";
            EXPECT_GE(r.zeroTo100, row.minZeroTo100);
            EXPECT_LE(r.zeroTo100, row.maxZeroTo100);
            EXPECT_LT(r.maxYaw, 2.0f) << "full throttle runs straight";
            if (previous) {
                EXPECT_LE(r.zeroTo100, previous->zeroTo100 + kGripLimitedTie) << "more power is never slower";
                EXPECT_GE(r.topSpeed, previous->topSpeed - kTopSpeedTie) << "more power is never slower";
            }
            previous = &r;
        }
    }
}

// What limits a car's top speed, read when it no longer gains: its engine at the redline in top
// gear, or air drag and rolling resistance taking all the force the engine sends to the wheels.
// Tyres holding the car back would show as engine force left over (the traction control trimming
// it, or wheels spinning it away) and as driven tyres near their grip peak.
struct TopSpeed {
    float kmh = 0;           ///< highest speed, km/h
    bool topGear = false;    ///< in its highest gear at the end
    float rpmShare = 0;      ///< engine rpm / redline at the end
    float forceBalance = 0;  ///< engine force at the wheels / (drag + rolling resistance) at the end
    float slipShare = 0;     ///< driven wheels' forward slip / their curve's extremum slip at the end
    /// "redline" or "drag"; empty when neither explains where the car stopped gaining.
    std::string limit() const {
        if (topGear && rpmShare >= 0.97f) return "redline";
        if (std::abs(forceBalance - 1.0f) < 0.08f) return "drag";
        return "";
    }
};

// Every car of the catalogue at full throttle until it stops gaining: top speed follows power
// against drag in each drive type, and no car is held back by its tyres.
TEST_F(StraightLine, EveryCarsTopSpeedIsSetByDragOrItsRedlineAndFollowsItsPower) {
    const std::vector<std::string> keys = game::catalogueKeys();
    std::vector<engine::GameObject*> cars = lineUp(keys);
    for (engine::GameObject* car : cars) controllerOf(*car).gasInput = 1;
    std::vector<TopSpeed> tops(cars.size());
    // What holds a car at its top speed, read in the step it is found to have stopped gaining.
    auto read = [&](std::size_t i) {
        engine::VehicleController& c = controllerOf(*cars[i]);
        const engine::Vehicle& m = *c.model();
        const engine::Rigidbody& rb = *cars[i]->getComponent<engine::Rigidbody>();
        TopSpeed& t = tops[i];
        const float v = c.forwardSpeed();
        const float radius = c.rearLeftWheel.wheelCollider->radius;
        const float wheelForce = m.engineCurve().torque(c.currentEngineRpm()) * m.gearbox.totalRatio() *
                                 m.settings.drivetrainEfficiency / radius;
        const float resistance = m.settings.dragCoefficient * v * v + m.settings.rollingResistance * rb.mass * 9.81f;
        t.topGear = c.currentGear() == static_cast<int>(c.gearRatios.size()) - 1;
        t.rpmShare = c.currentEngineRpm() / c.maxEngineRpm();
        t.forceBalance = wheelForce / resistance;
        for (int w = 0; w < 4; ++w) {
            const engine::WheelState& st = c.wheel(w).wheelCollider->state;
            EXPECT_TRUE(st.grounded) << "wheel " << w;
            if (st.driveTorque == 0) continue;
            const float extremum = c.wheel(w).wheelCollider->forwardFriction.extremumSlip;
            t.slipShare = std::max(t.slipShare, std::abs(st.hit.forwardSlip) / extremum);
        }
    };
    std::vector<float> fiveSecondsAgo(cars.size(), 0);
    std::vector<bool> done(cars.size(), false);
    const int perCheck = static_cast<int>(std::lround(5.0f / kStep));
    for (int step = 1; step <= 30 * perCheck; ++step) {
        frames(1, kStep);
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (!done[i]) tops[i].kmh = std::max(tops[i].kmh, controllerOf(*cars[i]).speed());
        if (step % perCheck) continue;
        bool all = true;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (!done[i] && !(tops[i].kmh > fiveSecondsAgo[i] + 0.2f)) {
                read(i);
                done[i] = true;
                eng().destroy(cars[i]);  // the rest run on without it
            }
            fiveSecondsAgo[i] = tops[i].kmh;
            all = all && done[i];
        }
        if (all) break;
    }

    std::printf("%-26s %5s %5s %4s %9s %6s %8s %6s %s\n", "car", "hp", "kg", "drv", "top km/h", "rpm", "balance", "slip", "limit");
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const TopSpeed& t = tops[i];
        ASSERT_TRUE(done[i]) << "reaches its top speed";
        const game::catalogueEntry& e = *game::findCatalogueEntry(keys[i]);
        std::printf("%-26s %5d %5d %4s %9.1f %6.3f %8.3f %6.2f %s\n", keys[i].c_str(), static_cast<int>(e.horsePower),
                    static_cast<int>(e.weight), std::string(e.wheelDrive).c_str(), t.kmh, t.rpmShare, t.forceBalance,
                    t.slipShare, t.limit().c_str());
        EXPECT_NE(t.limit(), "") << "stops gaining with the engine below its redline and force to spare";
        EXPECT_LT(t.slipShare, 0.6f) << "driven tyres well short of their grip peak";
    }

    // Within each drive type, in order of power: more power is never slower (cars of equal power
    // differ only by the rolling resistance of their weight).
    for (const char* drive : {"RWD", "FWD", "AWD"}) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (game::findCatalogueEntry(keys[i])->wheelDrive == drive) order.push_back(i);
        std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
            return game::findCatalogueEntry(keys[a])->horsePower < game::findCatalogueEntry(keys[b])->horsePower;
        });
        for (std::size_t n = 1; n < order.size(); ++n) {
            const std::size_t a = order[n - 1], b = order[n];
            if (game::findCatalogueEntry(keys[a])->horsePower == game::findCatalogueEntry(keys[b])->horsePower) continue;
            EXPECT_GE(tops[b].kmh, tops[a].kmh - kTopSpeedTie) << drive << ": " << keys[b] << " after " << keys[a];
        }
    }
}

// The grip of a rear-drive launch: accelerating moves m a h / L of the weight onto the driven rear
// axle, and the automatic's traction control keeps the rear tyres near their peak slip, where the
// manual gearbox lets them spin up and launch slower.
TEST_F(StraightLine, LaunchLoadsTheRearAxleAndTheAutomaticKeepsTheTyresAtTheirPeak) {
    struct Launch {
        float speedAt2s = 0;      // km/h
        float meanRearSlip = 0;   // slip ratio of the rear wheels from 0.5 s to 2 s
        float transferShare = 0;  // measured load moved onto the rear axle / (m a h / L)
    };
    auto launch = [this](bool automatic) {
        engine::VehicleGlobalSettings::automaticGear = automatic;
        eng().loadSceneNow(0);
        engine::GameObject* car = lineUp({"storm_stage_3_drift"})[0];
        engine::VehicleController& c = controllerOf(*car);
        engine::Rigidbody& rb = *car->getComponent<engine::Rigidbody>();
        auto rearLoad = [&c] {
            return c.rearLeftWheel.wheelCollider->state.hit.force + c.rearRightWheel.wheelCollider->state.hit.force;
        };
        const float staticRear = rearLoad();
        const float h = rb.world()->rigidState(rb.body()).centerOfMass.y;  // the road is at y = 0
        const float wheelbase = c.frontLeftWheel.wheelCollider->transform().localPosition.z -
                                c.rearLeftWheel.wheelCollider->transform().localPosition.z;
        Launch l;
        c.gasInput = 1;
        float slip = 0, transfer = 0, expected = 0;
        int samples = 0;
        for (int step = 1; step <= 100; ++step) {
            const float before = c.forwardSpeed();
            frames(1, kStep);
            if (step <= 25) continue;
            const float a = (c.forwardSpeed() - before) / kStep;
            slip += 0.5f * (c.rearLeftWheel.wheelCollider->state.hit.forwardSlip +
                            c.rearRightWheel.wheelCollider->state.hit.forwardSlip);
            transfer += rearLoad() - staticRear;
            expected += rb.mass * a * h / wheelbase;
            ++samples;
        }
        l.speedAt2s = c.speed();
        l.meanRearSlip = slip / static_cast<float>(samples);
        l.transferShare = transfer / expected;
        return l;
    };
    const Launch automatic = launch(true), manual = launch(false);
    EXPECT_NEAR(automatic.transferShare, 1.0f, 0.2f) << "load moves onto the rear axle by m a h / L";
    EXPECT_GT(automatic.meanRearSlip, 0.05f);
    EXPECT_LT(automatic.meanRearSlip, 0.3f) << "traction control holds the tyres near their peak";
    EXPECT_GT(manual.meanRearSlip, 0.5f) << "without it 1200 N m spins the rear tyres";
    EXPECT_GT(automatic.speedAt2s, manual.speedAt2s + 5.0f);
}

TEST_F(StraightLine, MoreBrakeTorqueStopsShorterFromHundredUntilTheWheelsLock) {
    // Each car at 400, 800 and 1200 N m, then at its factory torque, which locks its wheels.
    const std::vector<std::string> bases = {"hachiroku", "storm_stage_3_drift"};
    const std::vector<float> torques = {400, 800, 1200, 0};
    std::vector<std::string> keys;
    for (const std::string& b : bases) keys.insert(keys.end(), torques.size(), b);
    std::vector<engine::GameObject*> cars = lineUp(keys);
    std::vector<float> start(cars.size()), distance(cars.size(), -1);
    std::vector<int> phase(cars.size(), 0);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        engine::VehicleController& c = controllerOf(*cars[i]);
        if (torques[i % torques.size()] > 0) c.brakeTorque = torques[i % torques.size()];
        c.gasInput = 1;
    }
    for (int step = 0; step < 1500; ++step) {
        frames(1, kStep);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            engine::VehicleController& c = controllerOf(*cars[i]);
            const float z = cars[i]->transform().position().z;
            if (phase[i] == 0 && c.speed() >= 100) {
                c.gasInput = 0;
                c.brakeInput = 1;
                start[i] = z;
                phase[i] = 1;
            } else if (phase[i] == 1 && c.forwardSpeed() < 0.2f) {
                distance[i] = z - start[i];
                c.brakeInput = 0;
                phase[i] = 2;
            }
        }
    }
    for (std::size_t b = 0; b < bases.size(); ++b) {
        SCOPED_TRACE(bases[b]);
        const float* d = &distance[b * torques.size()];
        std::printf("%-22s braking from 100 km/h: 400 N m %.1f m, 800 N m %.1f m, 1200 N m %.1f m, factory %.1f m\n",
                    bases[b].c_str(), d[0], d[1], d[2], d[3]);
        for (std::size_t t = 0; t < torques.size(); ++t) ASSERT_GT(d[t], 0.0f) << "stops";
        EXPECT_LT(d[1], d[0]);
        EXPECT_LT(d[2], d[1]);
        // Locked tyres slide on 1.0 g of grip: about 39 m, and nothing stops shorter than the
        // tyres' peak of 1.35 g allows.
        EXPECT_GT(d[2], 29.0f);
        EXPECT_GT(d[3], 36.0f);
        EXPECT_LT(d[3], 43.0f);
    }
}

TEST_F(StraightLine, HandbrakeTurnAtSixtyKeepsTheRearSlidingAndStraightAtHundredDoesNot) {
    for (const char* key : {"hachiroku", "hachiroku_stage_3_drift", "storm"}) {
        SCOPED_TRACE(key);
        eng().loadSceneNow(0);
        engine::GameObject* car = lineUp({key})[0];
        engine::VehicleController& c = controllerOf(*car);
        reach(*car, 60);
        c.gasInput = 1;
        c.steerInput = 1;
        c.handbrakeInput = 1;
        float sliding = 0, largest = 0;
        for (int i = 0; i < 250; ++i) {
            if (i == 25) c.handbrakeInput = 0;  // pulled for 0.5 s
            frames(1, kStep);
            const float s = std::abs(rearRightSlip(*car));
            largest = std::max(largest, s);
            if (s > 0.25f && c.speed() > 30) sliding += kStep;
        }
        EXPECT_GE(sliding, 1.0f) << "seconds of drift above 30 km/h";
        EXPECT_GT(largest, 0.4f) << "reaches the scoring band";
        EXPECT_GT(car->transform().up().y, 0.9f) << "stays on its wheels";

        eng().loadSceneNow(0);
        car = lineUp({key})[0];
        engine::VehicleController& straight = controllerOf(*car);
        reach(*car, 100);
        straight.gasInput = 0.4f;
        float worst = 0;
        for (int i = 0; i < 100; ++i) {
            frames(1, kStep);
            worst = std::max(worst, std::abs(rearRightSlip(*car)));
        }
        EXPECT_LT(worst, 0.05f) << "straight at 100 km/h reads no slide";
    }
}

TEST_F(StraightLine, AutomaticShiftsUpNearTheRedlineAndDownWhileSlowing) {
    for (const char* key : {"hachiroku", "storm_stage_3_drift"}) {
        SCOPED_TRACE(key);
        eng().loadSceneNow(0);
        engine::GameObject* car = lineUp({key})[0];
        engine::VehicleController& c = controllerOf(*car);
        const float redline = c.maxEngineRpm();
        c.gasInput = 1;
        int gear = 0, ups = 0, downs = 0;
        for (int i = 0; i < 2500 && c.currentGear() < 4; ++i) {
            const float rpmBefore = c.currentEngineRpm();
            frames(1, kStep);
            if (c.currentGear() > gear) {
                ++ups;
                EXPECT_GT(rpmBefore, 0.85f * redline) << "up near the redline into gear " << c.currentGear();
            }
            ASSERT_GE(c.currentGear(), gear) << "no downshift at full throttle";
            gear = c.currentGear();
            EXPECT_LE(c.currentEngineRpm(), 1.01f * redline);
        }
        EXPECT_EQ(ups, 4);
        // Braking gently down to a crawl: one gear after another, and once each shift is done the
        // engine turns well inside its range.
        c.gasInput = 0;
        c.brakeInput = 0.15f;
        bool settling = false;
        for (int i = 0; i < 4000 && c.speed() > 5; ++i) {
            frames(1, kStep);
            if (c.currentGear() < gear) {
                ++downs;
                settling = true;
            }
            ASSERT_LE(c.currentGear(), gear) << "no upshift while slowing";
            gear = c.currentGear();
            if (settling && !c.changingGear() && c.speed() > 20) {
                settling = false;
                EXPECT_LT(c.currentEngineRpm(), 0.9f * redline) << "down into gear " << gear;
                EXPECT_GT(c.currentEngineRpm(), 0.4f * redline) << "down into gear " << gear;
            }
        }
        EXPECT_EQ(c.currentGear(), 0);
        EXPECT_EQ(downs, 4);
    }
}

TEST_F(StraightLine, ManualGearsNeutralAndReverse) {
    engine::VehicleGlobalSettings::automaticGear = false;
    engine::GameObject* car = lineUp({"hachiroku"})[0];
    engine::VehicleController& c = controllerOf(*car);
    c.gasInput = 1;
    physicsSeconds(4);
    EXPECT_EQ(c.currentGear(), 0) << "manual: first gear on the limiter";
    EXPECT_GT(c.currentEngineRpm(), 0.9f * c.maxEngineRpm());
    c.shiftUp();
    EXPECT_EQ(c.currentGear(), 1);
    EXPECT_TRUE(c.changingGear());
    physicsSeconds(1);
    c.shiftUp();
    EXPECT_EQ(c.currentGear(), 2);
    physicsSeconds(1);
    c.shiftDown();
    EXPECT_EQ(c.currentGear(), 1);
    physicsSeconds(1);
    EXPECT_EQ(c.currentGear(), 1) << "manual: no automatic shifts";

    // Neutral: the engine revs free and nothing reaches the wheels.
    c.neutral = true;
    float speed = c.speed();
    physicsSeconds(2);
    EXPECT_LT(c.speed(), speed);
    EXPECT_GT(c.currentEngineRpm(), 0.8f * c.maxEngineRpm());
    for (int w = 0; w < 4; ++w) EXPECT_EQ(c.wheel(w).wheelCollider->state.driveTorque, 0.0f) << w;
    c.neutral = false;

    // Stopping with the brake held engages reverse, and the brake pedal then drives backwards.
    c.gasInput = 0;
    c.brakeInput = 1;
    for (int i = 0; i < 1000 && c.direction() == 1; ++i) frames(1, kStep);
    ASSERT_EQ(c.direction(), -1);
    physicsSeconds(2);
    EXPECT_LT(c.forwardSpeed(), -3.0f);
    EXPECT_EQ(c.direction(), -1);
}

}  // namespace
}  // namespace testing_support
