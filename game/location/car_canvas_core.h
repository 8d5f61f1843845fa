// Holders whose contents are set with a location scene: the driving-interface panels and the list
// of environment pieces whose activity follows the tree-density and graphics levels.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class car_canvas_core : public engine::Component {
public:
    engine::Ref<engine::GameObject> finish_panel;              ///< finish panel (carries finish_panel_core)
    engine::Ref<engine::GameObject> pause_panel;               ///< pause panel
    engine::Ref<engine::GameObject> car_controll_bttns_panel;  ///< on-screen driving controls
    engine::Ref<engine::GameObject> car_dashboard_panel;       ///< dashboard
    engine::Ref<engine::GameObject> timer_and_drift_pts_panel; ///< timer and drift points of a timed run
    engine::Ref<engine::GameObject> creditsAndPoints_panel;    ///< drift-school points and credits
    engine::Ref<engine::GameObject> out_trajectory_label;      ///< off-track warning
};

class envObjContainer : public engine::Component {
public:
    /// The environment pieces; their indices are fixed by the scene.
    std::vector<engine::Ref<engine::GameObject>> envObj;
};

}  // namespace game
