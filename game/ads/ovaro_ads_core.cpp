/*
 * Requests go out through the show methods, and their outcome comes back through onFinish, which
 * picks the effect by comparing placement names. Two fields tie the calls together:
 * checkRestartCount raises restartCount, onGarageEnter gates showOnGarageAd, and an interstitial
 * that ends without failure resets what it used. lateUpdate runs beside this, polling readiness
 * and passing it to the listener that fits the active scene. start comes before any show, because
 * it registers the listener and initialises the SDK.
 */
#include "game/ads/ovaro_ads_core.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game/state/core.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"

#ifndef SLIPANGLE_ADS_GAME_ID
#error "SLIPANGLE_ADS_GAME_ID is a build setting (CMake cache variable)"
#endif

namespace game {

engine::Ref<ovaroAdsCore> ovaroAdsCore::instance;
std::string ovaroAdsCore::adsGameId = SLIPANGLE_ADS_GAME_ID;
std::string ovaroAdsCore::testDrivePlacement = "testDriveForAdRewardedVideo";
std::string ovaroAdsCore::increaseRewardPlacement = "increaseTotalRewardRewardedVideo";
std::string ovaroAdsCore::tryAgainPlacement = "tryAgainConfigurationInterstitialVideo";
std::string ovaroAdsCore::garageEnterPlacement = "onEnterToGarageInterstitial";
sceneListener<adsGarageListener> ovaroAdsCore::garageScreen;
sceneListener<adsRunListener> ovaroAdsCore::runController;

namespace {
const bool registered = registerStaticReset(&ovaroAdsCore::resetStatics);
}

void ovaroAdsCore::resetStatics() {
    // The literals repeat the definitions above, so a renamed placement has to change in both
    // places or a reset brings the old name back.
    instance = nullptr;
    adsGameId = SLIPANGLE_ADS_GAME_ID;
    testDrivePlacement = "testDriveForAdRewardedVideo";
    increaseRewardPlacement = "increaseTotalRewardRewardedVideo";
    tryAgainPlacement = "tryAgainConfigurationInterstitialVideo";
    garageEnterPlacement = "onEnterToGarageInterstitial";
    garageScreen.clear();
    runController.clear();
}

ovaroAdsCore* ovaroAdsCore::Instance() { return instanceOf(instance); }

void ovaroAdsCore::start() {
    (void)registered;
    instance = this;
    engine::AdsSdk& sdk = engine::advertisingSdk();
    // Registered before initialisation, so no callback that initialising sets off is missed.
    sdk.addListener(this);
    sdk.initialize(adsGameId, false);
    engine::logf("Advertising SDK initialised for game {} with test mode off", adsGameId);
}

void ovaroAdsCore::testDriveForAdBttn() { engine::advertisingSdk().show(testDrivePlacement); }

void ovaroAdsCore::showIncreaseRewardVideo() { engine::advertisingSdk().show(increaseRewardPlacement); }

void ovaroAdsCore::showOnGarageAd() {
    // With restartCount at 0 nothing shows, even when the advert is ready. After a successful
    // showing onFinish clears both fields, so the next one needs a new retry and a new return by
    // the garage button.
    if (engine::advertisingSdk().isReady(garageEnterPlacement) && onGarageEnter && restartCount >= 1)
        engine::advertisingSdk().show(garageEnterPlacement);
}

namespace {
// The scene's run controller or garage screen for a result handler. An advert outlives the scene
// that showed it when a scene change was already under way; its result then finds neither, and
// the handler ends with a logged failure instead of touching a screen that is gone.
adsRunListener& requireRun() {
    adsRunListener* run = ovaroAdsCore::runController.get();
    if (!run) throw std::runtime_error("no run controller in this scene");
    return *run;
}

adsGarageListener& requireGarage() {
    adsGarageListener* garage = ovaroAdsCore::garageScreen.get();
    if (!garage) throw std::runtime_error("no garage screen in this scene");
    return *garage;
}
}  // namespace

// Counts 0 to 4 pass the first test, so five calls retry at once and leave the count at 5. The
// sixth asks for the interstitial and leaves the retry to onFinish. If no advert is ready the run
// restarts anyway and the count stays at 5, so the next call tries for an advert again.
void ovaroAdsCore::checkRestartCount() {
    adsRunListener& run = requireRun();
    if (restartCount <= 4) {
        ++restartCount;
        run.retryNow();
    } else if (engine::advertisingSdk().isReady(tryAgainPlacement)) {
        engine::advertisingSdk().show(tryAgainPlacement);
    } else {
        run.retryNow();
    }
}

void ovaroAdsCore::applyTestDriveForAd() {
    // Tested before the game state is touched, so a missing opener leaves the selected map and the
    // test-drive flag as they were.
    if (!openTestDriveMap) throw std::runtime_error("a test drive was watched that no garage asked for");
    core* state = core::Instance();
    state->testDriveCarName = state->visible_car;
    state->selected_map = testDriveMaps[engine::randomRange(0, 3)];
    state->selected_config = "freeRide";
    state->isCarTestDrive = true;
    openTestDriveMap(state->selected_map);
}

void ovaroAdsCore::lateUpdate() {
    engine::Scene* scene = engine::Engine::current().activeScene();
    // The starting scene has neither listener. Every other scene except the garage is taken for a
    // location, so one without a run controller makes requireRun throw below.
    if (!scene || scene->name() == "Starting Scene") return;
    engine::AdsSdk& sdk = engine::advertisingSdk();
    if (scene->name() == "Garage") {
        adsGarageListener& garage = requireGarage();
        bool show = sdk.isReady(testDrivePlacement) && !core::Instance()->purchased_cars.at(core::Instance()->visible_car);
        garage.offerTestDriveAdvert(show);
        return;
    }
    adsRunListener& run = requireRun();
    run.offerRewardAdvert(sdk.isReady(increaseRewardPlacement));
}

void ovaroAdsCore::onFinish(const std::string& placement, engine::ShowResult result) {
    using engine::ShowResult;
    if (placement == testDrivePlacement) {
        if (result == ShowResult::Finished) {
            applyTestDriveForAd();
            return;
        }
        // Only a failure is logged, but any result other than Finished reaches the garage as not
        // watched.
        if (result == ShowResult::Failed) engine::logLine("The ad did not finish due to an error.");
        requireGarage().testDriveAdvertNotWatched();
    } else if (placement == increaseRewardPlacement) {
        requireRun().rewardAdvertEnded(result);
    } else if (placement == tryAgainPlacement) {
        if (result == ShowResult::Failed) return;
        // Cleared before the run controller is looked up, so the five immediate retries are
        // restored even when the scene has gone and requireRun throws.
        restartCount = 0;
        requireRun().retryNow();
    } else if (placement == garageEnterPlacement) {
        // A failed showing keeps both fields, so a later showOnGarageAd can still pass its test.
        if (result == ShowResult::Failed) return;
        onGarageEnter = false;
        restartCount = 0;
    }
}

}  // namespace game
