/*
 * Builds a location's interface in code: one root canvas with panels for the controls, dashboard,
 * timer, credits, pause and finish. buildLocationCanvas creates the panel holder first, because
 * the builders it then calls store their panels in it. Widgets go straight into the fields of the
 * components that use them, while the press buttons reach their handlers through weak references.
 * The panels that start hidden are switched off only after everything has been built.
 */
#include "content/locations/location_canvas.h"

#include <string>

#include "content/locations/ui_kit.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/location/credits_for_drift.h"
#include "game/location/bttn_pressed.h"
#include "game/location/car_canvas_core.h"
#include "game/location/car_dashboard.h"
#include "game/location/car_input.h"
#include "game/location/config_timer.h"
#include "game/location/core_of_location.h"
#include "game/location/drift_points.h"
#include "game/location/finish_panel_core.h"

namespace content {

namespace {

using engine::Vector2;
using game::core_of_location;
constexpr engine::Color kGasColor{0.18f, 0.55f, 0.25f, 0.8f};
constexpr engine::Color kBrakeColor{0.65f, 0.16f, 0.14f, 0.8f};
constexpr engine::Color kSteerColor{0.2f, 0.24f, 0.3f, 0.8f};

// A hold button: an image carrying `bttn_pressed`, with a caption.
game::bttn_pressed* addHoldButton(engine::GameObject& parent, const std::string& name, const placement& p,
                                  const std::string& caption, const engine::Color& c) {
    // The hold component goes on the image's own object and the caption on a child, so a caller
    // can add more to the widget through the returned component, as the handbrake does.
    engine::Image* image = addImage(parent, name, p, c);
    addLabel(image->gameObject(), "label", {{0.5f, 0.5f}, {0, 0}, p.size}, caption, 34);
    return image->gameObject().addComponent<game::bttn_pressed>();
}

// A panel that veils the whole screen, whatever its shape, with its content about the centre.
engine::GameObject* dimmedFill(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject* panel = addFill(canvas, name);
    panel->addComponent<engine::Image>()->color = kDimColor;
    return panel;
}

// A run-controller handler bound with the scene, through a weak reference.
std::function<void()> bind(core_of_location& run, void (core_of_location::*handler)()) {
    // The function keeps a weak reference and a member pointer, so a button does not keep the run
    // controller alive; the object is looked up again at each press.
    engine::Ref<core_of_location> ref = &run;
    // The outer brackets around the member access are needed because a call binds tighter than
    // ->*.
    return [ref, handler] { (ref.require()->*handler)(); };
}

// Lays out the driving controls and hands them to car_input, which sits on the panel itself.
// Anchors are fractions of the parent, so the pedals at {1, 0} keep to the bottom right corner and
// the steering at {0, 0} to the bottom left, whatever the screen width. The two gear buttons call
// a handler; the other controls are hold buttons.
game::car_input* buildControls(engine::GameObject& canvas, game::car_canvas_core& panels) {
    engine::GameObject* panel = addFill(canvas, "car_controll_bttns_panel");
    panels.car_controll_bttns_panel = panel;
    auto* input = panel->addComponent<game::car_input>();

    input->gas_bttn = addHoldButton(*panel, "gas_bttn", {{1, 0}, {-150, 190}, {190, 280}}, "GAS", kGasColor);
    // Containers that the wake moves or hides; the hold buttons fill them.
    engine::GameObject* brake = addRect(*panel, "brake", {{1, 0}, {-380, 150}, {190, 190}});
    input->brake = brake;
    input->brake_bttn = addHoldButton(*brake, "brake_bttn", {{0.5f, 0.5f}, {0, 0}, {190, 190}}, "BRAKE", kBrakeColor);
    // Two small rects that only mark places for the brake. The right one repeats the brake's
    // starting anchor and offset, so a change to one must be made to the other; the left one falls
    // almost on the left steering button.
    input->brakeBttnRightSidePos =
        addRect(*panel, "brakeBttnRightSidePos", {{1, 0}, {-380, 150}, {10, 10}})->getComponent<engine::RectTransform>();
    input->brakeBttnLeftSidePos =
        addRect(*panel, "brakeBttnLeftSidePos", {{0, 0}, {160, 150}, {10, 10}})->getComponent<engine::RectTransform>();
    engine::GameObject* left = addRect(*panel, "left", {{0, 0}, {150, 150}, {180, 180}});
    input->left = left;
    input->left_bttn = addHoldButton(*left, "left_bttn", {{0.5f, 0.5f}, {0, 0}, {180, 180}}, "<", kSteerColor);
    engine::GameObject* right = addRect(*panel, "right", {{0, 0}, {370, 150}, {180, 180}});
    input->right = right;
    input->right_bttn = addHoldButton(*right, "right_bttn", {{0.5f, 0.5f}, {0, 0}, {180, 180}}, ">", kSteerColor);

    // The handbrake lever: the hold button and the tilting graphic on one widget.
    game::bttn_pressed* handbrake =
        addHoldButton(*panel, "handbrake_bttn", {{1, 0}, {-590, 160}, {110, 230}}, "HB", kButtonColor);
    input->handbrake_bttn = handbrake;
    handbrake->gameObject().addComponent<game::uiHandbrake>();

    engine::Ref<game::car_input> inputRef = input;
    engine::GameObject* gearUp = &addButton(*panel, "gearUp", {{1, 0.5f}, {-120, 70}, {140, 120}}, "+", kButtonColor,
                                            "car_input.gearUpBttn", [inputRef] { inputRef->gearUpBttn(); })
                                      ->gameObject();
    input->gearUp = gearUp;
    engine::GameObject* gearDown = &addButton(*panel, "gearDown", {{1, 0.5f}, {-120, -70}, {140, 120}}, "-", kButtonColor,
                                              "car_input.gearDownBttn", [inputRef] { inputRef->gearDownBttn(); })
                                        ->gameObject();
    input->gearDown = gearDown;
    engine::GameObject* nGear = addRect(*panel, "nGear", {{1, 0.5f}, {-270, 0}, {120, 120}});
    input->nGear = nGear;
    input->n_gear = addHoldButton(*nGear, "n_gear", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, "N", kButtonColor);
    return input;
}

game::car_dashboard* buildDashboard(engine::GameObject& canvas, game::car_canvas_core& panels) {
    engine::GameObject* panel = &addImage(canvas, "car_dashboard_panel", {{0.5f, 0}, {0, 105}, {560, 170}}, kPanelColor)
                                     ->gameObject();
    // The panel only displays, so it is taken out of the touch test and does not catch presses.
    panel->getComponent<engine::Image>()->raycastTarget = false;
    panels.car_dashboard_panel = panel;
    auto* dash = panel->addComponent<game::car_dashboard>();
    // Right alignment keeps the unit in place while the number before it changes width. The zeros
    // start faint: the last pair in the colour tag, 44, is an alpha of about 27 per cent.
    dash->car_speed_text = addLabel(*panel, "car_speed_text", {{0.5f, 0.5f}, {-60, 10}, {300, 80}},
                                    "<color=#d9d9d944>000</color> km/h", 56, engine::TextAlignment::MiddleRight);
    dash->car_gear_text = addLabel(*panel, "car_gear_text", {{0.5f, 0.5f}, {190, 10}, {100, 90}}, "N", 72);
    dash->car_rpm_text = addLabel(*panel, "car_rpm_text", {{0.5f, 0.5f}, {-60, -45}, {300, 36}}, " rpm", 26,
                                  engine::TextAlignment::MiddleRight);
    // The index in rpm_lines is the segment's place from the left, so the order of adding matters.
    // Segments step by 50 and are 42 wide, which leaves gaps of 8: k = 0 stands at -200 and k = 1
    // at -150.
    for (int k = 0; k < game::kRevSegments; ++k) {
        auto* seg = addImage(*panel, "rpm_lines_" + std::to_string(k), {{0.5f, 1}, {-200.0f + 50.0f * k, -14}, {42, 14}},
                             game::kUnlitColor);
        seg->raycastTarget = false;
        dash->rpm_lines.push_back(seg);
    }
    return dash;
}

// Two components share this panel. The timer lives on the run controller's object and only gets
// its label and marks from here, while drift_points is added to the panel itself and so is
// switched on and off with it.
game::drift_points* buildTimerPanel(engine::GameObject& canvas, game::car_canvas_core& panels, game::config_timer& timer) {
    engine::GameObject* panel =
        &addImage(canvas, "timer_and_drift_pts_panel", {{0.5f, 1}, {0, -95}, {620, 170}}, kPanelColor)->gameObject();
    panel->getComponent<engine::Image>()->raycastTarget = false;
    panels.timer_and_drift_pts_panel = panel;
    timer.timer_text = addLabel(*panel, "timer_text", {{0.5f, 0.5f}, {-70, 30}, {340, 80}}, "00:00:00", 60);
    const char* marks[] = {"1ST", "2ND", "3RD", "--"};
    // All four marks sit on the same spot, so they are meant to be seen one at a time. Their index
    // in stars is fixed by this loop: first, second, third, and the grey one for no place at 3.
    for (int i = 0; i < 4; ++i) {
        engine::Label* mark = addLabel(*panel, "stars_" + std::to_string(i), {{0.5f, 0.5f}, {200, 30}, {120, 70}}, marks[i], 44);
        mark->color = i == 3 ? engine::Color{0.6f, 0.6f, 0.6f, 1} : kAccentColor;
        timer.stars.push_back(&mark->gameObject());
    }
    auto* drift = panel->addComponent<game::drift_points>();
    drift->drift_points_text = addLabel(*panel, "drift_points_text", {{0.5f, 0.5f}, {0, -28}, {400, 44}}, "0 PTS", 36);
    drift->drift_angle_line = addImage(*panel, "drift_angle_line", {{0.5f, 0}, {0, 14}, {520, 12}}, game::kIdleLineColor);
    drift->drift_angle_line->raycastTarget = false;
    return drift;
}

// Has the same place and size as the timer panel, so only one of the two should be active at a
// time. It carries its own points text and angle line instead of sharing the other panel's.
game::CreditsForDrift* buildCreditsPanel(engine::GameObject& canvas, game::car_canvas_core& panels) {
    engine::GameObject* panel =
        &addImage(canvas, "creditsAndPoints_panel", {{0.5f, 1}, {0, -95}, {620, 170}}, kPanelColor)->gameObject();
    panel->getComponent<engine::Image>()->raycastTarget = false;
    panels.creditsAndPoints_panel = panel;
    auto* credits = panel->addComponent<game::CreditsForDrift>();
    credits->credits = addLabel(*panel, "credits", {{0.5f, 0.5f}, {0, 30}, {500, 80}}, "Cr. 0", 60);
    credits->drift_points_text = addLabel(*panel, "drift_points_text", {{0.5f, 0.5f}, {0, -28}, {400, 44}}, "0 PTS", 36);
    credits->drift_angle_line = addImage(*panel, "drift_angle_line", {{0.5f, 0}, {0, 14}, {520, 12}}, game::kIdleLineColor);
    credits->drift_angle_line->raycastTarget = false;
    return credits;
}

// Returns nothing, since the panel gets no component of its own: its buttons call the run
// controller directly. They step down by 120 and are 100 high, leaving 20 between them.
void buildPausePanel(engine::GameObject& canvas, game::car_canvas_core& panels, core_of_location& run) {
    engine::GameObject* panel = dimmedFill(canvas, "pause_panel");
    panels.pause_panel = panel;
    addImage(*panel, "pause_box", {{0.5f, 0.5f}, {0, 0}, {640, 560}}, kPanelColor);
    addLabel(*panel, "pause_title", {{0.5f, 0.5f}, {0, 200}, {600, 90}}, "PAUSE", 64);
    addButton(*panel, "resume_bttn()", {{0.5f, 0.5f}, {0, 70}, {440, 100}}, "RESUME", kAccentColor,
              "core_of_location.resume_bttn", bind(run, &core_of_location::resume_bttn));
    addButton(*panel, "restart_bttn()", {{0.5f, 0.5f}, {0, -50}, {440, 100}}, "RESTART", kButtonColor,
              "core_of_location.restart_bttn", bind(run, &core_of_location::restart_bttn));
    addButton(*panel, "back_to_garage_bttn()", {{0.5f, 0.5f}, {0, -170}, {440, 100}}, "GARAGE", kButtonColor,
              "core_of_location.back_to_garage_bttn", bind(run, &core_of_location::back_to_garage_bttn));
}

// Gives finish_panel_core its labels and the run controller. The two buttons at the bottom go to
// the run controller, while the reward button goes to the panel's own component.
game::finish_panel_core* buildFinishPanel(engine::GameObject& canvas, game::car_canvas_core& panels, core_of_location& run) {
    engine::GameObject* panel = dimmedFill(canvas, "finish_panel");
    panels.finish_panel = panel;
    auto* finish = panel->addComponent<game::finish_panel_core>();
    finish->coreOfLocation = &run;
    addImage(*panel, "finish_box", {{0.5f, 0.5f}, {0, 0}, {900, 860}}, kPanelColor);
    finish->finish_or_failed_text = addLabel(*panel, "finish_or_failed_text", {{0.5f, 0.5f}, {0, 360}, {800, 90}}, "FINISH", 70);
    // A row ties a caption and an object name to the field that will hold the value label. The
    // pointer to member lets one loop fill four different fields, so another result needs only
    // another line in the table.
    struct row { const char* caption; const char* field; engine::Ref<engine::Label> game::finish_panel_core::*member; };
    const row rows[] = {
        {"TIME", "final_time_text", &game::finish_panel_core::final_time_text},
        {"PLACE PRIZE", "reward_of_place_text", &game::finish_panel_core::reward_of_place_text},
        {"DRIFT POINTS", "drift_pts_text", &game::finish_panel_core::drift_pts_text},
        {"DRIFT REWARD", "reward_of_drift_pts_text", &game::finish_panel_core::reward_of_drift_pts_text},
    };
    // Rows step down by 66, so the four stand at 190, 124, 58 and -8. The total below is fixed at
    // -80, and a fifth row at -74 would run into it.
    float y = 190;
    for (const row& r : rows) {
        addLabel(*panel, std::string("caption_") + r.field, {{0.5f, 0.5f}, {-180, y}, {380, 56}}, r.caption, 38,
                 engine::TextAlignment::MiddleLeft);
        finish->*r.member = addLabel(*panel, r.field, {{0.5f, 0.5f}, {200, y}, {360, 56}}, "", 40,
                                     engine::TextAlignment::MiddleRight);
        y -= 66;
    }
    finish->total_rewards_text = addLabel(*panel, "total_rewards_text", {{0.5f, 0.5f}, {0, -80}, {820, 70}}, "", 48);
    // These three arrays are read with one index, so their order must match: i = 1 gives
    // half_star_label the text 2ND PLACE. The four labels share one spot and are alternatives.
    const char* marks[] = {"full_star_label", "half_star_label", "empty_star_label", "failed_star_label"};
    const char* texts[] = {"1ST PLACE", "2ND PLACE", "3RD PLACE", "NO PLACE"};
    engine::Ref<engine::GameObject> game::finish_panel_core::*members[] = {
        &game::finish_panel_core::full_star_label, &game::finish_panel_core::half_star_label,
        &game::finish_panel_core::empty_star_label, &game::finish_panel_core::failed_star_label};
    for (int i = 0; i < 4; ++i)
        finish->*members[i] = &addLabel(*panel, marks[i], {{0.5f, 0.5f}, {0, 280}, {600, 60}}, texts[i], 44)->gameObject();
    engine::Ref<game::finish_panel_core> finishRef = finish;
    engine::Button* increase = addButton(*panel, "increase_reward_bttn", {{0.5f, 0.5f}, {0, -190}, {600, 100}}, "", kAccentColor,
                                         "finish_panel_core.getTwiceRewardBttn", [finishRef] { finishRef->getTwiceRewardBttn(); });
    finish->increase_reward_bttn = &increase->gameObject();
    // The button brings its own caption label, so that one is renamed after its field and given
    // its text instead of adding a second. The result is used at once, so addButton must have made
    // a label child.
    engine::Label* caption = increase->gameObject().getComponentInChildren<engine::Label>(true);
    caption->gameObject().name = "increase_reward_bttn_text";
    caption->text = "X 1.5 REWARD";
    finish->increase_reward_bttn_text = caption;
    addButton(*panel, "try_again_bttn()", {{0.5f, 0.5f}, {-160, -320}, {300, 100}}, "TRY AGAIN", kButtonColor,
              "core_of_location.try_again_bttn", bind(run, &core_of_location::try_again_bttn));
    addButton(*panel, "back_to_garage_bttn()", {{0.5f, 0.5f}, {160, -320}, {300, 100}}, "GARAGE", kButtonColor,
              "core_of_location.back_to_garage_bttn", bind(run, &core_of_location::back_to_garage_bttn));
    return finish;
}

}  // namespace

locationCanvas buildLocationCanvas(engine::Scene& scene, core_of_location& run, game::config_timer& timer) {
    engine::GameObject* canvas = scene.createRoot("Canvas");
    canvas->addComponent<engine::RectTransform>();
    // On a screen narrower than 16:9 the canvas grows taller rather than narrower, so the controls
    // at the bottom corners keep clear of the dashboard between them.
    canvas->addComponent<engine::Canvas>()->scaleMode = engine::CanvasScaleMode::Expand;
    locationCanvas out;
    // Comes before the panels, because each builder below writes its panel into it.
    out.panels = canvas->addComponent<game::car_canvas_core>();
    out.input = buildControls(*canvas, *out.panels);
    out.dashboard = buildDashboard(*canvas, *out.panels);
    out.drift = buildTimerPanel(*canvas, *out.panels, timer);
    out.credits = buildCreditsPanel(*canvas, *out.panels);
    out.panels->out_trajectory_label =
        &addLabel(*canvas, "out_trajectory_label", {{0.5f, 0.72f}, {0, 0}, {900, 90}}, "OFF TRACK", 64)->gameObject();
    out.panels->out_trajectory_label->getComponent<engine::Label>()->color = {0.95f, 0.2f, 0.15f, 1};
    out.pauseButton = &addButton(*canvas, "pasueBttn", {{1, 1}, {-90, -90}, {110, 110}}, "II", kButtonColor,
                                 "core_of_location.pause_bttn", bind(run, &core_of_location::pause_bttn))
                           ->gameObject();
    buildPausePanel(*canvas, *out.panels, run);
    out.finish = buildFinishPanel(*canvas, *out.panels, run);
    // Hidden until the run controller arranges them.
    out.panels->out_trajectory_label->setActive(false);
    out.panels->pause_panel->setActive(false);
    out.panels->finish_panel->setActive(false);
    // The timer panel in the same place stays active, so hiding this one keeps the two from being
    // drawn over each other.
    out.panels->creditsAndPoints_panel->setActive(false);
    return out;
}

}  // namespace content
