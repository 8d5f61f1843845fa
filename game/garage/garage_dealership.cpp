// The dealership page: car cards, the six variant buttons, the preview of the chosen variant with
// its specification card, the price tag and buying by the tuning ladder (dealership_rules.h).
#include <memory>

#include "engine/core/engine.h"
#include "game/car_setup/tuning_core.h"
#include "game/garage/garage_links.h"
#include "game/garage/garage_ui.h"
#include "game/garage/widget_access.h"
#include "game/state/core.h"

namespace game {

namespace {

/// Where the previewed car stands in the garage scene, metres and degrees.
const engine::Vector3 kPreviewPosition{-5.0f, 0.7f, 4.8f};
const engine::Vector3 kPreviewEuler{0.0f, 141.0f, 0.0f};

/// Tag every car template carries.
constexpr const char* kCarTag = "car";

// Clears by tag instead of a remembered handle, so it removes the preview whichever change_car
// overload made it.
void destroyTaggedCars() {
    auto& eng = engine::Engine::current();
    for (engine::GameObject* car : eng.findAllWithTag(kCarTag)) eng.destroy(car);
}

void instantiatePreview(const std::string& key) {
    const engine::Template* t = core::get_car(key);
    // Both callers have destroyed the old preview by now, so a missing template leaves the scene
    // without a car.
    if (!t) throw std::runtime_error("no car template for '" + key + "'");
    engine::Engine::current().instantiate(*t, kPreviewPosition, engine::Quaternion::euler(kPreviewEuler));
}

}  // namespace

// Joins the record's base and mode into a variant key: base "x" and mode "drift" give
// "x_stage_1_drift". The second argument is the button's object name, which the colour scheme uses
// to find the widget.
void stage_bttn_listeners::on_stage_1() const { owner->set_bttn_mode(car_base + "_stage_1_" + mode, "stage_1_button"); }
void stage_bttn_listeners::on_stage_2() const { owner->set_bttn_mode(car_base + "_stage_2_" + mode, "stage_2_button"); }
void stage_bttn_listeners::on_stage_3() const { owner->set_bttn_mode(car_base + "_stage_3_" + mode, "stage_3_button"); }

// Opens a car card on its stock version, as the base alone is the stock car's key, then binds the
// stock, drift and racing buttons to this base. The stage buttons get their listeners only once a
// mode is chosen.
void garage_ui::select_car(const std::string& base) {
    reset_bttn_func("all", true);
    change_car(base);
    interactable_bttns("car_card");
    // The three closures share ownership of one record, so it outlives this call and is freed with
    // the last listener.
    auto record = std::make_shared<car_card_listeners>(car_card_listeners{this, base});
    partOf<engine::Button>(stock_button).onClick.addListener([record] { record->owner->set_stock_bttn(record->car_base); });
    partOf<engine::Button>(drift_button).onClick.addListener([record] { record->owner->set_drift_stage_bttns(record->car_base); });
    partOf<engine::Button>(racing_button).onClick.addListener([record] { record->owner->set_racing_stage_bttns(record->car_base); });
}

void garage_ui::set_stock_bttn(const std::string& key) {
    change_car(key);
    interactable_bttns("stock_button");
}

// Binds the three stage buttons to this base in drift mode and previews stage 1, the stage that
// the "drift" scheme shows as selected. The key and the scheme must keep agreeing on that stage.
void garage_ui::set_drift_stage_bttns(const std::string& base) {
    reset_bttn_func("stages", false);
    // Follows the reset of the stage buttons, because addListener adds to what a button already
    // has: with the other mode's listeners still there, one press would preview two cars.
    set_mode_on_stages_buttons(base, "drift");
    change_car(base + "_stage_1_drift");
    interactable_bttns("drift");
}

// The racing counterpart of set_drift_stage_bttns, with the same order of steps.
void garage_ui::set_racing_stage_bttns(const std::string& base) {
    reset_bttn_func("stages", false);
    set_mode_on_stages_buttons(base, "racing");
    change_car(base + "_stage_1_racing");
    interactable_bttns("racing");
}

// Binds by base and mode, not by finished keys; each handler of the shared record adds its own
// stage number when pressed.
void garage_ui::set_mode_on_stages_buttons(const std::string& base, const std::string& mode) {
    auto record = std::make_shared<stage_bttn_listeners>(stage_bttn_listeners{this, base, mode});
    partOf<engine::Button>(stage_1_button).onClick.addListener([record] { record->on_stage_1(); });
    partOf<engine::Button>(stage_2_button).onClick.addListener([record] { record->on_stage_2(); });
    partOf<engine::Button>(stage_3_button).onClick.addListener([record] { record->on_stage_3(); });
}

void garage_ui::set_bttn_mode(const std::string& key, const std::string& stageButtonName) {
    // The button name contains "stage", which picks the scheme that highlights one stage button
    // and leaves the mode colours alone.
    interactable_bttns(stageButtonName);
    change_car(key);
    if (garage_panel->activeSelf()) select_car_bttn_garage(true);
}

// Replaces the dealership preview and refreshes its specification card and price tag. The old car
// goes first, so a key that a table lacks ends the call with no car standing and the remaining
// captions unchanged.
void garage_ui::change_car(const std::string& key) {
    destroyTaggedCars();
    core& state = *core::Instance();
    car_name_text->text = state.car_name.at(key);
    horse_power_text->text = horsePowerCaption(state.horse_power.at(key));
    torque_text->text = torqueCaption(state.torque.at(key));
    weight_text->text = weightCaption(state.weight.at(key));
    wheel_drive_text->text = state.wheel_drive.at(key);
    instantiatePreview(key);
    // Takes no key: it reads visible_car, which must name the previewed car by this point.
    price_tag_info();
    // The workshop is required only on the garage page, and is called after the new car has been
    // created.
    if (selectedPanel == "garagePanel") {
        tuningCore* workshop = tuningCore::Instance();
        if (!workshop) throw std::runtime_error("the garage page has no tuning workshop");
        workshop->getDefParam();
    }
}

// The map page's version: it fills that page's captions from the key alone and leaves the
// specification card and price tag untouched. With show false nothing happens, and the present car
// stays.
void garage_ui::change_car(const std::string& key, bool show) {
    if (!show) return;
    destroyTaggedCars();
    const mapPageCarCaptions captions = mapPageCaptions(key);
    locations_panel_car_name->text = captions.name;
    if (captions.isStage) {
        locations_panel_car_stage->text = captions.stage;
        locations_panel_car_mode->text = captions.mode;
        // Colours and visibility of the mode caption are set only for a known mode; a stage key
        // with neither word leaves them as they were.
        if (key.find("drift") != std::string::npos) {
            partOf<engine::Image>(locations_panel_car_mode_label).color = toColor(kDriftRed);
            locations_panel_car_mode->color = toColor(kBlack);
            locations_panel_car_mode_label->setActive(true);
        } else if (key.find("racing") != std::string::npos) {
            partOf<engine::Image>(locations_panel_car_mode_label).color = toColor(kRacingBlue);
            locations_panel_car_mode->color = toColor(kRacingCaptionText);
            locations_panel_car_mode_label->setActive(true);
        }
    } else {
        locations_panel_car_stage->text = captions.stage;
        // Hiding the label is enough for a stock car; the mode text keeps its last value until the
        // next variant sets it.
        locations_panel_car_mode_label->setActive(false);
    }
    instantiatePreview(key);
}

// Writes the tag from ownership and the current car only. A locked variant therefore still reads
// "BUY" with its price, and the missing step appears once the button is pressed.
void garage_ui::price_tag_info() {
    core& state = *core::Instance();
    const std::string& visibleCar = state.visible_car;
    if (state.purchased_cars.at(visibleCar)) {
        price_tag_text->text = "BOUGHT";
        buy_button_text->text = visibleCar != state.current_car ? "SELECT" : "SELECTED";
    } else {
        price_tag_text->text = format_money(state.car_price.at(visibleCar));
        buy_button_text->text = "BUY";
    }
}

// Paints the six variant buttons for a state. An unknown state name changes nothing.
void garage_ui::interactable_bttns(const std::string& stateName) {
    const auto scheme = variantButtonScheme(stateName, colours());
    if (!scheme) return;
    // Both arrays must follow the order of variantButtonIndex, since position i picks the look,
    // the button and the label together.
    const std::array<const objectRef*, 6> buttons = {&stock_button, &drift_button, &racing_button,
                                                     &stage_1_button, &stage_2_button, &stage_3_button};
    const std::array<const labelRef*, 6> labels = {&stock_button_text, &drift_button_text, &racing_button_text,
                                                   &stage_1_button_text, &stage_2_button_text, &stage_3_button_text};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const variantButtonLook& look = scheme->looks[i];
        // An empty field is skipped, which is how a button keeps its colour or pressability from
        // the previous state.
        if (look.pressable) partOf<engine::Button>(*buttons[i]).interactable = *look.pressable;
        if (look.image) partOf<engine::Image>(*buttons[i]).color = toColor(*look.image);
        if (look.label) (*labels[i])->color = toColor(*look.label);
    }
    if (!scheme->highlighted.empty()) {
        // The chosen stage button is found by its object name, its label by that name with "_text".
        auto& eng = engine::Engine::current();
        // For "stage_2_button" the label searched for is "stage_2_button_text", so renaming either
        // object in the scene breaks this lookup.
        engine::GameObject* button = eng.findIncludingInactive(scheme->highlighted);
        engine::GameObject* label = eng.findIncludingInactive(scheme->highlighted + "_text");
        if (!button || !label) throw std::runtime_error("no stage button named '" + scheme->highlighted + "'");
        // Must follow the loop, which has just painted all the stage buttons as unselected.
        partOf<engine::Image>(button).color = toColor(selected_bg_color);
        partOf<engine::Label>(label).color = toColor(kBlack);
    }
}

// Carries out the decision for the previewed car. Only selectOwned and purchase change the state;
// the two locked outcomes just replace the captions.
void garage_ui::buy_bttn() {
    core& state = *core::Instance();
    const std::string visibleCar = state.visible_car;
    const carPurchaseDecision decision = decideCarPurchase(state, state.wallet, visibleCar, state.current_car);
    switch (decision.outcome) {
        case carPurchaseOutcome::selectOwned:
            state.current_car = visibleCar;
            // Rewrites the tag now that the current car has changed, turning "SELECT" into
            // "SELECTED".
            price_tag_info();
            return;
        case carPurchaseOutcome::nothing:
            return;
        case carPurchaseOutcome::needStock:
            // This notice stays until price_tag_info next runs, for example when another car is
            // previewed.
            price_tag_text->text = "NEED STOCK";
            buy_button_text->text = "LOCKED";
            return;
        case carPurchaseOutcome::needStage:
            price_tag_text->text = "NEED STAGE " + std::to_string(decision.neededStage);
            buy_button_text->text = "LOCKED";
            return;
        case carPurchaseOutcome::purchase:
            // Cannot go below zero with prices of zero or more, as a purchase is decided only when
            // the wallet covers the price: 5000 less 3500 leaves 1500.
            state.wallet -= decision.price;
            wallet_text->text = format_money(state.wallet);
            state.purchased_cars.set(visibleCar, true);
            state.current_car = visibleCar;
            // A stock car goes back to the stock colours; a variant's buttons already show its stage.
            if (visibleCar.find("stage") == std::string::npos) interactable_bttns("buy_button");
            // Comes after ownership and current car are stored, so the tag reads "BOUGHT" and
            // "SELECTED".
            price_tag_info();
            return;
    }
}

void garage_ui::testDriveBttn() { requestTestDriveAdvert(); }

}  // namespace game
