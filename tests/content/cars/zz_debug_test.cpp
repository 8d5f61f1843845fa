#include <gtest/gtest.h>
#include <cstdio>
#include "car_fixture.h"
#include "engine/physics/wheel_collider.h"
namespace testing_support {
TEST_F(CarSceneTest, DebugOne) {
    game::core::is_garage = false;
    const char* key = getenv("CARKEY") ? getenv("CARKEY") : "hachiroku";
    engine::GameObject* car = spawn(key);
    auto& c = controllerOf(*car);
    physicsSeconds(1);
    c.gasInput = 1;
    float t100 = -1;
    for (int i = 0; i < 1500; ++i) {
        frames(1, 0.02f);
        if (t100 < 0 && c.speed() >= 100) t100 = 0.02f * (i + 1);
        if (i % 25 == 0)
            std::printf("t=%.2f v=%.1f gear=%d rpm=%.0f slipRR=%.3f fslipRR=%.3f w=%.1f\n", 0.02*(i+1), c.speed(), c.currentGear(), c.currentEngineRpm(),
              c.rearRightWheel.wheelCollider->state.hit.sidewaysSlip, c.rearRightWheel.wheelCollider->state.hit.forwardSlip, c.rearRightWheel.wheelCollider->state.angularVelocity);
    }
    std::printf("0-100 %.2f s\n", t100);
}
}
