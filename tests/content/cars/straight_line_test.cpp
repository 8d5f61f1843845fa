// Diagnostic (temporary).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "car_fixture.h"
#include "engine/physics/wheel_collider.h"

namespace testing_support {
namespace {

class StraightLine : public CarSceneTest {};

TEST_F(StraightLine, Trace) {
    const char* env = std::getenv("LAUNCH_CAR");
    std::string key = env ? env : "storm_stage_3_drift";
    engine::GameObject* car = spawn(key);
    engine::VehicleController& c = controllerOf(*car);
    if (const char* pk = std::getenv("LAUNCH_PEAK")) {
        for (int w = 0; w < 4; ++w) {
            auto& wc = *c.wheel(w).wheelCollider;
            wc.forwardFriction = {std::stof(std::getenv("LAUNCH_SE")), std::stof(pk), std::stof(std::getenv("LAUNCH_SA")), std::stof(std::getenv("LAUNCH_VA"))};
        }
    }
    physicsSeconds(1);
    c.gasInput = 1;
    engine::Vehicle& m = *c.model();
    std::printf("redline %.0f peakP %.0f final %.2f\n", m.maxEngineRpm(), m.engineCurve().peakPowerRpm(), m.gearbox.finalDrive);
    float t = 0;
    bool done = false;
    for (int i = 0; i < 1500 && !done; ++i) {
        frames(1, 0.02f);
        t += 0.02f;
        const auto& rl = m.wheelState(2);
        const auto& fl = m.wheelState(0);
        if (i % 5 == 0 || m.changingGear())
            std::printf("t %.2f v %.1f g %d ch %d rpm %.0f kRL %.3f FzR %.0f FzF %.0f drv %.0f\n", t, m.speed(), m.currentGear(),
                        m.changingGear(), m.currentEngineRpm(), rl.hit.forwardSlip, rl.hit.force, fl.hit.force, rl.driveTorque);
        if (m.speed() >= 100 && t > 0) { std::printf("0-100 %.2f\n", t); done = true; }
    }
}

}  // namespace
}  // namespace testing_support
