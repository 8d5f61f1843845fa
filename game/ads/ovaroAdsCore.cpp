/*
 * Requests the game's rewarded and interstitial adverts from the engine's advertising SDK. start()
 * publishes this object as the shared instance, registers it as a listener and initialises the SDK
 * with the build's game id. The show methods then each ask for one placement by name, read from
 * static strings that a registered reset returns to their defaults.
 */
#include "game/ads/ovaroAdsCore.h"

#include "engine/core/log.h"
#include "game/common/instance.h"
#include "game/common/statics.h"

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

namespace {
const bool registered = registerStaticReset(&ovaroAdsCore::resetStatics);
}

// Repeats the initial values above, so a changed default must be edited in both places.
void ovaroAdsCore::resetStatics() {
    instance = nullptr;
    adsGameId = SLIPANGLE_ADS_GAME_ID;
    testDrivePlacement = "testDriveForAdRewardedVideo";
    increaseRewardPlacement = "increaseTotalRewardRewardedVideo";
    tryAgainPlacement = "tryAgainConfigurationInterstitialVideo";
    garageEnterPlacement = "onEnterToGarageInterstitial";
}

ovaroAdsCore* ovaroAdsCore::Instance() { return instanceOf(instance); }

void ovaroAdsCore::start() {
    (void)registered;
    instance = this;
    engine::AdsSdk& sdk = engine::advertisingSdk();
    // Added before initialize(), so this object is already listening when the SDK starts up.
    sdk.addListener(this);
    sdk.initialize(adsGameId, false);
    engine::logf("Advertising SDK initialised for game {} with test mode off", adsGameId);
}

void ovaroAdsCore::testDriveForAdBttn() { engine::advertisingSdk().show(testDrivePlacement); }

void ovaroAdsCore::showIncreaseRewardVideo() { engine::advertisingSdk().show(increaseRewardPlacement); }

void ovaroAdsCore::showOnGarageAd() {
    // With the placement ready and onGarageEnter set, a restartCount of 0 still requests nothing;
    // 1 is enough.
    if (engine::advertisingSdk().isReady(garageEnterPlacement) && onGarageEnter && restartCount >= 1)
        engine::advertisingSdk().show(garageEnterPlacement);
}

void ovaroAdsCore::onFinish(const std::string& placement, engine::ShowResult result) {
    // What each result does in the game comes with the run controller and the garage screen.
}

}  // namespace game
