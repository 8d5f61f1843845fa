// A fresh engine with the game's car resources, a game state whose per-car tables hold the
// factory values (a first start in a save folder of its own) and a scene with a flat ground whose
// top is y = 0. Used by the car-template tests and the car-specification tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/cars/car_templates.h"
#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/data_folder.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_specs.h"
#include "content/cars/setup_assets.h"
#include "game/state/core.h"
#include "support/test_car.h"
#include "support/engine_fixture.h"
#include "support/game/game_objects.h"
#include "support/temp_dir.h"

namespace testing_support {

class CarSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        startGame();
    }
    void TearDown() override {
        engine::DataFolder::setPersistentRoot({});
        EngineTest::TearDown();
    }

    /// The scene the cars stand in: a flat ground unless a test sets another before SetUp.
    engine::SceneDefinition groundScene{"Flat", &buildFlatGround};

    /// Resources, a scene with the ground and the game state on the engine in `engine_`, loading the
    /// save folder `dataDir` (a later call on a fresh engine is the next start of the game).
    void startGame() {
        engine::DataFolder::setPersistentRoot(dataDir);
        content::registerCarSetupAssets(eng().resources(), SLIPANGLE_ASSETS_DIR);
        content::registerCarTemplates(eng().resources());
        eng().addScene(groundScene);
        eng().loadSceneNow(static_cast<int>(eng().buildList().size()) - 1);
        createGameState(eng());
    }

    /// A fresh engine on the same save folder: the game starts again.
    void restartGame() {
        engine_.reset();
        engine::resetAllStatics();
        engine_ = std::make_unique<engine::Engine>();
        engine_->log().setSink(nullptr);
        startGame();
    }

    /// A flat road 12 km square at y = 0 (the vehicle tests' ground: a triangle mesh, as roads are).
    static void buildFlatGround(engine::Scene& scene) {
        auto mesh = std::make_shared<engine::TriangleMesh>(engine::testing::flatGround(6000, 24));
        scene.createRoot("ground")->addComponent<engine::MeshCollider>()->mesh = mesh;
    }

    /// The template of `key`; fails the test when there is none.
    const engine::Template& templateOf(const std::string& key) {
        const engine::Template* t = game::core::get_car(key);
        if (!t) throw std::runtime_error("no template for " + key);
        return *t;
    }

    /// Instantiates the car of `key` with its root at `at`.
    engine::GameObject* spawn(const std::string& key, engine::Vector3 at = {}) {
        return eng().instantiate(templateOf(key), at, engine::Quaternion::identity());
    }

    /// Runs `s` seconds of frames of one physics step each.
    void physicsSeconds(float s) { runFor(s, 0.02f); }

    /// The game state.
    game::core& state() { return *game::core::Instance(); }

    /// The save folder of this case, removed with it.
    TempDir dataFolder{"slipangle-cars"};
    /// Its path.
    std::string dataDir = dataFolder.path();
};

/// The controller of a car.
inline engine::VehicleController& controllerOf(engine::GameObject& car) {
    return *car.getComponent<engine::VehicleController>();
}

/// The car specification of a car.
inline game::car_specs& specsOf(engine::GameObject& car) { return *car.getComponent<game::car_specs>(); }

}  // namespace testing_support
