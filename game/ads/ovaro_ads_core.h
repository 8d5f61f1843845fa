// The game's only contact with the advertising SDK: it lives on the persistent object
// "ovaroAdsCoreObject", initialises the SDK when it starts, shows the four placements on request
// and hears how each advert ended. The screens it changes (the garage's test-drive button, the
// finish panel's reward button, the run's retry) hand themselves in as listeners when they wake,
// so the controller reports each result to whatever scene is on show without knowing its code.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/ads.h"
#include "game/common/scene_listener.h"

namespace game {

/// What the garage screen does for the adverts controller.
class adsGarageListener {
public:
    virtual ~adsGarageListener() = default;
    /// Every frame in the garage: the test-drive button shows while `offered` holds.
    virtual void offerTestDriveAdvert(bool offered) = 0;
    /// The test-drive advert ended unwatched: its button stays up but no longer answers.
    virtual void testDriveAdvertNotWatched() = 0;
};

/// What a location's run controller does for the adverts controller.
class adsRunListener {
public:
    virtual ~adsRunListener() = default;
    /// Every frame in a location: the finish panel's reward button follows whether the reward
    /// advert is `ready`.
    virtual void offerRewardAdvert(bool ready) = 0;
    /// The reward advert ended with `result`.
    virtual void rewardAdvertEnded(engine::ShowResult result) = 0;
    /// The retry goes ahead (at once, or after its interstitial).
    virtual void retryNow() = 0;
};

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
    /// The garage screen on show, handed in when it wakes; empty once its scene is gone.
    static sceneListener<adsGarageListener> garageScreen;
    /// The run controller of the location on show, handed in when it wakes; empty once its scene is gone.
    static sceneListener<adsRunListener> runController;
    /// Opens a map by display name through the loading panel, for a watched test-drive advert;
    /// handed in by the garage with its request, and kept, as the advert may end after the garage
    /// is gone.
    std::function<void(const std::string&)> openTestDriveMap;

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

    /// Puts the class-wide fields (listeners included) back to their defaults (tests).
    static void resetStatics();
};

}  // namespace game
