/*
 * Sets up an engine with the game's resources and scenes, then lets a test case open a location
 * and work its interface by widget name. SetUp registers everything before the first scene loads,
 * and open() writes the player's choices into the game state before it loads the map. The lookup
 * helpers throw with the widget's name when something is absent, so a misspelt name ends the case
 * with a readable message and not with a null pointer.
 */
#include "location_fixture.h"

#include <stdexcept>

#include "content/game_content.h"
#include "content/locations/location_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/game/game_objects.h"
#include "stand_in_car.h"

namespace location_test {

void LocationTest::SetUp() {
    GameTest::SetUp();
    content::registerResources(eng());
    content::registerAdPlacements(eng());
    registerStandInCar(eng().resources());
    // The start scene and the garage need only a canvas here, because the cases test the
    // locations.
    auto bare = [](engine::Scene& scene) {
        engine::GameObject* canvas = scene.createRoot("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
    };
    // Added first, so it is the scene that index 0 loads below.
    eng().addScene({"Starting Scene", bare});
    eng().addScene({"Garage", bare});
    for (const char* name : content::kLocationScenes)
        eng().addScene({name, [n = std::string(name)](engine::Scene& s) { content::buildLocationScene(s, n); }});
    eng().loadSceneNow(0);
    testing_support::createPersistentObjects(eng());
    frames(1);
}

void LocationTest::open(const std::string& map, const std::string& config, const std::string& carKey) {
    state().selected_map = map;
    state().selected_config = config;
    state().current_car = carKey;
    // Every way into a location (the garage's START, a retry's return) runs at time scale 1; a
    // finish left the previous case's scene at 0.
    eng().timeScale = 1;
    eng().loadScene(map);
    frames(2);  // the load happens at the end of the first; the second is the scene's own
}

engine::GameObject& LocationTest::object(const std::string& name) {
    engine::GameObject* g = eng().findIncludingInactive(name);
    if (!g) throw std::runtime_error("no object named '" + name + "'");
    return *g;
}

bool LocationTest::shown(const std::string& name) { return object(name).activeInHierarchy(); }

std::string LocationTest::text(const std::string& name) {
    // An active object wins over a hidden one of the same name; the hidden one is read only when
    // no active one exists.
    engine::GameObject* g = eng().find(name);
    if (!g) g = &object(name);
    auto* label = g->getComponent<engine::Label>();
    if (!label) throw std::runtime_error("'" + name + "' is no label");
    return label->text;
}

void LocationTest::press(const std::string& name) {
    engine::GameObject* g = eng().find(name);
    if (!g) throw std::runtime_error("no active widget named '" + name + "'");
    if (!eng().service<engine::EventSystem>().press(*g)) throw std::runtime_error("'" + name + "' cannot be pressed");
}

void LocationTest::release(const std::string& name) {
    // Hidden widgets are found too, so a finger can be lifted after its button's panel has gone.
    engine::GameObject* g = eng().findIncludingInactive(name);
    if (!g) throw std::runtime_error("no widget named '" + name + "'");
    eng().service<engine::EventSystem>().release(*g);
}

// Skips a car already queued for destruction, which can still carry the tag beside its
// replacement. Returns null when no car was spawned, so callers must check where that can happen.
engine::GameObject* LocationTest::car() {
    for (engine::GameObject* g : eng().findAllWithTag("car"))
        if (!g->isDestroyQueued()) return g;
    return nullptr;
}

}  // namespace location_test
