/*
 * Runs the start-up as one routine while update keeps the circle turning; the persistent objects
 * are created at 1.5 s and the garage is requested at 4.5 s, so the game state exists before that
 * scene loads.
 */
#include "game/scene_flow/game_loader.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/state/core.h"

namespace game {

void game_loader::awake() {
    engine::Routine r = startUpSequence();
    r.name = "game_loader.startUpSequence";
    startRoutine(std::move(r));
}

void game_loader::update() {
    // Multiplying by the frame time keeps the speed independent of the frame rate: a frame of 0.02
    // s turns the circle by -5 degrees.
    progressCircle->transform().rotate({0, 0, engine::Time::deltaTime() * -250.0f});
}

engine::Routine game_loader::startUpSequence() {
    co_await engine::seconds(1.5f);
    createPersistentObjects();
    co_await engine::seconds(3.0f);
    engine::Engine::current().loadScene("Garage");
}

void game_loader::createPersistentObjects() {
    auto& running = engine::Engine::current();
    engine::GameObject* coreObject = running.createObject("core");
    coreObject->addComponent<core>();
    engine::GameObject* adsObject = running.createObject("ovaroAdsCoreObject");
    adsObject->addComponent<ovaroAdsCore>();
    running.dontDestroyOnLoad(coreObject);
    running.dontDestroyOnLoad(adsObject);
}

}  // namespace game
