#include "game/garage/garage_links.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "game/ads/ovaro_ads_core.h"

#include "game/scene_flow/animated_scene_loader.h"

namespace game {

namespace {
ovaroAdsCore& adverts() {
    ovaroAdsCore* ads = ovaroAdsCore::Instance();
    if (!ads) throw std::runtime_error("no advertising controller");
    return *ads;
}
}  // namespace

void requestTestDriveAdvert() { adverts().testDriveForAdBttn(); }

bool garageEnterAdvertPending() { return adverts().onGarageEnter; }

void showGarageEnterAdvert() { adverts().showOnGarageAd(); }

void loadSceneThroughLoader(const std::string& displayName) {
    animated_scene_loader::animatedSceneLoader(displayName);
}

}  // namespace game
