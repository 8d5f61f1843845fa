/*
 * Splits the return around a single wait: the car and the panels go before it, while audio, the
 * mode flags and the hand-over to the animated loader come after it, so the flags still describe
 * the run during the pause.
 */
#include "game/scene_flow/delay_loader_from_location.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/scene_flow/animated_scene_loader.h"
#include "game/scene_flow/scene_car.h"
#include "game/state/core.h"

namespace game {

void delayLoaderFromLocation::start() {
    engine::Time::setTimeScale(1);
    engine::Routine r = delayedReturnToGarage();
    r.name = "delayLoaderFromLocation.delayedReturnToGarage";
    startRoutine(std::move(r));
}

engine::Routine delayLoaderFromLocation::delayedReturnToGarage() {
    auto& running = engine::Engine::current();
    if (engine::GameObject* car = liveSceneCar()) running.destroy(car);
    // Tested first because calling an empty std::function would throw std::bad_function_call,
    // which does not name the cause.
    if (!hideRunPanels) throw std::runtime_error("the location has no run controller");
    hideRunPanels();
    co_await engine::seconds(2.0f);
    running.service<engine::AudioListener>().setPaused(false);
    core::isSpecialCar = false;
    core::Instance()->isCarTestDrive = false;
    animated_scene_loader::animatedSceneLoader("GARAGE");
}

}  // namespace game
