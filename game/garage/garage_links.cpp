/*
 * Forwards garage requests to the advertising controller and the animated scene loader. The advert
 * calls go through one accessor that throws if no controller instance exists, while the garage
 * screen itself is handed over through static members, which need no instance.
 */
#include "game/garage/garage_links.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/ui/selectable.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/car_setup/tuning_core.h"
#include "game/garage/garage_ui.h"
#include "game/garage/widget_access.h"
#include "game/scene_flow/animated_scene_loader.h"

namespace game {

namespace {
ovaroAdsCore& adverts() {
    ovaroAdsCore* ads = ovaroAdsCore::Instance();
    if (!ads) throw std::runtime_error("no advertising controller");
    return *ads;
}
}  // namespace

void requestTestDriveAdvert() {
    ovaroAdsCore& ads = adverts();
    // The loader is stored as a callable before the advert is requested, so it is already in place
    // if the controller needs it.
    ads.openTestDriveMap = &animated_scene_loader::animatedSceneLoader;
    ads.testDriveForAdBttn();
}

bool garageEnterAdvertPending() { return adverts().onGarageEnter; }

void showGarageEnterAdvert() { adverts().showOnGarageAd(); }

void loadSceneThroughLoader(const std::string& displayName) {
    animated_scene_loader::animatedSceneLoader(displayName);
}

void handGarageToServices(garage_ui& screen) {
    ovaroAdsCore::garageScreen.handIn(screen);
    tuningCore::garageScreen.handIn(screen);
}

void garage_ui::offerTestDriveAdvert(bool offered) { testDriveForAdBttn->setActive(offered); }

// The button stays visible but can no longer be pressed.
void garage_ui::testDriveAdvertNotWatched() { partOf<engine::Button>(testDriveForAdBttn).interactable = false; }

}  // namespace game
