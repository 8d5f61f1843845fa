// The game's only contact with the advertising SDK: it lives on the persistent object
// "ovaroAdsCoreObject", initialises the SDK when it starts, shows the four placements on request
// and hears how each advert ended.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/ads.h"

namespace game {

class ovaroAdsCore : public engine::Component, public engine::AdsListener {
public:
    std::int32_t restartCount = 0;  ///< immediate retries since the last reset, at most 5
    bool onGarageEnter = false;     ///< left a location by the garage button; no garage interstitial since
    static engine::Ref<ovaroAdsCore> instance;  ///< cache of the instance accessor
    static std::string adsGameId;               ///< the SDK's game identifier (a build setting, 7 digits)
    static std::string testDrivePlacement;      ///< rewarded: a test drive of a car not owned
    static std::string increaseRewardPlacement; ///< rewarded: half the run's total reward again
    static std::string tryAgainPlacement;       ///< interstitial between retries
    static std::string garageEnterPlacement;    ///< interstitial on returning to the garage

    /// The controller: the cached one, else found by type.
    static ovaroAdsCore* Instance();
    /// Stores itself, registers as the SDK's listener and initialises it with test mode off.
    void start() override;

    /// Shows the test-drive advert (the garage offers the button only while it is ready).
    void testDriveForAdBttn();
    /// Shows the reward advert (the finish panel's button is interactable only while it is ready).
    void showIncreaseRewardVideo();
    /// Shows the garage interstitial when it is ready, the player came back by the garage button
    /// and at least one retry was made.
    void showOnGarageAd();
    /// A try again: the first five after a reset restart at once; then the retry interstitial
    /// comes first whenever it is ready.
    void checkRestartCount();
    /// Starts a free-ride test drive of the previewed car on a random one of three maps.
    void applyTestDriveForAd();
    /// Every frame after all updates: the garage's test-drive button and the finish panel's
    /// reward button follow the adverts' readiness.
    void lateUpdate() override;

    /// SDK callback: a placement became ready (nothing to do).
    void onReady(const std::string& placement) override {}
    /// SDK callback: an error (nothing to do; a failed show also ends with a finish).
    void onError(const std::string& message) override {}
    /// SDK callback: an advert started (nothing to do).
    void onStart(const std::string& placement) override {}
    /// SDK callback: an advert ended; turns the result into game effects.
    void onFinish(const std::string& placement, engine::ShowResult result) override;

    /// The maps a test drive may land on, in order.
    static constexpr const char* testDriveMaps[] = {"FUJI MOUNT", "RAVIK CITY", "VELOCITY HILL"};

    /// Puts the class-wide fields back to their defaults (tests).
    static void resetStatics();
};

}  // namespace game
