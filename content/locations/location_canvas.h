// The interface of a location: the panels of the run controller's holder with every widget, the
// pause button, and the components that live on the panels (driving controls, dashboard, drift
// scoring, drift-school credits, finish panel). Widgets are named after the fields that hold them;
// buttons no field holds are named after the handler they call ("resume_bttn()").
#pragma once
#include "engine/core/scene.h"

namespace game {
class core_of_location;
class car_canvas_core;
class finish_panel_core;
class config_timer;
class drift_points;
class car_input;
class car_dashboard;
class CreditsForDrift;
}  // namespace game

namespace content {

/// The components of a location's interface that other objects refer to.
struct locationCanvas {
    game::car_canvas_core* panels = nullptr;     ///< the panel holder
    game::finish_panel_core* finish = nullptr;   ///< on the finish panel
    game::drift_points* drift = nullptr;         ///< on the timer-and-drift-points panel
    game::car_input* input = nullptr;            ///< on the controls panel
    game::car_dashboard* dashboard = nullptr;    ///< on the dashboard panel
    game::CreditsForDrift* credits = nullptr;    ///< on the credits-and-points panel
    engine::GameObject* pauseButton = nullptr;   ///< the pause button `pasueBttn`
};

/// Builds the root "Canvas" of a location; `run` is the run controller whose handlers the buttons
/// call and `timer` the run timer whose label and marks live on the timer panel.
locationCanvas buildLocationCanvas(engine::Scene& scene, game::core_of_location& run, game::config_timer& timer);

}  // namespace content
