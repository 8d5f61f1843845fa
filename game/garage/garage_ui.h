// The garage screen controller: one component that drives the whole interface of the garage scene
// (dealership, garage page, map selection with configs and the buy dialog, settings, shop), the
// wallet label and the car preview. Its operations are spread over one source file per page:
//   garage_ui.cpp            instance accessor, wallet and money text, back button, listener reset
//   garage_dealership.cpp    car cards, variant buttons, preview, price tag, buying cars
//   garage_owned_page.cpp    the garage page: the current car's owned variants and SELECT
//   garage_page_switch.cpp   wake, start, the navigation bar
//   garage_maps.cpp          map cards, configs, buy dialog, START
//   garage_settings_page.cpp steering, gearbox, quality, trees, frame rate, volume, tilt, info tabs
// Buttons whose action depends on the current choice get listeners attached by code; every
// attachment first removes what code attached before, so the scene's own bindings stay.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/car_setup/tuning_core.h"
#include "game/common/color32.h"
#include "game/garage/dealership_rules.h"

namespace game {

class settings_panel_core;
class garage_ui;

/// Listeners of the stock, drift and racing buttons made by a car card.
struct car_card_listeners {
    engine::Ref<garage_ui> owner;  ///< the garage screen
    std::string car_base;          ///< base key of the card
};

/// Listeners of the three stage buttons for one base car and mode.
struct stage_bttn_listeners {
    engine::Ref<garage_ui> owner;  ///< the garage screen
    std::string car_base;          ///< base key
    std::string mode;              ///< "drift" or "racing"
    /// Stage 1 button: previews stage 1 of the mode.
    void on_stage_1() const;
    /// Stage 2 button: previews stage 2 of the mode.
    void on_stage_2() const;
    /// Stage 3 button: previews stage 3 of the mode.
    void on_stage_3() const;
};

/// Listeners of the stock, drift and racing buttons on the garage page.
struct garage_variant_listeners {
    engine::Ref<garage_ui> owner;  ///< the garage screen
    std::string car_base;          ///< base key of the current car
    /// Stock button: previews the stock car.
    void on_stock() const;
    /// Drift button: enters the drift mode of the page.
    void on_drift() const;
    /// Racing button: enters the racing mode of the page.
    void on_racing() const;
};

/// What the START and YES listeners of one config entry need.
struct config_listeners {
    engine::Ref<garage_ui> owner;   ///< the garage screen
    std::string config_name;        ///< config name from the entry's argument
    std::int32_t config_index = 0;  ///< config index from the entry's argument
    // START, an owned config other than free ride (kind A).
    void start_fuji_mount() const;
    void start_ravik_city() const;
    void start_velocity_hill() const;
    void start_drift_school() const;
    // START, free ride (kind B).
    void start_fuji_mount_free_ride() const;
    void start_ravik_city_free_ride() const;
    void start_velocity_hill_free_ride() const;
    void start_drift_school_free_ride() const;
    /// START on TRAINING BASE (kind C).
    void start_training_base() const;
    // START after a config or ticket was bought (kind D).
    void go_to_fuji_mount() const;
    void go_to_ravik_city() const;
    void go_to_velocity_hill() const;
    void go_to_drift_school() const;
    // YES for an unowned config or ticket (kind E).
    void buy_fuji_mount_config() const;
    void buy_ravik_city_config() const;
    void buy_velocity_hill_config() const;
    void buy_drift_school_ticket() const;
    // YES for an unowned map (kind F).
    void buy_ravik_city_map() const;
    void buy_velocity_hill_map() const;
    void buy_drift_school_map() const;
};

class garage_ui : public engine::Component, public adsGarageListener, public workshopListener {
public:
    using objectRef = engine::Ref<engine::GameObject>;   ///< an object that can be shown or hidden
    using labelRef = engine::Ref<engine::Label>;         ///< a text label
    using imageRef = engine::Ref<engine::Image>;         ///< a coloured image

    /// The cached garage screen of the current garage scene, or empty.
    static engine::Ref<garage_ui> instance;
    /// The cached screen, else the first one found by type (null when no garage is loaded).
    static garage_ui* Instance();

    // Fields, in declaration order; object references are set with the scene.
    objectRef visible_panel;                         ///< set with the scene; unused
    std::string selectedPanel;                       ///< stored name of the page shown ("dealershipPanel", ...)
    engine::Ref<settings_panel_core> settingsPanelCore;  ///< the settings applier on the settings page
    objectRef settings_panel;                        ///< the settings page
    objectRef dealership_panel;                      ///< the dealership page
    objectRef garage_panel;                          ///< the garage page
    objectRef location_selection_panel;              ///< the map selection page
    objectRef car_specifications;                    ///< the car specification card
private:
    objectRef return_panel;                          ///< shown again when the buy dialog is answered
    objectRef offered_cost_panel;                    ///< overlay of the item offered in the buy dialog
public:
    labelRef car_name_text;                          ///< display name of the previewed car
    labelRef horse_power_text;                       ///< power of the previewed car
    labelRef torque_text;                            ///< torque of the previewed car
    labelRef weight_text;                            ///< weight of the previewed car
    labelRef wheel_drive_text;                       ///< driven wheels of the previewed car
    labelRef price_tag_text;                         ///< price or ownership state of the previewed car
    labelRef drift_button_text;                      ///< text of the drift mode button
    labelRef racing_button_text;                     ///< text of the racing mode button
    labelRef stock_button_text;                      ///< text of the stock button
    labelRef stage_1_button_text;                    ///< text of the stage 1 button
    labelRef stage_2_button_text;                    ///< text of the stage 2 button
    labelRef stage_3_button_text;                    ///< text of the stage 3 button
    labelRef buy_button_text;                        ///< text of the buy button
    labelRef select_car_garage_bttn_text;            ///< text of the garage page's select button
    labelRef wallet_text;                            ///< the wallet label
    objectRef drift_button;                          ///< drift mode button (button and image)
    objectRef racing_button;                         ///< racing mode button
    objectRef stock_button;                          ///< stock variant button
    objectRef stage_1_button;                        ///< stage 1 button
    objectRef stage_2_button;                        ///< stage 2 button
    objectRef stage_3_button;                        ///< stage 3 button
    objectRef buy_button;                            ///< the buy or select button
    objectRef select_car_garage_bttn;                ///< the garage page's select button; unused by code
    objectRef testDriveForAdBttn;                    ///< the test-drive button (advertising controller)
    objectRef maps_panel;                            ///< the map cards
    objectRef select_location_label;                 ///< set with the scene; unused
    labelRef locations_panel_car_name;               ///< name of the current car on the map page
    labelRef locations_panel_car_stage;              ///< stage of the current car on the map page
    labelRef locations_panel_car_mode;               ///< mode of the current car on the map page
    objectRef locations_panel_car_mode_label;        ///< coloured backing of the mode label
    std::vector<objectRef> maps_cost_panels = std::vector<objectRef>(5);  ///< lock and price overlays of the map cards
    objectRef select_config_label;                   ///< caption of the configs page
    objectRef start_bttn;                            ///< START
    objectRef back_bttn;                             ///< back button of the configs page; unused by code
    objectRef configs_panel;                         ///< the configs page
    objectRef fuji_mount_configs_panel;              ///< config list of FUJI MOUNT
    objectRef training_base_configs_panel;           ///< config list of TRAINING BASE
    objectRef ravik_city_configs_panel;              ///< config list of RAVIK CITY
    objectRef velocity_hill_configs_panel;           ///< config list of VELOCITY HILL
    objectRef driftSchool_configs_panel;             ///< config list of DRIFT SCHOOL
    objectRef selected_map_and_config_label;         ///< set with the scene; unused
    labelRef selected_map_and_config_label_text;     ///< names the chosen map and config
    std::vector<objectRef> fuji_mount_cost_panels;       ///< cost overlays of the FUJI MOUNT configs, by config index
    std::vector<objectRef> ravik_city_cost_panels;       ///< the same for RAVIK CITY
    std::vector<objectRef> velocity_hill_cost_panels;    ///< the same for VELOCITY HILL
    std::vector<objectRef> driftSchool_cost_panels;      ///< the same for DRIFT SCHOOL
    std::vector<imageRef> fuji_mount_configs_names_bg;   ///< name backgrounds of the FUJI MOUNT configs
    std::vector<labelRef> fuji_mount_configs_texts;      ///< names of the FUJI MOUNT configs
    std::vector<imageRef> ravik_city_configs_names_bg;   ///< the same for RAVIK CITY
    std::vector<labelRef> ravik_city_configs_texts;      ///< the same for RAVIK CITY
    std::vector<imageRef> velocity_hill_configs_names_bg;  ///< the same for VELOCITY HILL
    std::vector<labelRef> velocity_hill_configs_texts;     ///< the same for VELOCITY HILL
    std::vector<imageRef> driftSchool_configs_names_bg;    ///< the same for DRIFT SCHOOL
    std::vector<labelRef> driftSchool_configs_texts;       ///< the same for DRIFT SCHOOL
    objectRef buy_maps_or_configs_pannel;            ///< the buy dialog
    labelRef buy_panel_item_name_text;               ///< name of the offered item
    labelRef buy_panel_cost_text;                    ///< price of the offered item
    engine::Ref<engine::Button> buy_panel_yes_button;  ///< YES; its listener is set per offer
    engine::Ref<engine::Button> buy_panel_no_button;   ///< NO; bound with the scene
private:
    color32 stage_disabled_bg_color = garageColours{}.stage_disabled_bg_color;  ///< stage buttons that cannot be pressed
    color32 selected_bg_color = garageColours{}.selected_bg_color;              ///< chosen button or option
    color32 unselected_bg_color = garageColours{}.unselected_bg_color;          ///< other buttons and options
    color32 disabled_text_color = garageColours{}.disabled_text_color;          ///< stage text that cannot be pressed
    color32 light_text_color = garageColours{}.light_text_color;                ///< light option and config-name text
    color32 dim_text_color = garageColours{}.dim_text_color;                    ///< unselected quality and rate text
    color32 dark_text_color = garageColours{}.dark_text_color;                  ///< text of the selected option
public:
    objectRef changeBaseSettingsPanel;               ///< info tab with the base settings
    objectRef aboutTheProjectPanel;                  ///< info tab about the game
    objectRef howToPlayPanel;                        ///< info tab with instructions
    engine::Ref<engine::Slider> VolumeSlider;        ///< master volume, 0..1
    engine::Ref<engine::Slider> treesValueSlider;    ///< tree density, 0..1
    labelRef treesValueSlider_text;                  ///< tree density value
    engine::Ref<engine::Slider> gyroSensetiveSlider; ///< tilt sensitivity
    labelRef gyroSensetiveSliderText;                ///< tilt sensitivity value
    imageRef steer_control_buttons_img;              ///< background of the buttons steering option
    imageRef steer_control_gyro_img;                 ///< background of the tilt steering option
    imageRef gearbox_automatic_img;                  ///< background of the automatic gearbox option
    imageRef gearbox_manual_img;                     ///< background of the manual gearbox option
    std::vector<imageRef> graphics_quality_imgs;     ///< backgrounds of the quality options low..ultra
    imageRef frame_30_img;                           ///< background of the 30 fps option
    imageRef frame_60_img;                           ///< background of the 60 fps option
    imageRef frame_90_img;                           ///< background of the 90 fps option
    labelRef steer_control_buttons_text;             ///< text of the buttons steering option
    labelRef steer_control_gyro_text;                ///< text of the tilt steering option
    labelRef gearbox_automatic_text;                 ///< text of the automatic gearbox option
    labelRef gearbox_manual_text;                    ///< text of the manual gearbox option
    std::vector<labelRef> graphics_quality_texts;    ///< texts of the quality options low..ultra
    labelRef frame_30_text;                          ///< text of the 30 fps option
    labelRef frame_60_text;                          ///< text of the 60 fps option
    labelRef frame_90_text;                          ///< text of the 90 fps option
    objectRef frame_90_bttn_obj;                     ///< the 90 fps option, shown on 90 Hz displays only

    // Lifecycle (garage_page_switch.cpp) ---------------------------------------------------------
    /// Hands itself to the services that report to it, marks the garage as the current scene,
    /// starts time when it stands at 0 and opens the dealership.
    void awake() override;
    /// Schedules the garage interstitial check 1 s later when the player came back from a location.
    void start() override;
    /// The page switch: "map_selection_panel", "garage_panel", "dealership_panel",
    /// "settings_panel" or "ShopPanel"; any other name changes nothing.
    void navigation_bar(const std::string& page);

    // Screen as a whole (garage_ui.cpp) ----------------------------------------------------------
    /// Sets the wallet label from the game state's wallet.
    void update_wallet() override;
    /// "Cr. " and the amount with the culture's group separators, no decimals.
    std::string format_money(std::int32_t amount) const;
    /// The configs page's back button: hides the configs page, shows the map cards.
    void back_bttn_control();
    /// Removes code-added click listeners: the stock button when `includeStock`, then the group
    /// "all", "modes" or "stages" of the other five.
    void reset_bttn_func(const std::string& group, bool includeStock);

    // Dealership (garage_dealership.cpp) ---------------------------------------------------------
    /// A car card: previews the stock car of `base` and wires the stock, drift and racing buttons.
    void select_car(const std::string& base);
    /// Stock button on the dealership: previews `key` in the stock state.
    void set_stock_bttn(const std::string& key);
    /// Drift button on the dealership: wires the stages and previews drift stage 1.
    void set_drift_stage_bttns(const std::string& base);
    /// Racing button on the dealership: wires the stages and previews racing stage 1.
    void set_racing_stage_bttns(const std::string& base);
    /// Adds the three stage listeners for `base` and `mode` (the caller clears them first).
    void set_mode_on_stages_buttons(const std::string& base, const std::string& mode);
    /// A stage button: highlights it, previews `key`, refreshes SELECT on the garage page.
    void set_bttn_mode(const std::string& key, const std::string& stageButtonName);
    /// Previews `key` at the preview pose and fills the specification card and price tag.
    void change_car(const std::string& key);
    /// The map page's preview of `key` with its name, stage and mode captions; nothing when !show.
    void change_car(const std::string& key, bool show);
    /// Price tag and buy button text for the previewed car.
    void price_tag_info();
    /// The variant buttons' colour scheme for a state name (see dealership_rules.h).
    void interactable_bttns(const std::string& stateName);
    /// The buy button: selects an owned car or buys the previewed one by the tuning ladder.
    void buy_bttn();
    /// The test-drive button: asks the advertising controller for the test-drive advert.
    void testDriveBttn();
    /// Adverts controller, every frame: shows the test-drive button while the advert is offered.
    void offerTestDriveAdvert(bool offered) override;
    /// Adverts controller: the test-drive advert ended unwatched, so its button stops answering.
    void testDriveAdvertNotWatched() override;

    // Garage page (garage_owned_page.cpp) --------------------------------------------------------
    /// Sets the page up for the current car: its owned mode buttons and its state.
    void select_car_garage();
    /// Stock button on the garage page.
    void set_stock_bttn_garage(const std::string& key);
    /// Drift button on the garage page; previews the current car when `useCurrentCar`, else stage 1.
    void set_drift_stage_bttns_garage(const std::string& base, bool useCurrentCar);
    /// Racing button on the garage page; previews the current car when `useCurrentCar`, else stage 1.
    void set_racing_stage_bttns_garage(const std::string& base, bool useCurrentCar);
    /// SELECT: with true refreshes its label; with false makes the previewed car the current car.
    void select_car_bttn_garage(bool refreshOnly);

    // Maps and configs (garage_maps.cpp) ---------------------------------------------------------
    /// A map card: opens an owned map's configs page or offers an unowned map.
    void select_map(const std::string& map);
    /// Opens `map`'s configs page with its overlays and free ride selected.
    void configs_panel_on_off(const std::string& map);
    /// A config entry, "map,config,index": selects an owned config or offers an unowned one.
    void config_bttn(const std::string& entry);
    /// Highlights the name of config `index` of `map`.
    void selected_config_bttn(const std::string& map, std::int32_t index);
    /// Sets the label naming the chosen map and config.
    void selected_map_and_config_change_text(const std::string& map, const std::string& config);
    /// YES of the buy dialog: buys config `item` of `map`, or the map itself when item is the map.
    void buy_bttn_type_yes(const std::string& map, const std::string& item, std::int32_t index);
    /// NO of the buy dialog ("no"): closes it and shows the panel it came from.
    void buy_bttn_type_no(const std::string& answer);
    /// START: leaves the garage for `map` through the animated loader.
    void transfer_to_selected_location(const std::string& map);

    // Settings page (garage_settings_page.cpp) ---------------------------------------------------
    /// Steering option "buttons" or "gyro".
    void changeSteerControlBttn(const std::string& choice);
    /// Gearbox option "automatic" or "manual".
    void changeGearboxBttn(const std::string& choice);
    /// Quality option "low", "medium", "high" or "ultra" (any text is recorded by the applier).
    void changeGraphicsQualityBttn(const std::string& level);
    /// Tree slider moved: records the level its value selects.
    void setTreesValue();
    /// Shows a stored tree level on the slider and its label.
    void setTreesValue(const std::string& level);
    /// Frame-rate option 30, 60 or 90 fps; also shows the 90 option only on a 90 Hz display.
    void setFpsRate(std::int32_t rate);
    /// Volume slider moved: applies and records its value.
    void setGeneralVolume();
    /// Applies, records and shows a stored volume, 0..1.
    void setGeneralVolume(float volume);
    /// Tilt slider moved: records its value and shows it with two decimals.
    void setGyroSensetive();
    /// Shows a stored tilt sensitivity on the slider.
    void setGyroSensetive(float sensitivity);
    /// Info tab "changeBaseSettings", "aboutTheProject" or "howToPlay".
    void changeSettingsInfoPanel(const std::string& tab);

private:
    /// The delayed garage interstitial check.
    void show_garage_ad();
    /// The seven colours as the rules take them.
    garageColours colours() const;
    /// Opening a map from its card: free ride selected.
    void openMap(const std::string& map);
    /// Offering an unowned map from its card slot.
    void offerMap(const std::string& map, int cardSlot);
    /// Colours one settings option chosen or not, with the text colour of its group.
    void colourOption(const imageRef& img, const labelRef& text, bool chosen, const color32& otherText);
    friend struct config_listeners;
};

}  // namespace game
