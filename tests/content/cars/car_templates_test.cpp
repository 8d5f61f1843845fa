// The 98 car templates: the parts the game relies on in every car (car_specs, controller,
// wheels, lights, paint), the figures of each catalogue row, and the switching on when a car wakes.
#include <gtest/gtest.h>

#include <cmath>

#include "support/game/car_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/engine_curve.h"
#include "engine/vehicle/engine_sound.h"
#include "engine/vehicle/player_vehicle_registry.h"
#include "game/state/preset_paths.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"

namespace testing_support {
namespace {

using engine::Vector3;

// Compares the car templates with the catalogue rows and records they are made from. The first
// test builds each car without spawning it and inspects its parts while they are still switched
// off. The second spawns one car and checks what waking changes, in the car itself and in the
// shared game state and vehicle registry. The last needs spawned cars too, because it reads the
// engine curve from the controller's running model.
class CarTemplates : public CarSceneTest {};

// Any text other than the two named ones counts as rear-wheel drive.
engine::DriveType driveOf(std::string_view d) {
    return d == "FWD" ? engine::DriveType::FWD : d == "AWD" ? engine::DriveType::AWD : engine::DriveType::RWD;
}

TEST_F(CarTemplates, EveryKeyBuildsACarWithThePartsTheGameUses) {
    for (const std::string& key : game::catalogueKeys()) {
        SCOPED_TRACE(key);
        // The key comes from the catalogue itself, so the entry is followed without a check.
        const game::catalogueEntry& row = *game::findCatalogueEntry(key);
        // templateOf gives a builder, which is called at once. The car belongs to this pointer and
        // is gone at the end of the round.
        std::unique_ptr<engine::GameObject> car = templateOf(key)();
        EXPECT_EQ(car->name, key);
        EXPECT_EQ(car->tag, "car");

        auto* rb = car->getComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->mass, static_cast<float>(row.weight));

        // Exactly one solid collider, on an object tagged for the track triggers.
        auto colliders = car->getComponentsInChildren<engine::Collider>();
        // Stops the test on a wrong count, since the lines below index the first entry.
        ASSERT_EQ(colliders.size(), 1u);
        EXPECT_EQ(colliders[0]->gameObject().tag, "car_collider");
        EXPECT_FALSE(colliders[0]->isTrigger);

        auto& c = *car->getComponent<engine::VehicleController>();
        EXPECT_FALSE(c.enabled()) << "switched off until the car wakes";
        EXPECT_EQ(c.horsePower, static_cast<float>(row.horsePower));
        EXPECT_EQ(c.engineTorque, static_cast<float>(row.torque));
        EXPECT_EQ(c.wheelDrive, driveOf(row.wheelDrive));
        ASSERT_TRUE(c.car_lights_material);
        auto& lights = *c.car_lights_material;
        // Has to hold before the index is used in the next line. A negative index fails too,
        // because the cast turns it into a huge number.
        ASSERT_LT(static_cast<std::size_t>(c.car_lights_mat_index), lights.sharedMaterials().size());
        EXPECT_TRUE(lights.sharedMaterials()[c.car_lights_mat_index]->hasColor("_EmissionColor"));

        auto& s = *car->getComponent<game::car_specs>();
        EXPECT_EQ(s.car_specs_name, key);
        ASSERT_NE(s.defParameters, nullptr);
        ASSERT_NE(s.GeneralCarSettings, nullptr);
        // Compares addresses, not contents: the car has to point at the very record the store
        // hands out for its key.
        EXPECT_EQ(s.defParameters, eng().resources().load<game::carDefaultParameters>(game::factoryRecordPath(key)));
        EXPECT_EQ(s.GeneralCarSettings->carName, key) << "the applier reads the tables under it";
        EXPECT_EQ(s.GeneralCarSettings, eng().resources().load<game::generalCarSettings>(std::string(content::kCurrentRecordFolder) + "/" + key));
        ASSERT_TRUE(s.bodyColor);
        EXPECT_LT(static_cast<std::size_t>(s.colorNumber), s.bodyColor->sharedMaterials().size());
        ASSERT_NE(s.currentBodyColor, nullptr);
        EXPECT_EQ(s.currentBodyColor->colorName, row.bodyPaint);

        const game::carDefaultParameters& f = *s.defParameters;
        // In the controller's wheel order: front left, front right, rear left, rear right. The
        // loop relies on it, taking i < 2 as the front axle and an even i as the left side.
        const engine::Ref<engine::GameObject> drawn[4] = {s.fl_obj, s.fr_obj, s.rl_obj, s.rr_obj};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const engine::VehicleWheel& w = c.wheel(i);
            ASSERT_TRUE(w.wheelCollider);
            EXPECT_EQ(w.wheelModel, drawn[i]);
            const Vector3 axle = i < 2 ? f.frontTrackWidth : f.rearTrackWidth;
            const Vector3 at = w.wheelCollider->transform().localPosition;
            // The sign comes from the side and not from the record. An x of 0.725 puts wheels 0
            // and 2 at -0.725 and wheels 1 and 3 at +0.725.
            EXPECT_EQ(at, (Vector3{i % 2 == 0 ? -std::abs(axle.x) : std::abs(axle.x), axle.y, axle.z}));
            ASSERT_TRUE(drawn[i]);
            auto* filter = drawn[i]->getComponent<engine::MeshFilter>();
            auto* renderer = drawn[i]->getComponent<engine::MeshRenderer>();
            ASSERT_TRUE(filter && renderer);
            // Also an address: the drawn wheel uses the store's mesh of the wheel set named in the
            // factory record.
            EXPECT_EQ(filter->mesh.get(), eng().resources().load<engine::Mesh>(f.currentWheels->wheelMesh));
            ASSERT_NE(renderer->sharedMaterial(), nullptr);
        }
        auto* sound = car->getComponentInChildren<engine::EngineSound>(true);
        auto* feed = car->getComponentInChildren<engine::EngineRpmFeeder>(true);
        ASSERT_TRUE(sound && feed);
        // Sound and feeder start switched off like the controller; the next test sees all three
        // come on.
        EXPECT_FALSE(sound->enabled());
        EXPECT_FALSE(feed->enabled());
    }
}

TEST_F(CarTemplates, AWokenCarIsSwitchedOnAndNamedTheVisibleCarAndThePlayerVehicle) {
    // From here on the car is in the scene and awake, unlike the bare template above.
    engine::GameObject* car = spawn("kanjo_stage_2_racing");
    EXPECT_EQ(state().visible_car, "kanjo_stage_2_racing");
    EXPECT_TRUE(controllerOf(*car).enabled());
    EXPECT_TRUE(car->getComponentInChildren<engine::EngineSound>()->enabled());
    EXPECT_TRUE(car->getComponentInChildren<engine::EngineRpmFeeder>()->enabled());
    EXPECT_EQ(specsOf(*car).thisZyl, &controllerOf(*car));
    // The registry and the car's own reference must both lead to this same controller.
    EXPECT_EQ(engine::PlayerVehicleRegistry::activePlayerVehicle(), &controllerOf(*car));
    // Gives the feeder time to drive the sound before the pitch is read.
    physicsSeconds(1);
    EXPECT_FALSE(eng().log().contains("Exception"));
    EXPECT_GT(car->getComponentInChildren<engine::AudioSource>()->pitch, 0.0f) << "the engine sound runs";
}

TEST_F(CarTemplates, EveryCarsEngineGivesItsCatalogueTorqueAndPower) {
    const std::vector<std::string> keys = game::catalogueKeys();
    std::vector<engine::GameObject*> cars;
    for (std::size_t i = 0; i < keys.size(); ++i)
        cars.push_back(spawn(keys[i], {-100.0f + 20.0f * static_cast<float>(i % 10), 0, -100.0f + 20.0f * static_cast<float>(i / 10)}));
    // A single short step is enough, as only the engine model is needed and not a settled car.
    physicsSeconds(0.02f);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const game::catalogueEntry& row = *game::findCatalogueEntry(keys[i]);
        engine::Vehicle* model = controllerOf(*cars[i]).model();
        ASSERT_NE(model, nullptr);
        const engine::EngineCurve& curve = model->engineCurve();
        float peakTorque = 0, peakPower = 0;
        // Steps of 2 rpm from idle to the limit. Torque and power peak at different speeds, so
        // each keeps a maximum of its own.
        for (float rpm = curve.idleRpm(); rpm <= curve.maxRpm(); rpm += 2) {
            const float t = curve.torque(rpm);
            peakTorque = std::max(peakTorque, t);
            // Power in watts is torque times angular speed: 200 Nm at 6000 rpm is 200 * 628.3,
            // about 125.7 kW.
            peakPower = std::max(peakPower, t * rpm * 2 * 3.14159265f / 60);
        }
        const float power = static_cast<float>(row.horsePower) * engine::kWattsPerHorsePower;
        // Two per cent either way, so 4 Nm for a car listed with 200.
        EXPECT_NEAR(peakTorque, static_cast<float>(row.torque), 0.02f * static_cast<float>(row.torque));
        EXPECT_NEAR(peakPower, power, 0.02f * power);
        // The drive type must have reached the running model, not just the controller's field
        // checked on the template.
        EXPECT_EQ(model->settings.drive, driveOf(row.wheelDrive));
    }
}

}  // namespace
}  // namespace testing_support
