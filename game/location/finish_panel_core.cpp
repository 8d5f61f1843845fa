/*
 * Fills the finish panel from the run controller once a run is over, and passes the button press
 * on to the adverts. It keeps no figures of its own; each label is a copy taken at the time of the
 * call.
 */
#include "game/location/finish_panel_core.h"

#include <string>

#include "game/common/money_text.h"
#include "game/location/config_timer.h"
#include "game/location/core_of_location.h"
#include "game/location/location_links.h"
#include "game/location/post_process_manager.h"

namespace game {

void finish_panel_core::onFinish() {
    postProcessManager::Instance()->setDepthOfFieldActive(true);
    // Both reward calls come before the labels, which read the reward fields of the same
    // controller.
    coreOfLocation->getRewardsVelues();
    coreOfLocation->applyRewardsValues();
    final_time_text->text = coreOfLocation->configTimer->timer(coreOfLocation->total_time);
    reward_of_place_text->text = plainDollarText(coreOfLocation->time_reward_value);
    drift_pts_text->text = std::to_string(coreOfLocation->drift_pts);
    reward_of_drift_pts_text->text = plainDollarText(coreOfLocation->drift_reward_value);
    total_rewards_text->text = "TOTAL REWARDS $" + std::to_string(coreOfLocation->total_rewards_values);
}

void finish_panel_core::getTwiceRewardBttn() { showIncreaseRewardAdvert(); }

}  // namespace game
