/*
 * Puts a car on a single square box floor, its side taken from the BOX environment variable or 30,
 * and prints how far wheel compression ranges once settled, without asserting anything.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "car_fixture.h"
#include "engine/physics/wheel_collider.h"
namespace testing_support {
TEST_F(CarSceneTest, DebugBox) {
    float size = getenv("BOX") ? atof(getenv("BOX")) : 30;
    eng().addScene({"Box", [size](engine::Scene& s) {
        auto* box = s.createRoot("floor")->addComponent<engine::BoxCollider>();
        box->center = {0, -0.5f, 0};
        box->size = {size, 1, size};
    }});
    eng().loadSceneNow(1);
    engine::GameObject* car = spawn("hachiroku");
    auto& c = controllerOf(*car);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i) {
        frames(1, 0.02f);
        // Only frames 101 to 199 count, which leaves out about two seconds of settling.
        if (i > 100) for (int w = 0; w < 4; ++w) { lo = std::min(lo, c.wheel(w).wheelCollider->state.compression); hi = std::max(hi, c.wheel(w).wheelCollider->state.compression); }
    }
    std::printf("box %.0f m: rest=%d compression %.4f..%.4f\n", size, c.atRest(), lo, hi);
}
}
