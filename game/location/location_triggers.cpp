/*
 * Trigger callbacks that drive a run through shared flags on the run controller. The start line
 * sets timer_running and access_to_drifting, and the finish line clears them before it fills the
 * panel. Segments report their index to the controller, and off-track zones close the scoring
 * gate. The line triggers look the controller up through its static Instance, while the segment
 * and zone triggers use their own coreOfLocation reference, which must be set.
 */
#include "game/location/location_triggers.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "game/common/config_names.h"
#include "game/location/car_canvas_core.h"
#include "game/location/config_timer.h"
#include "game/location/core_of_location.h"
#include "game/location/drift_points.h"
#include "game/location/drift_scoring.h"
#include "game/location/finish_panel_core.h"
#include "game/location/location_links.h"
#include "game/location/vehicle_link.h"
#include "game/state/core.h"

namespace game {

namespace {
core_of_location& run() {
    core_of_location* found = core_of_location::Instance();
    if (!found) throw std::runtime_error("no run controller");
    return *found;
}

// Each object is inverted by itself: a pair that starts as on and off swaps at each entry, while a
// pair that starts equal stays equal.
void flip(const engine::Ref<engine::GameObject>& obj) { obj->setActive(!obj->activeSelf()); }
}  // namespace

void start_call::onTriggerEnter(engine::Collider&) {
    core_of_location& runController = run();
    runController.configTimer->timer_running = true;
    runController.driftPoints->access_to_drifting = true;
    // These two flags decide whether the reward advert is offered, so a new run must start with
    // both false.
    runController.rewardedVideoSeened = false;
    runController.totalRewardIncreased = false;
}

void finish_call::onTriggerEnter(engine::Collider&) {
    core_of_location& runController = run();
    car_canvas_core& panels = *runController.carCanvasCore;
    panels.car_controll_bttns_panel->setActive(false);
    panels.car_dashboard_panel->setActive(false);
    panels.timer_and_drift_pts_panel->setActive(false);
    panels.pause_panel->setActive(false);
    runController.pasueBttn->setActive(false);
    panels.out_trajectory_label->setActive(false);
    panels.finish_panel->setActive(true);
    // The timer stops before onFinish reads the final time.
    runController.configTimer->timer_running = false;
    runController.driftPoints->access_to_drifting = false;
    setAudioPaused(true);
    engine::Time::setTimeScale(0);
    // Looked up only after the game is frozen, so a missing component throws with the panel
    // already visible and the time scale at 0.
    finish_panel_core* panel = panels.finish_panel->getComponent<finish_panel_core>();
    if (!panel) throw std::runtime_error("the finish panel has no finish_panel_core");
    panel->onFinish();
}

// For an object named "segment_12" the index is 12. The name has to be in place before the wake,
// since it is not parsed again.
void trajectories_checker::awake() { collider_index = parseInt32(secondNamePart(gameObject().name)); }

void trajectories_checker::onTriggerEnter(engine::Collider&) { coreOfLocation->check_index_enter(collider_index); }

void trajectories_checker::onTriggerExit(engine::Collider&) { coreOfLocation->check_index_exit(collider_index); }

void out_trajectory_detector::onTriggerEnter(engine::Collider& other) {
    // Other colliders are ignored before the game state is needed, so they cannot cause the
    // exception below.
    if (colliderTagOf(other) != "car_collider") return;
    core* state = core::Instance();
    if (!state) throw std::runtime_error("no game state");
    // In free ride the zone neither closes the gate nor shows the label.
    if (isFreeRide(state->selected_config)) return;
    // This class has no exit handler, so leaving the zone does not by itself undo these two
    // changes.
    coreOfLocation->driftPoints->access_to_drifting = false;
    coreOfLocation->carCanvasCore->out_trajectory_label->setActive(true);
}

void on_off_object::onTriggerEnter(engine::Collider&) {
    flip(object_on);
    flip(object_off);
}

void on_off_single_object::onTriggerEnter(engine::Collider&) { flip(object_on_off); }

}  // namespace game
