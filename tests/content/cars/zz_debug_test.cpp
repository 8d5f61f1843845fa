#include <gtest/gtest.h>
#include <cstdio>
#include "car_fixture.h"
#include "engine/physics/wheel_collider.h"
namespace testing_support {
TEST_F(CarSceneTest, DebugOne) {
    const char* key = getenv("CARKEY") ? getenv("CARKEY") : "hachiroku";
    engine::GameObject* car = spawn(key);
    auto& c = controllerOf(*car);
    for (int i = 0; i < 200; ++i) {
        frames(1, 0.02f);
        if (i % 10 == 0 || i > 140) {
            auto* rb = car->getComponent<engine::Rigidbody>();
            std::printf("t=%.2f y=%.4f vy=%.4f rest=%d comp=%.4f %.4f %.4f %.4f up=%.4f contacts=%d\n", 0.02*(i+1), car->transform().position().y, rb->velocity().y, c.atRest(),
              c.wheel(0).wheelCollider->state.compression, c.wheel(1).wheelCollider->state.compression, c.wheel(2).wheelCollider->state.compression, c.wheel(3).wheelCollider->state.compression,
              car->transform().up().y, rb->world()->contactCount(rb->body()));
        }
    }
}
}
