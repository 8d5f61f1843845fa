// The vehicle controller, its wheel colliders, the registry, the chase camera and the engine
// sound as components of a running engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/engine_sound.h"
#include "engine/vehicle/player_vehicle_registry.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "support/engine_fixture.h"
#include "support/test_car.h"

namespace engine {
namespace {

// The order is the wheel index used throughout the tests: buildCar pairs entry i with tops[i] and
// controller->wheel(i), so reordering one without the others puts a collider at the wrong corner.
constexpr const char* kWheelNames[4] = {"wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"};

// A car tree as a template would build it, with the controller and the sound switched off.
std::unique_ptr<GameObject> buildCar() {
    // The tree is handed over by unique_ptr, and buildCar itself is passed to instantiate, so it
    // has to build a fresh, independent car on each call. The last test relies on that for its
    // second car.
    auto car = std::make_unique<GameObject>("car");
    car->tag = "car";
    auto* rb = car->addComponent<Rigidbody>();
    rb->mass = 1100;
    rb->centerOfMass = {0, 0.45f, 0.05f};
    rb->inertiaBoxSize = {1.7f, 1.2f, 4.2f};
    auto* controller = car->addComponent<VehicleController>();
    // The controller, the sound and the rpm feeder are switched off while the tree is incomplete,
    // before the wheels are assigned below. The first test expects all three to be on once the
    // instance exists.
    controller->setEnabled(false);
    controller->horsePower = 250;
    controller->engineTorque = 270;
    car->addComponent<EngineSound>()->setEnabled(false);
    car->addComponent<EngineRpmFeeder>()->setEnabled(false);
    GameObject* body = car->addChild("body");
    body->tag = "car_collider";
    // The box reaches down to 0.65 - 0.35 = 0.3 above the car's origin. That clearance lets the
    // settled car stand on its wheels with no body contact.
    auto* box = body->addComponent<BoxCollider>();
    box->center = {0, 0.65f, 0};
    box->size = {1.7f, 0.7f, 4.2f};
    // Mounting points, not wheel centres. With 0.2 of travel compressed by 0.1, the centre hangs
    // 0.1 below the top, at 0.41 - 0.1 = 0.31, which equals the radius, so the settled car's
    // origin lies about at ground level.
    const Vector3 tops[4] = {{-0.78f, 0.41f, 1.3f}, {0.78f, 0.41f, 1.3f}, {-0.78f, 0.41f, -1.25f}, {0.78f, 0.41f, -1.25f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = car->addChild(kWheelNames[i]);
        w->transform().localPosition = tops[i];
        auto* wc = w->addComponent<WheelCollider>();
        wc->radius = 0.31f;
        GameObject* drawn = car->addChild(std::string(kWheelNames[i]) + "_model");
        controller->wheel(i).wheelCollider = wc;
        controller->wheel(i).wheelModel = drawn;
    }
    return car;
}

class VehicleComponents : public testing_support::EngineTest {
protected:
    Scene* scene = nullptr;
    GameObject* car = nullptr;
    VehicleController* controller = nullptr;
    void SetUp() override {
        // The base fixture goes first because loading a scene and instantiating need its engine.
        // The ground is in place before the car, which starts 0.1 above it and drops onto its
        // suspension.
        EngineTest::SetUp();
        scene = &loadEmptyScene();
        GameObject* ground = scene->createRoot("ground");
        auto mesh = std::make_shared<TriangleMesh>(testing::flatGround(2000, 8));
        ground->addComponent<MeshCollider>()->mesh = mesh;
        car = eng().instantiate(buildCar, Vector3{0, 0.1f, 0}, Quaternion::identity());
        controller = car->getComponent<VehicleController>();
    }
    // Physics steps are 0.02 s; frames of 0.02 s give one each.
    void seconds(float s) { runFor(s, 0.02f); }
};

TEST_F(VehicleComponents, WakesSwitchedOnRegisteredAndSettlesOnItsWheels) {
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(car->getComponent<EngineSound>()->enabled());
    EXPECT_TRUE(car->getComponent<EngineRpmFeeder>()->enabled());
    EXPECT_EQ(PlayerVehicleRegistry::activePlayerVehicle(), controller);
    EXPECT_GT(controller->maxEngineRpm(), 6000.0f) << "known before the first step";
    seconds(3);
    EXPECT_TRUE(controller->atRest());
    for (int i = 0; i < 4; ++i) {
        const WheelCollider& wc = *controller->wheel(i).wheelCollider;
        EXPECT_TRUE(wc.isGrounded()) << i;
        EXPECT_NEAR(wc.state.compression, 0.1f, 0.02f) << i;
    }
    // No contacts on the body means the wheels alone carry the car; the box must not touch the
    // ground.
    EXPECT_EQ(PhysicsScene::of(*car)->world().contactCount(car->getComponent<Rigidbody>()->body()), 0);
}

TEST_F(VehicleComponents, TuningAWheelObjectAndClearingAtRestSettlesTheCarAgain) {
    seconds(3);
    ASSERT_TRUE(controller->atRest());
    float before = car->transform().position().y;
    // Wider track and longer travel, as the tuning workshop sets them.
    for (int i = 0; i < 4; ++i) {
        WheelCollider& wc = *controller->wheel(i).wheelCollider;
        Vector3 p = wc.transform().localPosition;
        // Moves each wheel outwards whatever its side: the left ones go from -0.78 to -0.82, the
        // right ones from 0.78 to 0.82.
        wc.transform().localPosition = {p.x < 0 ? p.x - 0.04f : p.x + 0.04f, p.y, p.z};
        wc.suspensionDistance = 0.3f;
    }
    // Cleared after the edits, so the car settles again with the new geometry instead of staying
    // in the rest state asserted above.
    controller->setAtRest(false);
    seconds(3);
    EXPECT_TRUE(controller->atRest());
    // Travel grew from 0.2 to 0.3. If the springs still settle at half of it, the wheels hang 0.15
    // below their tops instead of 0.1, which lifts the car by 0.05.
    EXPECT_NEAR(car->transform().position().y - before, 0.05f, 0.01f);
    EXPECT_NEAR(controller->model()->wheelSettings(FrontLeft).localPosition.x, -0.82f, 1e-4f);
}

TEST_F(VehicleComponents, DrivesPlacesItsWheelsSoundsAndTheCameraFollows) {
    GameObject* cam = scene->createRoot("ZylCamera");
    auto* chase = cam->addComponent<ChaseCamera>();
    chase->distance = 5;
    chase->height = 1;
    chase->pitchAngle = 10;
    seconds(1);
    controller->gasInput = 1;
    seconds(3);
    EXPECT_GT(controller->speed(), 40.0f);
    EXPECT_GT(controller->forwardSpeed(), 10.0f);
    EXPECT_GT(car->transform().position().z, 20.0f);
    // Drawn wheels stand at their colliders, turned by their spin.
    for (int i = 0; i < 4; ++i) {
        GameObject& drawn = *controller->wheel(i).wheelModel;
        Vector3 top = controller->wheel(i).wheelCollider->transform().position();
        // The drawn wheel hangs below its collider by the travel not yet compressed: at 0.1
        // compression that is 0.2 - 0.1 = 0.1.
        EXPECT_NEAR(distance(drawn.transform().position(), top), 0.2f - controller->wheel(i).wheelCollider->state.compression, 0.05f);
    }
    auto* source = car->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->pitch, 1.0f);
    EXPECT_NEAR(source->volume, 1.0f, 1e-5f);
    // The camera sits behind and above the car, looking along it.
    Vector3 c = cam->transform().position(), p = car->transform().position();
    EXPECT_NEAR(p.z - c.z, 5.0f, 0.3f);
    EXPECT_NEAR(c.y - p.y, 2.0f, 0.1f);
    EXPECT_NEAR(cam->transform().forward().z, std::cos(10 * kDeg2Rad), 0.02f);
}

TEST_F(VehicleComponents, StepHooksRunEveryPhysicsStepAfterTheSpeedUpdate) {
    int global = 0, own = 0;
    VehicleController::globalStepHook = [&](VehicleController& v) {
        ++global;
        v.vehicleDriftAngle = v.speed() > 10 ? v.rearRightWheel.wheelCollider->state.hit.sidewaysSlip * 0.75f : 0.0f;
    };
    controller->stepHook = [&](VehicleController& v) {
        ++own;
        // Both counters are equal here only if the global hook has already counted this step; in
        // the opposite order own would be one ahead.
        EXPECT_EQ(global, own) << "the global hook runs first";
        EXPECT_NEAR(v.speed(), car->getComponent<Rigidbody>()->velocity().length() * 3.6f, 1e-3f);
    };
    seconds(1);
    // One second at 0.02 s per step makes 50 calls, so a skipped or doubled step shows up.
    EXPECT_EQ(own, 50);
    // The global hook is static and its lambda holds a reference to a local counter, so it must be
    // cleared before this test returns or a later car would call into a dead stack frame.
    VehicleController::globalStepHook = nullptr;
}

TEST_F(VehicleComponents, ManualGearboxFromTheGlobalSettingAndMissingWheelsFailLoudly) {
    VehicleGlobalSettings::automaticGear = false;
    seconds(1);
    controller->gasInput = 1;
    seconds(4);
    EXPECT_EQ(controller->currentGear(), 0);
    controller->shiftUp();
    EXPECT_EQ(controller->currentGear(), 1);
    // No step runs between shiftUp and these checks: the new gear and the changing state must be
    // visible at once.
    EXPECT_TRUE(controller->changingGear());

    // Takes a collider away from a running car. The steps that follow must report it in the log
    // and let the test carry on.
    controller->rearRightWheel.wheelCollider = nullptr;
    seconds(0.1f);
    EXPECT_TRUE(eng().log().contains("has no wheel collider"));
}

TEST_F(VehicleComponents, DestroyedCarLeavesTheRegistryAndTheWorld) {
    seconds(0.5f);
    PhysicsWorld& world = PhysicsScene::of(*car)->world();
    // Counted while the car still exists, so that the later count can show that exactly one body
    // left the world.
    std::size_t bodies = world.bodyCount();
    eng().destroy(car);
    frames(1, 0.02f);
    EXPECT_EQ(PlayerVehicleRegistry::activePlayerVehicle(), nullptr);
    // The car pointer must not be used after the destroy, so the world is reached through an
    // object still in the scene.
    EXPECT_EQ(PhysicsScene::of(*scene->roots().front())->world().bodyCount(), bodies - 1);
    seconds(0.2f);
    // A new car takes its place.
    GameObject* second = eng().instantiate(buildCar, Vector3{5, 0.1f, 0}, Quaternion::identity());
    // Checked before another frame runs, so registration has to happen during instantiate itself.
    EXPECT_EQ(PlayerVehicleRegistry::activePlayerVehicle(), second->getComponent<VehicleController>());
    seconds(1);
    EXPECT_FALSE(eng().log().contains("Exception"));
}

}  // namespace
}  // namespace engine
