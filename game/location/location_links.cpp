#include "game/location/location_links.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/common/config_names.h"
#include "game/location/core_of_location.h"

namespace game {

void loadThroughAnimatedLoader(const std::string& displayName) {
    // Until the animated loader lands: straight to the scene of that display name.
    engine::Engine& e = engine::Engine::current();
    e.loadScene(displayName == kGarage ? std::string("Garage") : displayName);
}

void markGarageEnterForAds() {
    // The advertising controller's `onGarageEnter` := true, once it exists.
}

void showIncreaseRewardAdvert() {
    // The advertising controller's `showIncreaseRewardVideo()`, once it exists.
}

void tryAgainThroughRetryCount(core_of_location& run) {
    // Until the advertising controller's retry count lands, every retry goes straight through.
    run.applyTryAgainBttn();
}

void setAudioPaused(bool paused) { engine::Engine::current().service<engine::AudioListener>().setPaused(paused); }

}  // namespace game
