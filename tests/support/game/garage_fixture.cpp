/*
 * Sets up an engine on which the garage scene can be opened, then reads the scene back through
 * objects found by name or tag. SetUp registers resources before any scene loads and leaves scene
 * 0 running with the persistent objects in it; openGarage then loads scene 1 on top of that state.
 * The lookups throw when an object or label is missing, so a misspelt name ends the case with a
 * message.
 */
#include "support/game/garage_fixture.h"

#include "content/game_content.h"
#include "content/garage/garage_scene.h"
#include "game/car_setup/car_specs.h"
#include "game/common/car_key.h"
#include "game/state/catalogue.h"
#include "support/game/game_objects.h"

namespace testing_support {

void GarageTest::SetUp() {
    GameTest::SetUp();
    content::registerResources(eng());
    content::registerAdPlacements(eng());
    for (const std::string& key : stubCars ? game::catalogueKeys() : std::vector<std::string>{}) {
        // The key is captured by copy because the factory runs after this loop's list is gone.
        eng().resources().addTemplate(game::carTemplatePath(key), [key] {
            auto car = std::make_unique<engine::GameObject>(key);
            car->tag = "car";
            car->addComponent<previewCarStub>()->key = key;
            return car;
        });
    }
    // The order fixes the indices used below and in openGarage: this scene is 0, the garage 1.
    eng().addScene({"Starting Scene", [](engine::Scene&) {}});
    eng().addScene({"Garage", &content::buildGarageScene});
    for (const char* name : content::kLocationScenes) eng().addScene({name, [](engine::Scene&) {}});
    eng().loadSceneNow(0);
    createPersistentObjects(eng());
}

void GarageTest::openGarage() {
    eng().loadSceneNow(1);
    frames(1);
}

engine::GameObject& GarageTest::object(const std::string& name) {
    engine::GameObject* g = eng().findIncludingInactive(name);
    if (!g) throw std::runtime_error("no object named '" + name + "'");
    return *g;
}

std::string GarageTest::text(const std::string& name) {
    auto* label = object(name).getComponent<engine::Label>();
    if (!label) throw std::runtime_error("'" + name + "' is no label");
    return label->text;
}

bool GarageTest::shown(const std::string& name) { return object(name).activeInHierarchy(); }

std::string GarageTest::previewedCar() {
    std::string key;
    // Cars already queued for destruction are skipped, since a replaced car can still be found by
    // its tag. If several remain, the last one found wins.
    for (engine::GameObject* car : eng().findAllWithTag("car"))
        if (car->isDestroyQueued()) continue;
        else if (auto* stub = car->getComponent<previewCarStub>()) key = stub->key;
        else if (auto* specs = car->getComponent<game::car_specs>()) key = specs->car_specs_name;
    return key;
}

}  // namespace testing_support
