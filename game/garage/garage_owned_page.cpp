// The garage page: the player's current car and the variants of it that the player owns. It
// reuses the dealership's buttons, preview and colours but never sells; only SELECT changes the
// current car.
#include <memory>

#include "game/common/car_key.h"
#include "game/garage/garage_ui.h"
#include "game/garage/widget_access.h"
#include "game/state/core.h"

namespace game {

// The bare base key stands for the stock variant. The other two pass false, so that a click
// previews stage 1 of the mode and not the current car.
void garage_variant_listeners::on_stock() const { owner->set_stock_bttn_garage(car_base); }
void garage_variant_listeners::on_drift() const { owner->set_drift_stage_bttns_garage(car_base, false); }
void garage_variant_listeners::on_racing() const { owner->set_racing_stage_bttns_garage(car_base, false); }

namespace {

void hideStageButtons(garage_ui& ui) {
    ui.stage_1_button->setActive(false);
    ui.stage_2_button->setActive(false);
    ui.stage_3_button->setActive(false);
}

// The garage page's mode entry, shared by drift and racing.
void enterOwnedMode(garage_ui& ui, const std::string& base, const std::string& mode, bool useCurrentCar) {
    core& state = *core::Instance();
    ui.reset_bttn_func("stages", false);
    ui.set_mode_on_stages_buttons(base, mode);
    ui.change_car(useCurrentCar ? state.current_car : base + "_stage_1_" + mode);
    // Refreshes only the SELECT caption, which depends on the visible car, so it follows the
    // preview change.
    ui.select_car_bttn_garage(true);
    ui.interactable_bttns(mode);
    const std::string s1 = base + "_stage_1_" + mode, s2 = base + "_stage_2_" + mode, s3 = base + "_stage_3_" + mode;
    if (state.purchased_cars.at(s1)) {
        ui.stage_1_button->setActive(true);
    } else {
        hideStageButtons(ui);
    }
    if (state.purchased_cars.at(s2)) {
        ui.stage_2_button->setActive(true);
        // Stage 3 is offered only together with stage 2. A player who owns stages 1 and 3 but not
        // 2 sees stage 1 alone.
        ui.stage_3_button->setActive(state.purchased_cars.at(s3));
    } else {
        ui.stage_2_button->setActive(false);
        ui.stage_3_button->setActive(false);
    }
}

}  // namespace

// Rebuilds the page from the current car's key: attaches the variant buttons, shows the modes
// whose first stage is owned, then enters the mode and stage that the key names.
void garage_ui::select_car_garage() {
    core& state = *core::Instance();
    const std::string current = state.current_car;
    const std::string base = carKeyBase(current);
    reset_bttn_func("all", true);
    // One record serves all three buttons, and each closure holds a share of it.
    auto record = std::make_shared<garage_variant_listeners>(garage_variant_listeners{this, base});
    partOf<engine::Button>(stock_button).onClick.addListener([record] { record->on_stock(); });
    partOf<engine::Button>(drift_button).onClick.addListener([record] { record->on_drift(); });
    partOf<engine::Button>(racing_button).onClick.addListener([record] { record->on_racing(); });
    drift_button->setActive(state.purchased_cars.at(base + "_stage_1_drift"));
    racing_button->setActive(state.purchased_cars.at(base + "_stage_1_racing"));
    hideStageButtons(*this);
    const bool isDrift = current.find("drift") != std::string::npos;
    const bool isRacing = current.find("racing") != std::string::npos;
    // A key naming neither mode is the stock car, and the loop below then skips both modes.
    if (!isDrift && !isRacing) set_stock_bttn_garage(current);
    for (const char* mode : {"drift", "racing"}) {
        if (current.find(mode) == std::string::npos) continue;
        // For a key ending in "_stage_2_racing" the drift pass is skipped, stage 1 does not match
        // and stage 2 does, so racing mode opens on the current car.
        for (int stage = 1; stage <= 3; ++stage) {
            if (current.find("stage_" + std::to_string(stage) + "_" + mode) == std::string::npos) continue;
            if (std::string(mode) == "drift") {
                set_drift_stage_bttns_garage(base, true);
            } else {
                set_racing_stage_bttns_garage(base, true);
            }
            // Must follow the mode entry, which makes its own interactable_bttns call for the
            // mode.
            interactable_bttns("stage_" + std::to_string(stage) + "_button");
            break;
        }
    }
}

void garage_ui::set_stock_bttn_garage(const std::string& key) {
    change_car(key);
    interactable_bttns("stock_button");
    hideStageButtons(*this);
    select_car_bttn_garage(true);
}

void garage_ui::set_drift_stage_bttns_garage(const std::string& base, bool useCurrentCar) {
    enterOwnedMode(*this, base, "drift", useCurrentCar);
}

void garage_ui::set_racing_stage_bttns_garage(const std::string& base, bool useCurrentCar) {
    enterOwnedMode(*this, base, "racing", useCurrentCar);
}

// With true it only updates the caption; with false it makes the visible car the current one. Page
// code passes true whenever the preview changes, so browsing alone does not switch cars.
void garage_ui::select_car_bttn_garage(bool refreshOnly) {
    core& state = *core::Instance();
    if (refreshOnly) {
        select_car_garage_bttn_text->text = state.visible_car != state.current_car ? "SELECT" : "SELECTED";
        return;
    }
    select_car_garage_bttn_text->text = "SELECTED";
    if (state.visible_car != state.current_car) state.current_car = state.visible_car;
}

}  // namespace game
