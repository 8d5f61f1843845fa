// Every car template, put on a flat road as a location spawns it, settles on its springs: within
// 3 s each wheel rests inside its travel near its target position, the chassis touches nothing,
// the body stands still and the controller rests. The lightest and the heaviest car at the corners
// of the stage-3 tuning ranges, driven hard for 10 s, stay finite and on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/game/car_fixture.h"
#include "content/cars/car_templates.h"
#include "engine/physics/wheel_collider.h"
#include "game/state/catalogue.h"

namespace testing_support {
namespace {

using engine::Vector3;

// Puts real cars on a flat road and lets the physics run, first with no input and then under a
// fixed driving programme. The first test spawns all templates together and looks at them after
// the same three seconds. The second writes extreme suspension values into the game's tables,
// loads the scene anew, spawns one car and checks it after every step. Both read wheels through
// the controller and the chassis through its rigid body.
class CarSettle : public CarSceneTest {
protected:
    // Follows both the component and its world unchecked, so the car must already be spawned.
    engine::PhysicsWorld& world(engine::GameObject& car) { return *car.getComponent<engine::Rigidbody>()->world(); }
    engine::BodyId body(engine::GameObject& car) { return car.getComponent<engine::Rigidbody>()->body(); }
};

// False for NaN as well as for infinity, the two forms in which a simulation that blows up shows.
bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(CarSettle, EveryTemplateSettlesOnAFlatRoadWithinThreeSeconds) {
    const std::vector<std::string> keys = game::catalogueKeys();
    std::vector<engine::GameObject*> cars;
    // Ten cars to a row, 20 m apart, so that none touches its neighbour: number 37 stands at x =
    // 40, z = -40.
    for (std::size_t i = 0; i < keys.size(); ++i)
        cars.push_back(spawn(keys[i], {-100.0f + 20.0f * static_cast<float>(i % 10), 0, -100.0f + 20.0f * static_cast<float>(i / 10)}));
    physicsSeconds(3);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        engine::GameObject& car = *cars[i];
        engine::VehicleController& c = controllerOf(car);
        EXPECT_TRUE(c.atRest());
        EXPECT_LT(std::abs(world(car).linearVelocity(body(car)).y), 0.01f);
        // The wheels are grounded at the same time, so they do not count as contacts of the
        // chassis.
        EXPECT_EQ(world(car).contactCount(body(car)), 0) << "chassis touches the road";
        for (int w = 0; w < 4; ++w) {
            const engine::WheelCollider& wc = *c.wheel(w).wheelCollider;
            EXPECT_TRUE(wc.isGrounded()) << w;
            EXPECT_GT(wc.state.compression, 0.0f) << w;
            EXPECT_LT(wc.state.compression, wc.suspensionDistance) << w;
            // Allows 15% of the travel either way: 3 cm for a travel of 0.2 m.
            EXPECT_NEAR(wc.state.compression, content::kSuspensionTarget * wc.suspensionDistance, 0.15f * wc.suspensionDistance) << w;
        }
        // Corresponds to a tilt of less than about 2.6 degrees.
        EXPECT_GT(car.transform().up().y, 0.999f) << "stands level";
    }
    EXPECT_FALSE(eng().log().contains("Exception"));
}

TEST_F(CarSettle, LightestAndHeaviestCarAtTheStageThreeCornersStayFiniteAndOnTheGround) {
    // 870 kg and 1734 kg, the catalogue's extremes.
    for (const char* key : {"gearGrinder_stage_3_drift", "modelG"}) {
        // Two values each for spring, damper and travel make eight runs per car.
        for (float spring : {10000.0f, 80000.0f})
            for (float damper : {300.0f, 6500.0f})
                for (float travel : {0.05f, 0.4f}) {
                    SCOPED_TRACE(std::string(key) + " spring " + std::to_string(spring) + " damper " + std::to_string(damper) +
                                 " travel " + std::to_string(travel));
                    game::core& g = state();
                    // All six tables are filled under the car's key before the scene loads and the
                    // car spawns, so the tuning is in place when it wakes.
                    g.frontSuspensionsSpring_Data.set(key, spring);
                    g.rearSuspensionsSpring_Data.set(key, spring);
                    g.frontSuspensionsDamping_Data.set(key, damper);
                    g.rearSuspensionsDamping_Data.set(key, damper);
                    g.frontSuspensionsDistance_Data.set(key, travel);
                    g.rearSuspensionsDistance_Data.set(key, travel);
                    game::core::is_garage = false;
                    eng().loadSceneNow(0);
                    engine::GameObject* car = spawn(key);
                    engine::VehicleController& c = controllerOf(*car);
                    physicsSeconds(1);
                    // Height after a second of settling, taken per run because it depends on the
                    // spring and travel just set.
                    const float rest = car->transform().position().y;
                    int airborne = 0;
                    float fastest = 0;
                    // 500 steps of 0.02 s are the 10 s of driving: full gas to 6 s with weaving
                    // from 2 s and a pull of the handbrake at 4 s, then the brake to 8 s, then
                    // rolling freely.
                    for (int step = 0; step < 500; ++step) {
                        const float t = 0.02f * static_cast<float>(step);
                        c.gasInput = t < 6 ? 1.0f : 0.0f;
                        c.steerInput = t > 2 && t < 6 ? std::sin(3 * t) : 0.0f;
                        c.handbrakeInput = t > 4 && t < 4.5f ? 1.0f : 0.0f;
                        c.brakeInput = t > 6 && t < 8 ? 1.0f : 0.0f;
                        // The inputs are set first, so this step already runs with them.
                        frames(1, 0.02f);
                        engine::RigidState s = world(*car).rigidState(body(*car));
                        ASSERT_TRUE(finite(s.centerOfMass) && finite(s.linearVelocity) && finite(s.angularVelocity)) << "step " << step;
                        ASSERT_LT(car->transform().position().y, rest + 0.4f) << "flying at step " << step;
                        int down = 0;
                        for (int w = 0; w < 4; ++w) down += c.wheel(w).wheelCollider->isGrounded() ? 1 : 0;
                        // Lifting one or two wheels in a bend is allowed; fewer than two on the
                        // ground counts as a step in the air.
                        if (down < 2) ++airborne;
                        fastest = std::max(fastest, c.speed());
                    }
                    // A car that never moved would pass every other check here.
                    EXPECT_GT(fastest, 30.0f) << "the car drove";
                    // Five steps are a tenth of a second in the whole run.
                    EXPECT_LE(airborne, 5);
                    EXPECT_GT(car->transform().up().y, 0.9f) << "on its wheels";
                }
    }
}

}  // namespace
}  // namespace testing_support
