// The finish panel of a timed run: final time, place prize, drift points and reward, total, the
// place mark, and the button that offers the reward advert.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace game {

class core_of_location;

class finish_panel_core : public engine::Component {
public:
    engine::Ref<core_of_location> coreOfLocation;          ///< the run controller
    engine::Ref<engine::Label> finish_or_failed_text;      ///< heading; set with the scene only
    engine::Ref<engine::Label> final_time_text;            ///< final time
    engine::Ref<engine::Label> reward_of_place_text;       ///< place prize
    engine::Ref<engine::Label> drift_pts_text;             ///< drift points
    engine::Ref<engine::Label> reward_of_drift_pts_text;   ///< drift reward
    engine::Ref<engine::Label> total_rewards_text;         ///< total reward
    engine::Ref<engine::Label> increase_reward_bttn_text;  ///< label of the increase button
    engine::Ref<engine::GameObject> full_star_label;       ///< first-place mark
    engine::Ref<engine::GameObject> half_star_label;       ///< second-place mark
    engine::Ref<engine::GameObject> empty_star_label;      ///< third-place mark
    engine::Ref<engine::GameObject> failed_star_label;     ///< no-place mark
    engine::Ref<engine::GameObject> increase_reward_bttn;  ///< offers the reward advert

    /// Blurs the scene, computes and pays the rewards and fills the labels; called by the finish.
    void onFinish();
    /// Handler of the increase button: shows the reward advert.
    void getTwiceRewardBttn();
};

}  // namespace game
