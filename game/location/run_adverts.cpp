// The run controller's side of the adverts: what the finish panel's reward button shows while the
// reward advert is or is not ready, what a reward advert's end pays and shows, and the retry that
// the retry count lets through. The adverts controller calls these through the listener the run
// controller hands it when it wakes.
#include <stdexcept>
#include <string>

#include "engine/ui/selectable.h"
#include "game/location/core_of_location.h"
#include "game/location/finish_panel_core.h"

namespace game {

namespace {
engine::Button& buttonOf(engine::GameObject& g) {
    auto* b = g.getComponent<engine::Button>();
    if (!b) throw std::runtime_error("'" + g.name + "' has no button");
    return *b;
}
}  // namespace

void core_of_location::offerRewardAdvert(bool ready) {
    const std::int32_t totalRewards = total_rewards_values;
    finish_panel_core& panel = *finishPanelCore;
    engine::Button& button = buttonOf(*panel.increase_reward_bttn);
    if (totalRewards >= 10 && ready && !rewardedVideoSeened && !totalRewardIncreased) {
        button.interactable = true;
        panel.increase_reward_bttn_text->text = "X 1.5 FOR AD";
    } else if (totalRewards >= 10 && totalRewardIncreased) {
        panel.increase_reward_bttn_text->text = "INCREASED";
    } else {
        button.interactable = false;
        panel.increase_reward_bttn_text->text = totalRewards >= 10 ? "NICE JOB" : ":(";
    }
}

void core_of_location::rewardAdvertEnded(engine::ShowResult result) {
    finish_panel_core& panel = *finishPanelCore;
    rewardedVideoSeened = true;
    if (result == engine::ShowResult::Finished) {
        totalRewardIncreased = true;
        applyIncreasedReward();
        const std::int32_t totalRewards = total_rewards_values;
        panel.increase_reward_bttn_text->text = "INCREASED";
        panel.total_rewards_text->text = "TOTAL REWARD X 1.5 $" + std::to_string(totalRewards + totalRewards / 2);
        buttonOf(*panel.increase_reward_bttn).interactable = false;
    } else {
        totalRewardIncreased = false;
        panel.increase_reward_bttn_text->text = result == engine::ShowResult::Failed ? ":|" : ":(";
        buttonOf(*panel.increase_reward_bttn).interactable = false;
    }
}

void core_of_location::retryNow() { applyTryAgainBttn(); }

}  // namespace game
