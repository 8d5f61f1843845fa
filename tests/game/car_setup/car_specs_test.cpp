// The car specification's wake and the stored-tuning applier on the game's own car templates:
// the stored values, paint and wheels reach the live car and its current record; the garage stills
// its car; the accessor follows the newest car; failures stop the applier at their step; and
// applying twice gives the same car as applying once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "support/game/car_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/car_paint_core.h"
#include "game/state/preset_paths.h"
#include "game/common/car_key.h"

namespace testing_support {
namespace {

using engine::Vector3;

// Most tests write values into the state tables under a car key, spawn that car and read the
// result from its wheel colliders, controller, materials and current record. The tables must be
// filled before the spawn, because the car takes its values as it wakes; a later change needs
// another applySavedSettings call. Cars can also be altered between building and waking, to show
// what the wake overwrites and what it leaves. Snapshots of the whole car, compared field by
// field, carry the check that the applier can run again without changing the result.
constexpr const char* kKey = "sharp_stage_2_drift";

// Adds to the scene fixture a way to alter a car before it wakes, which spawn() alone does not
// offer, and a short lookup for paints.
class CarSpecsTest : public CarSceneTest {
protected:
    /// The car of `key`, changed by `tweak` after the template built it and before it wakes.
    engine::GameObject* spawnChanged(const std::string& key, const std::function<void(engine::GameObject&)>& tweak) {
        // Wraps the real template in a second one that builds the same car and then runs the tweak
        // on it. Capturing the real template by reference is enough, since the wrapper is handed
        // over within this call.
        const engine::Template& real = templateOf(key);
        engine::Template changed = [&real, tweak] {
            auto car = real();
            tweak(*car);
            return car;
        };
        return eng().instantiate(changed, Vector3{}, engine::Quaternion::identity());
    }
    // Returns the store's own preset, so tests can compare paints by address.
    const game::carPaintCore* paintAt(const std::string& path) { return eng().resources().load<game::carPaintCore>(path); }
};

// Wheels are numbered front left 0, front right 1, rear left 2, rear right 3; the tests below rely
// on this order when they treat 0 and 1, or 2 and 3, as one axle.
engine::WheelCollider& colliderOf(engine::GameObject& car, int wheel) {
    return *controllerOf(car).wheel(wheel).wheelCollider;
}

TEST_F(CarSpecsTest, StoredTrackWidthPutsTheLeftWheelsAtMinusXWhateverTheStoredSign) {
    for (float storedX : {0.78f, -0.78f}) {
        SCOPED_TRACE(storedX);
        state().frontTrackWidth_Data.set(kKey, {storedX, 0.3f, 1.2f});
        // copysign gives the rear value the opposite sign of the front: a stored front of 0.78
        // goes with a rear of -0.8, and the reverse. Each axle must therefore be put right by
        // itself.
        state().rearTrackWidth_Data.set(kKey, {std::copysign(0.8f, -storedX), 0.31f, -1.25f});
        engine::GameObject* car = spawn(kKey);
        EXPECT_EQ(colliderOf(*car, engine::FrontLeft).transform().localPosition, (Vector3{-0.78f, 0.3f, 1.2f}));
        EXPECT_EQ(colliderOf(*car, engine::FrontRight).transform().localPosition, (Vector3{0.78f, 0.3f, 1.2f}));
        EXPECT_EQ(colliderOf(*car, engine::RearLeft).transform().localPosition, (Vector3{-0.8f, 0.31f, -1.25f}));
        EXPECT_EQ(colliderOf(*car, engine::RearRight).transform().localPosition, (Vector3{0.8f, 0.31f, -1.25f}));
        // Only the live wheels get the sign put right; the record keeps the number as stored, 0.78
        // in the first pass and -0.78 in the second.
        EXPECT_EQ(specsOf(*car).GeneralCarSettings->frontTrackWidth.x, storedX) << "the record holds the stored value";
        eng().destroy(car);
        // destroy takes effect at the end of the frame, so one frame has to pass before the next
        // car is spawned, or two cars would be alive together.
        frames(1);
    }
}

// "redFadedMetallic" also ends in "Metallic", so the longer finish word has to win for it to reach
// the fadedMetallic folder.
TEST_F(CarSpecsTest, PaintIsLoadedFromTheFolderItsFinishWordNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"redFadedMetallic", "carPaintSettings/fadedMetallic/"},
        {"redMetallic", "carPaintSettings/metallic/"},
        {"grayMatte", "carPaintSettings/matteFilm/"},
        {"goldChrome", "carPaintSettings/chrome/"},
    };
    for (const auto& [name, folder] : cases) {
        SCOPED_TRACE(name);
        const game::carPaintCore* preset = paintAt(std::string(folder) + name);
        ASSERT_NE(preset, nullptr);
        // Body and rims get the same paint name through separate tables, so one preset is expected
        // in both places.
        state().carColors_Data.set(kKey, name);
        state().wheelsColorOnCars_Data.set(kKey, name);
        engine::GameObject* car = spawn(kKey);
        game::car_specs& s = specsOf(*car);
        EXPECT_EQ(s.currentBodyColor, preset);
        EXPECT_EQ(s.GeneralCarSettings->currentWheelsColor, preset);
        // The body renderer holds a list of materials and colorNumber selects the one that takes
        // the paint.
        const engine::Material& body = *s.bodyColor->materials().at(s.colorNumber);
        EXPECT_EQ(body.getColor(std::string(game::kPaintColorProperty)), game::toColor(preset->targetColor));
        EXPECT_EQ(body.getFloat(std::string(game::kPaintSmoothnessProperty)), preset->smoothness);
        for (const auto& wheel : {s.fl_obj, s.fr_obj, s.rl_obj, s.rr_obj}) {
            auto* r = wheel->getComponent<engine::MeshRenderer>();
            // Painting a material shared between renderers would recolour the other users of it as
            // well, so each wheel must have its own instance.
            EXPECT_TRUE(r->isInstance(0)) << "each wheel paints its own material";
            EXPECT_EQ(r->material()->getColor(std::string(game::kPaintColorProperty)), game::toColor(preset->targetColor));
        }
        eng().destroy(car);
        frames(1);
    }
}

TEST_F(CarSpecsTest, PaintNameWithoutAFinishWordKeepsThePaintInHandAndTheApplierGoesOn) {
    state().carColors_Data.set(kKey, "plainRed");
    // A wheel set is stored as well because the wheels are applied after the paint: finding
    // deepDish on the car shows that the unusable paint name did not stop the applier.
    state().wheelsOnCars_Data.set(kKey, "deepDish");
    engine::GameObject* car = spawn(kKey);
    game::car_specs& s = specsOf(*car);
    // The template's paint (the catalogue's starting paint of this variant) stays and is painted.
    ASSERT_NE(s.currentBodyColor, nullptr);
    EXPECT_EQ(s.currentBodyColor->colorName, "justBlueMetallic");
    EXPECT_EQ(s.bodyColor->materials().at(s.colorNumber)->getColor(std::string(game::kPaintColorProperty)),
              game::toColor(s.currentBodyColor->targetColor));
    EXPECT_EQ(s.GeneralCarSettings->currentWheels->wheelName, "deepDish");
    EXPECT_EQ(s.fl_obj->getComponent<engine::MeshFilter>()->mesh.get(), eng().resources().load<engine::Mesh>("wheels/deepDish"));
    EXPECT_FALSE(eng().log().contains("Exception"));
}

// One stored value per table, all different from the factory's, and where it shows on the car.
struct storedValue {
    const char* table;
    // The store function runs before the car exists and the check after it has been spawned. The
    // two must agree on the number, as nothing else links them.
    std::function<void(game::core&)> store;
    std::function<void(engine::GameObject&)> check;
};

std::vector<storedValue> fifteenStoredValues() {
    // Checks both wheels of an axle: first 0 covers wheels 0 and 1, first 2 covers wheels 2 and 3.
    auto wheels = [](engine::GameObject& car, int first, const std::function<void(engine::WheelCollider&)>& check) {
        check(colliderOf(car, first));
        check(colliderOf(car, first + 1));
    };
    // The checks that use the helper above capture it by value, because the returned list outlives
    // this function. The numbers are compared exactly, since a stored value is expected to arrive
    // without any arithmetic beyond the sign of the track width.
    return {
        {"frontTrackWidth_Data", [](game::core& g) { g.frontTrackWidth_Data.set(kKey, {-0.79f, 0.34f, 1.3f}); },
         [](engine::GameObject& c) { EXPECT_EQ(colliderOf(c, engine::FrontRight).transform().localPosition.x, 0.79f); }},
        {"rearTrackWidth_Data", [](game::core& g) { g.rearTrackWidth_Data.set(kKey, {-0.8f, 0.34f, -1.28f}); },
         [](engine::GameObject& c) { EXPECT_EQ(colliderOf(c, engine::RearLeft).transform().localPosition.x, -0.8f); }},
        {"frontSuspensionsDistance_Data", [](game::core& g) { g.frontSuspensionsDistance_Data.set(kKey, 0.27f); },
         [=](engine::GameObject& c) { wheels(c, 0, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionDistance, 0.27f); }); }},
        {"rearSuspensionsDistance_Data", [](game::core& g) { g.rearSuspensionsDistance_Data.set(kKey, 0.12f); },
         [=](engine::GameObject& c) { wheels(c, 2, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionDistance, 0.12f); }); }},
        {"frontCamberAngle_Data", [](game::core& g) { g.frontCamberAngle_Data.set(kKey, -3.5f); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).frontRightWheel.camber, -3.5f); }},
        {"rearCamberAngle_Data", [](game::core& g) { g.rearCamberAngle_Data.set(kKey, 5.5f); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).rearLeftWheel.camber, 5.5f); }},
        {"frontSuspensionsSpring_Data", [](game::core& g) { g.frontSuspensionsSpring_Data.set(kKey, 61000); },
         [=](engine::GameObject& c) { wheels(c, 0, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionSpring.spring, 61000); }); }},
        {"rearSuspensionsSpring_Data", [](game::core& g) { g.rearSuspensionsSpring_Data.set(kKey, 22000); },
         [=](engine::GameObject& c) { wheels(c, 2, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionSpring.spring, 22000); }); }},
        {"frontSuspensionsDamping_Data", [](game::core& g) { g.frontSuspensionsDamping_Data.set(kKey, 3700); },
         [=](engine::GameObject& c) { wheels(c, 0, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionSpring.damper, 3700); }); }},
        {"rearSuspensionsDamping_Data", [](game::core& g) { g.rearSuspensionsDamping_Data.set(kKey, 800); },
         [=](engine::GameObject& c) { wheels(c, 2, [](engine::WheelCollider& w) { EXPECT_EQ(w.suspensionSpring.damper, 800); }); }},
        {"brakeTorque_Data", [](game::core& g) { g.brakeTorque_Data.set(kKey, 3150); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).brakeTorque, 3150); }},
        {"maxSteerAngle_Data", [](game::core& g) { g.maxSteerAngle_Data.set(kKey, 49); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).maxSteerAngle, 49); }},
        {"steeringSensetivity_Data", [](game::core& g) { g.steeringSensetivity_Data.set(kKey, 4.5f); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).steeringSensitivity, 4.5f); }},
        {"antiRollFrontHorizontal_Data", [](game::core& g) { g.antiRollFrontHorizontal_Data.set(kKey, 3600); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).antiRollFront, 3600); }},
        {"antiRollRearHorizontal_Data", [](game::core& g) { g.antiRollRearHorizontal_Data.set(kKey, 700); },
         [](engine::GameObject& c) { EXPECT_EQ(controllerOf(c).antiRollRear, 700); }},
    };
}

TEST_F(CarSpecsTest, EveryStoredValueIsOnTheCarAfterTheNextStartOfTheGame) {
    const auto values = fifteenStoredValues();
    for (const storedValue& v : values) v.store(state());
    // The values have to be saved before the restart; those set in memory alone would not show
    // that they come back from storage.
    state().saveCarsSettings();
    restartGame();
    engine::GameObject* car = spawn(kKey);
    // All fifteen values sit on one car, so a value written to the wrong place, such as a front
    // spring on the rear axle, shows up in the check of its neighbour.
    for (const storedValue& v : values) {
        SCOPED_TRACE(v.table);
        v.check(*car);
    }
    const game::generalCarSettings& r = *specsOf(*car).GeneralCarSettings;
    EXPECT_EQ(r.maxBrakeTorque, 3150);
    EXPECT_EQ(r.maxSteerAngle, 49) << "the record carries the steering angle the workshop shows";
}

TEST_F(CarSpecsTest, GarageStillsItsCarWhileALocationKeepsTheInputsItHad) {
    // Sets the inputs before the car wakes, so what is read afterwards shows whether the wake
    // cleared them.
    auto pressed = [](engine::GameObject& car) {
        auto& c = controllerOf(car);
        c.gasInput = 0.6f;
        c.steerInput = -0.4f;
        c.brakeInput = 0.3f;
        c.handbrakeInput = 1;
    };
    // The flag is static and read while the car wakes, so it must be set before the spawn. The
    // second half sets it back to false for the same reason.
    game::core::is_garage = true;
    engine::GameObject* shown = spawnChanged(kKey, pressed);
    auto& g = controllerOf(*shown);
    EXPECT_EQ(g.gasInput, 0.0f);
    EXPECT_EQ(g.steerInput, 0.0f);
    EXPECT_EQ(g.brakeInput, 0.0f);
    EXPECT_EQ(g.handbrakeInput, 0.0f);
    eng().destroy(shown);
    frames(1);

    game::core::is_garage = false;
    // Outside the garage the four inputs must come through the wake untouched, so that a car
    // spawned in a location does not lose what is being pressed.
    auto& l = controllerOf(*spawnChanged(kKey, pressed));
    EXPECT_EQ(l.gasInput, 0.6f);
    EXPECT_EQ(l.steerInput, -0.4f);
    EXPECT_EQ(l.brakeInput, 0.3f);
    EXPECT_EQ(l.handbrakeInput, 1.0f);
}

TEST_F(CarSpecsTest, AccessorReturnsTheNewCarBeforeTheReplacedOneIsGone) {
    engine::GameObject* old = spawn("hachiroku");
    EXPECT_EQ(game::car_specs::Instance(), &specsOf(*old));
    // The reference tests false once the object is gone, which lets the test tell a car marked for
    // removal from one that has been removed.
    engine::Ref<engine::GameObject> oldRef = old;
    eng().destroy(old);
    // The new car is spawned in the same frame, so for a moment both exist. The accessor must
    // already give the new one, and the end of the old car must not clear it later.
    engine::GameObject* next = spawn("kanjo");
    ASSERT_TRUE(oldRef) << "the replaced car lives until the end of the frame";
    EXPECT_EQ(game::car_specs::Instance(), &specsOf(*next));
    EXPECT_EQ(state().visible_car, "kanjo");
    frames(1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(game::car_specs::Instance(), &specsOf(*next));

    // A new scene without a car: the cached car is gone and nothing else is found.
    eng().loadSceneNow(0);
    EXPECT_EQ(game::car_specs::Instance(), nullptr);
    // A car of the new scene is found by type even when the cache is empty.
    engine::GameObject* third = spawn("typeS");
    // With the cache emptied by hand, the accessor has to fall back to searching the scene, and it
    // must find the same car.
    game::car_specs::instance = nullptr;
    EXPECT_EQ(game::car_specs::Instance(), &specsOf(*third));
}

TEST_F(CarSpecsTest, RightWheelsTakeTheirAxlesLeftWheelTargetPosition) {
    engine::GameObject* car = spawnChanged(kKey, [](engine::GameObject& c) {
        // Four different numbers make a mix-up visible. The right wheels start at 0.7 and 0.2 and
        // must end at 0.3 and 0.6, the values of the left wheels of their axles.
        const float targets[4] = {0.3f, 0.7f, 0.6f, 0.2f};
        for (int i = 0; i < 4; ++i) colliderOf(c, i).suspensionSpring.targetPosition = targets[i];
    });
    EXPECT_EQ(colliderOf(*car, engine::FrontLeft).suspensionSpring.targetPosition, 0.3f);
    EXPECT_EQ(colliderOf(*car, engine::FrontRight).suspensionSpring.targetPosition, 0.3f);
    EXPECT_EQ(colliderOf(*car, engine::RearLeft).suspensionSpring.targetPosition, 0.6f);
    EXPECT_EQ(colliderOf(*car, engine::RearRight).suspensionSpring.targetPosition, 0.6f);
}

// Everything the applier writes, on the car and in the record.
struct carSnapshot {
    std::vector<Vector3> wheelPlaces;
    std::vector<float> travel, camber;
    std::vector<engine::SuspensionSpring> springs;
    std::vector<float> controller;
    // Held by value, so that later changes to the live record do not reach the snapshot.
    game::carParameterRecord record;
    // The paint and the wheel meshes are kept as pointers: the same car has to refer to the same
    // shared presets, not to equal ones.
    const game::carPaintCore* bodyPaint = nullptr;
    std::map<std::string, engine::Color> bodyColours;
    std::map<std::string, float> bodyFloats;
    std::vector<const engine::Mesh*> wheelMeshes;
    std::vector<std::map<std::string, engine::Color>> rimColours;
    bool atRest = false;
};

// Reads the car without changing it, so it can be called before and after a run of the applier.
carSnapshot snapshotOf(engine::GameObject& car) {
    carSnapshot s;
    engine::VehicleController& c = controllerOf(car);
    game::car_specs& specs = specsOf(car);
    for (int i = 0; i < 4; ++i) {
        engine::WheelCollider& w = colliderOf(car, i);
        s.wheelPlaces.push_back(w.transform().localPosition);
        s.travel.push_back(w.suspensionDistance);
        s.springs.push_back(w.suspensionSpring);
        s.camber.push_back(c.wheel(i).camber);
    }
    // The order of these five is fixed here alone; a difference is reported by position, with
    // brake torque first and rear anti-roll last.
    s.controller = {c.brakeTorque, c.maxSteerAngle, c.steeringSensitivity, c.antiRollFront, c.antiRollRear};
    s.record = *specs.GeneralCarSettings;
    s.bodyPaint = specs.currentBodyColor;
    const engine::Material& body = *specs.bodyColor->materials().at(specs.colorNumber);
    s.bodyColours = body.colors();
    s.bodyFloats = body.floats();
    // Meshes and rim colours are collected in the order front left, front right, rear left, rear
    // right, the same in every snapshot.
    for (const auto& w : {specs.fl_obj, specs.fr_obj, specs.rl_obj, specs.rr_obj}) {
        s.wheelMeshes.push_back(w->getComponent<engine::MeshFilter>()->mesh.get());
        s.rimColours.push_back(w->getComponent<engine::MeshRenderer>()->material()->colors());
    }
    s.atRest = c.atRest();
    return s;
}

// Uses EXPECT throughout, so one run lists all the differences. Floats are compared exactly, which
// holds because a second run writes the same stored numbers again instead of building on the
// current ones.
void expectSameCar(const carSnapshot& a, const carSnapshot& b) {
    EXPECT_EQ(a.wheelPlaces, b.wheelPlaces);
    EXPECT_EQ(a.travel, b.travel);
    EXPECT_EQ(a.springs, b.springs);
    EXPECT_EQ(a.camber, b.camber);
    EXPECT_EQ(a.controller, b.controller);
    const game::carParameterRecord &r = a.record, &q = b.record;
    EXPECT_EQ(r.frontTrackWidth, q.frontTrackWidth);
    EXPECT_EQ(r.rearTrackWidth, q.rearTrackWidth);
    // The record's fields are named one by one, so a field added to the record goes unchecked
    // until it is listed on both sides here.
    EXPECT_EQ((std::vector<float>{r.frontSuspensionsDistance, r.rearSuspensionsDistance, r.frontCamberAngle, r.rearCamberAngle,
                                  r.frontSpring, r.rearSpring, r.frontDamping, r.rearDamping, r.maxSteerAngle,
                                  r.steeringSensetivity, r.antiRollFrontHorizontal, r.antiRollRearHorizontal, r.maxBrakeTorque}),
              (std::vector<float>{q.frontSuspensionsDistance, q.rearSuspensionsDistance, q.frontCamberAngle, q.rearCamberAngle,
                                  q.frontSpring, q.rearSpring, q.frontDamping, q.rearDamping, q.maxSteerAngle,
                                  q.steeringSensetivity, q.antiRollFrontHorizontal, q.antiRollRearHorizontal, q.maxBrakeTorque}));
    EXPECT_EQ(r.currentWheels, q.currentWheels);
    EXPECT_EQ(r.currentWheelsColor, q.currentWheelsColor);
    EXPECT_EQ(a.bodyPaint, b.bodyPaint);
    EXPECT_EQ(a.bodyColours, b.bodyColours);
    EXPECT_EQ(a.bodyFloats, b.bodyFloats);
    EXPECT_EQ(a.wheelMeshes, b.wheelMeshes);
    EXPECT_EQ(a.rimColours, b.rimColours);
    EXPECT_EQ(a.atRest, b.atRest);
}

TEST_F(CarSpecsTest, ApplyingTwiceLeavesTheCarAndTheRecordAsApplyingOnce) {
    for (const storedValue& v : fifteenStoredValues()) v.store(state());
    state().carColors_Data.set(kKey, "goldChrome");
    state().wheelsOnCars_Data.set(kKey, "turbineAero");
    state().wheelsColorOnCars_Data.set(kKey, "whiteMatte");
    engine::GameObject* car = spawnChanged(kKey, [](engine::GameObject& c) {
        // Gives the right rear wheel a target position that the wake replaces with that of the
        // left one, so the snapshot also covers a value that is copied between wheels and not read
        // from a table.
        colliderOf(c, engine::RearRight).suspensionSpring.targetPosition = 0.8f;
    });
    game::generalCarSettings& record = *specsOf(*car).GeneralCarSettings;
    const carSnapshot once = snapshotOf(*car);
    // The first run happened as the car woke; this is the second, on a car that already carries
    // the values.
    record.applySavedSettings();
    expectSameCar(once, snapshotOf(*car));

    // Unsaved edits on the live car and in the record (a workshop slider, a previewed paint) go
    // back to the stored values at the next run.
    colliderOf(*car, engine::FrontLeft).suspensionDistance = 0.35f;
    // The edits touch a collider, the controller, the record and the body paint, one for each kind
    // of place the applier writes to.
    controllerOf(*car).brakeTorque = 1000;
    record.frontSpring = 12345;
    specsOf(*car).currentBodyColor = paintAt("carPaintSettings/metallic/redMetallic");
    record.applySavedSettings();
    expectSameCar(once, snapshotOf(*car));
}

TEST_F(CarSpecsTest, ClearedAtRestFlagLetsTheCarSettleAgainOnLongerTravel) {
    engine::GameObject* car = spawn(kKey);
    physicsSeconds(3);
    // The car has to be at rest first; otherwise the cleared flag checked below would prove
    // nothing.
    ASSERT_TRUE(controllerOf(*car).atRest());
    const float before = car->transform().position().y;
    // The table already has an entry for this key although the test stored none, so the lookup
    // with at() succeeds once the car has been spawned.
    const float travel = state().frontSuspensionsDistance_Data.at(kKey);
    state().frontSuspensionsDistance_Data.set(kKey, travel + 0.1f);
    // Both axles get the same travel, which keeps the car level, so the height of its origin can
    // stand for the whole body.
    state().rearSuspensionsDistance_Data.set(kKey, travel + 0.1f);
    specsOf(*car).GeneralCarSettings->applySavedSettings();
    // A car still marked as at rest would keep its old height in spite of the longer travel, so
    // the applier has to clear the flag.
    EXPECT_FALSE(controllerOf(*car).atRest());
    physicsSeconds(3);
    EXPECT_TRUE(controllerOf(*car).atRest());
    // 0.1 more travel should lift the body by 0.5 x 0.1 = 0.05, and anything from 0.04 to 0.06
    // passes.
    EXPECT_NEAR(car->transform().position().y - before, 0.5f * 0.1f, 0.01f) << "it rests at half its new travel";
}

TEST_F(CarSpecsTest, MissingWheelPresetEndsTheApplierThereWithTheEarlierStepsApplied) {
    // The brake torque and the paint are applied before the wheels, so both must be on the car
    // although the wheel set cannot be found.
    state().wheelsOnCars_Data.set(kKey, "noSuchWheels");
    state().brakeTorque_Data.set(kKey, 2222);
    state().carColors_Data.set(kKey, "goldChrome");
    engine::GameObject* car = spawn(kKey);
    EXPECT_TRUE(eng().log().contains("no wheel preset at wheelsToSet/noSuchWheels"));
    game::car_specs& s = specsOf(*car);
    // The failure stays inside the applier: the rest of the wake still registers the car as the
    // visible one and leaves its controller enabled.
    EXPECT_EQ(state().visible_car, kKey);
    EXPECT_TRUE(controllerOf(*car).enabled());
    EXPECT_EQ(controllerOf(*car).brakeTorque, 2222);
    EXPECT_EQ(s.currentBodyColor, paintAt("carPaintSettings/chrome/goldChrome"));
    // The wheels keep what the template gave them.
    EXPECT_EQ(s.fl_obj->getComponent<engine::MeshFilter>()->mesh.get(),
              eng().resources().load<engine::Mesh>(s.defParameters->currentWheels->wheelMesh));
    // Rims are painted after the wheel set is fitted, so a run that stops at the wheels leaves the
    // shared rim material without an instance.
    EXPECT_FALSE(s.fl_obj->getComponent<engine::MeshRenderer>()->isInstance(0)) << "no rim was painted";
}

TEST_F(CarSpecsTest, TuningIsReadUnderTheRecordsKeyAndPaintUnderTheTemplatesKey) {
    // A template whose current record belongs to another key (the content never does this).
    auto* other = eng().resources().load<game::generalCarSettings>(std::string(content::kCurrentRecordFolder) + "/hachiroku_stage_1_drift");
    ASSERT_NE(other, nullptr);
    // Each table gets a different value under each key, so the result tells which key was used for
    // the lookup.
    state().brakeTorque_Data.set("hachiroku", 1900);
    state().brakeTorque_Data.set("hachiroku_stage_1_drift", 2500);
    state().carColors_Data.set("hachiroku", "goldChrome");
    state().carColors_Data.set("hachiroku_stage_1_drift", "grayMatte");
    engine::GameObject* car = spawnChanged("hachiroku", [other](engine::GameObject& c) {
        // The record is swapped before the car wakes, so the first run of the applier already
        // works with the foreign one.
        c.getComponent<game::car_specs>()->GeneralCarSettings = other;
    });
    // 2500 was stored under the key of the swapped record, while goldChrome and the visible car
    // below follow the key of the template.
    EXPECT_EQ(controllerOf(*car).brakeTorque, 2500);
    EXPECT_EQ(specsOf(*car).currentBodyColor->colorName, "goldChrome");
    EXPECT_EQ(state().visible_car, "hachiroku");
}

}  // namespace
}  // namespace testing_support
