#include "game/ads/ovaro_ads_core.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/garage/garage_ui.h"
#include "game/location/core_of_location.h"
#include "game/location/finish_panel_core.h"
#include "game/scene_flow/animated_scene_loader.h"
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

namespace {
const bool registered = registerStaticReset(&ovaroAdsCore::resetStatics);
}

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
    sdk.addListener(this);
    sdk.initialize(adsGameId, false);
    engine::logf("Advertising SDK initialised for game {} with test mode off", adsGameId);
}

void ovaroAdsCore::testDriveForAdBttn() { engine::advertisingSdk().show(testDrivePlacement); }

void ovaroAdsCore::showIncreaseRewardVideo() { engine::advertisingSdk().show(increaseRewardPlacement); }

void ovaroAdsCore::showOnGarageAd() {
    if (engine::advertisingSdk().isReady(garageEnterPlacement) && onGarageEnter && restartCount >= 1)
        engine::advertisingSdk().show(garageEnterPlacement);
}

namespace {
engine::Button& buttonOf(engine::GameObject& g) {
    auto* b = g.getComponent<engine::Button>();
    if (!b) throw std::runtime_error("'" + g.name + "' has no button");
    return *b;
}

// The scene's run controller or garage screen for a result handler. An advert outlives the scene
// that showed it when a scene change was already under way; its result then finds neither, and
// the handler ends with a logged failure instead of touching a screen that is gone.
core_of_location& runController() {
    core_of_location* run = core_of_location::Instance();
    if (!run) throw std::runtime_error("no run controller in this scene");
    return *run;
}

garage_ui& garageScreen() {
    garage_ui* garage = garage_ui::Instance();
    if (!garage) throw std::runtime_error("no garage screen in this scene");
    return *garage;
}
}  // namespace

void ovaroAdsCore::checkRestartCount() {
    core_of_location& run = runController();
    if (restartCount <= 4) {
        ++restartCount;
        run.applyTryAgainBttn();
    } else if (engine::advertisingSdk().isReady(tryAgainPlacement)) {
        engine::advertisingSdk().show(tryAgainPlacement);
    } else {
        run.applyTryAgainBttn();
    }
}

void ovaroAdsCore::applyTestDriveForAd() {
    core* state = core::Instance();
    state->testDriveCarName = state->visible_car;
    state->selected_map = testDriveMaps[engine::randomRange(0, 3)];
    state->selected_config = "freeRide";
    state->isCarTestDrive = true;
    animated_scene_loader::animatedSceneLoader(state->selected_map);
}

void ovaroAdsCore::lateUpdate() {
    engine::Scene* scene = engine::Engine::current().activeScene();
    if (!scene || scene->name() == "Starting Scene") return;
    engine::AdsSdk& sdk = engine::advertisingSdk();
    if (scene->name() == "Garage") {
        garage_ui& garage = garageScreen();
        bool show = sdk.isReady(testDrivePlacement) && !core::Instance()->purchased_cars.at(core::Instance()->visible_car);
        garage.testDriveForAdBttn->setActive(show);
        return;
    }
    core_of_location* run = &runController();
    const std::int32_t t = run->total_rewards_values;
    finish_panel_core& panel = *run->finishPanelCore;
    engine::Button& button = buttonOf(*panel.increase_reward_bttn);
    if (t >= 10 && sdk.isReady(increaseRewardPlacement) && !run->rewardedVideoSeened && !run->totalRewardIncreased) {
        button.interactable = true;
        panel.increase_reward_bttn_text->text = "X 1.5 FOR AD";
    } else if (t >= 10 && run->totalRewardIncreased) {
        panel.increase_reward_bttn_text->text = "INCREASED";
    } else {
        button.interactable = false;
        panel.increase_reward_bttn_text->text = t >= 10 ? "NICE JOB" : ":(";
    }
}

void ovaroAdsCore::onFinish(const std::string& placement, engine::ShowResult result) {
    using engine::ShowResult;
    if (placement == testDrivePlacement) {
        if (result == ShowResult::Finished) {
            applyTestDriveForAd();
            return;
        }
        if (result == ShowResult::Failed) engine::logLine("The ad did not finish due to an error.");
        buttonOf(*garageScreen().testDriveForAdBttn).interactable = false;
    } else if (placement == increaseRewardPlacement) {
        core_of_location* run = &runController();
        finish_panel_core& panel = *run->finishPanelCore;
        run->rewardedVideoSeened = true;
        if (result == ShowResult::Finished) {
            run->totalRewardIncreased = true;
            run->applyIncreasedReward();
            const std::int32_t t = run->total_rewards_values;
            panel.increase_reward_bttn_text->text = "INCREASED";
            panel.total_rewards_text->text = "TOTAL REWARD X 1.5 $" + std::to_string(t + t / 2);
            buttonOf(*panel.increase_reward_bttn).interactable = false;
        } else {
            run->totalRewardIncreased = false;
            panel.increase_reward_bttn_text->text = result == ShowResult::Failed ? ":|" : ":(";
            buttonOf(*panel.increase_reward_bttn).interactable = false;
        }
    } else if (placement == tryAgainPlacement) {
        if (result == ShowResult::Failed) return;
        restartCount = 0;
        runController().applyTryAgainBttn();
    } else if (placement == garageEnterPlacement) {
        if (result == ShowResult::Failed) return;
        onGarageEnter = false;
        restartCount = 0;
    }
}

}  // namespace game
