/*
 * Forwards requests from the location code to the scene loader, the advertising controller and the
 * audio listener. Nothing is cached: the controller and the listener are looked up on each call.
 */
#include "game/location/location_links.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/location/car_canvas_core.h"
#include "game/location/core_of_location.h"
#include "game/scene_flow/animated_scene_loader.h"

namespace game {

namespace {
// Turns a missing controller into an exception, so the callers can use the reference without a
// test.
ovaroAdsCore& ads() {
    ovaroAdsCore* a = ovaroAdsCore::Instance();
    if (!a) throw std::runtime_error("no advertising controller");
    return *a;
}
}  // namespace

void loadThroughAnimatedLoader(const std::string& displayName) { animated_scene_loader::animatedSceneLoader(displayName); }

void markGarageEnterForAds() { ads().onGarageEnter = true; }

void showIncreaseRewardAdvert() { ads().showIncreaseRewardVideo(); }

void tryAgainThroughRetryCount(core_of_location&) { ads().checkRestartCount(); }

std::function<void()> runPanelsHider(core_of_location& run) {
    // The callback may run after the location has been unloaded, so it holds a Ref that is tested
    // at call time, not the plain reference, which could dangle.
    return [run = engine::Ref<core_of_location>(&run)] {
        if (!run) throw std::runtime_error("the location has no run controller");
        run->carCanvasCore->finish_panel->setActive(false);
        run->carCanvasCore->pause_panel->setActive(false);
    };
}

void setAudioPaused(bool paused) { engine::Engine::current().service<engine::AudioListener>().setPaused(paused); }

}  // namespace game
