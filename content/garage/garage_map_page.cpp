// The map page: the five map cards with their lock overlays, the current car's captions, the
// configs page with one list per map (an entry per config in table order, each with its name
// background, name label and cost overlay), START, back and the buy dialog.
#include "content/garage/garage_pages.h"
#include "engine/platform/number_format.h"
#include "game/common/config_names.h"
#include "game/garage/map_rules.h"
#include "game/state/locations.h"

namespace content {

namespace {

using game::garage_ui;

// Per map, where its list and arrays go on the screen controller (TRAINING BASE has no arrays).
struct mapFields {
    // Pointers to members, so a row can be chosen before the widgets exist and then applied to
    // whichever screen is being filled.
    garage_ui::objectRef garage_ui::*panel;
    // Null together with the two below. buildConfigList tests only `namesBg`, so the three are set
    // or left null as a group.
    std::vector<garage_ui::objectRef> garage_ui::*costPanels;
    std::vector<garage_ui::imageRef> garage_ui::*namesBg;
    std::vector<garage_ui::labelRef> garage_ui::*texts;
    // Needed even without arrays, since it also names the list object: "fuji_mount" gives
    // "fuji_mount_configs_panel".
    const char* arrayPrefix;  // field name prefix of the arrays
};

// Picks the row by map name. A name that matches no branch gets the TRAINING BASE row, so a map
// added to the catalogue needs its own branch here, or its list would replace the one in
// `training_base_configs_panel`.
mapFields fieldsOf(std::string_view map) {
    if (map == game::kFujiMount)
        return {&garage_ui::fuji_mount_configs_panel, &garage_ui::fuji_mount_cost_panels, &garage_ui::fuji_mount_configs_names_bg,
                &garage_ui::fuji_mount_configs_texts, "fuji_mount"};
    if (map == game::kRavikCity)
        return {&garage_ui::ravik_city_configs_panel, &garage_ui::ravik_city_cost_panels, &garage_ui::ravik_city_configs_names_bg,
                &garage_ui::ravik_city_configs_texts, "ravik_city"};
    if (map == game::kVelocityHill)
        return {&garage_ui::velocity_hill_configs_panel, &garage_ui::velocity_hill_cost_panels,
                &garage_ui::velocity_hill_configs_names_bg, &garage_ui::velocity_hill_configs_texts, "velocity_hill"};
    if (map == game::kDriftSchool)
        return {&garage_ui::driftSchool_configs_panel, &garage_ui::driftSchool_cost_panels, &garage_ui::driftSchool_configs_names_bg,
                &garage_ui::driftSchool_configs_texts, "driftSchool"};
    // The null members mark a list of plain entries, with no price overlay.
    return {&garage_ui::training_base_configs_panel, nullptr, nullptr, nullptr, "training_base"};
}

// Names a widget after its array element: field "maps_cost_panels" with index 2 gives
// "maps_cost_panels[2]".
std::string indexed(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

/// The caption of a config entry: free ride, a timed run with its direction, or a ticket.
std::string entryCaption(std::string_view map, std::string_view config) {
    // Tested before the map, so a free ride reads the same in the drift school as elsewhere.
    if (config == game::kFreeRide) return "FREE RIDE";
    // Drops the first four characters of the offer caption and keeps the rest. A caption shorter
    // than four characters would make substr throw std::out_of_range, so that prefix is part of
    // the contract with configOfferCaption.
    if (map == game::kDriftSchool) return game::configOfferCaption(map, config).substr(4);  // "TICKET 1", "TICKET 2"
    std::string text(config);
    for (char& ch : text)
        if (ch == '_') ch = ' ';
    // Underscores are already spaces by now, so a config named "run_left" would read "RUN LEFT".
    return engine::toUpperCulture(text);
}

// Builds one map's entries in table order and appends their widgets to that map's arrays. The
// arrays are expected to be empty on entry, so that element i belongs to config i.
void buildConfigList(engine::GameObject& page, garage_ui& ui, const game::mapRow& map) {
    engine::Ref<garage_ui> screen(&ui);
    const mapFields fields = fieldsOf(map.name);
    engine::GameObject* list = uiObject(page, std::string(fields.arrayPrefix) + "_configs_panel", {460, 250, 1440, 640});
    ui.*fields.panel = list;
    const std::string mapName(map.name);
    for (std::size_t i = 0; i < map.configs.size(); ++i) {
        const game::configRow& config = map.configs[i];
        // The handler takes a single string, so map, config and index are joined with commas: the
        // third config C of map M gives "M,C,2". The same text goes into the object name and the
        // binding name.
        const std::string argument = mapName + "," + std::string(config.name) + "," + std::to_string(i);
        // Three columns 480 apart and rows 92 apart, going down from the top. Entry 4 is column 1,
        // row 1, at x 480 and y 468. The seventh row lies at y 8, so the list's height of 640
        // holds 21 entries.
        const box cell{static_cast<float>(i % 3) * 480, 560.0f - static_cast<float>(i / 3) * 92, 460, 80};
        // The button itself is transparent and has no caption; what the player sees are the
        // children added below.
        engine::Button* entry = uiButton(*list, "config_bttn(" + argument + ")", cell, "", bindingName("garage_ui", "config_bttn", argument),
                                         onScreen(screen, [argument](garage_ui& g) { g.config_bttn(argument); }), {0, 0, 0, 0});
        engine::GameObject& entryObject = entry->gameObject();
        const std::string caption = entryCaption(map.name, config.name);
        // Entries without arrays get a light plate with centred black text. The `continue` must
        // stay ahead of the code below, which would otherwise apply null member pointers.
        if (!fields.namesBg) {
            uiImage(entryObject, "training_base_entry_bg", {0, 0, 460, 80}, {217, 217, 217, 255});
            uiLabel(entryObject, "training_base_entry_text", {0, 0, 460, 80}, caption, 28, engine::TextAlignment::MiddleCenter, game::kBlack);
            continue;
        }
        // From here each config adds one element to each of the three arrays, which keeps their
        // indices equal to the config's index.
        const std::string prefix = fields.arrayPrefix;
        (ui.*fields.namesBg).push_back(uiImage(entryObject, indexed(prefix + "_configs_names_bg", i), {0, 0, 460, 80}, kCardColour));
        // The name keeps to the part of the entry left of its price badge, owned or not, so the
        // badge never covers it.
        (ui.*fields.texts).push_back(uiLabel(entryObject, indexed(prefix + "_configs_texts", i), {kCaptionMargin, 0, 300 - 2 * kCaptionMargin, 80},
                                        caption, 28, engine::TextAlignment::MiddleLeft));
        // Starts where the name's part ends and fills the rest of the entry, 300 + 160 = 460. The
        // overlay is made whatever the config's price or ownership, so no index is skipped.
        engine::GameObject* overlay = &uiImage(entryObject, indexed(prefix + "_cost_panels", i), {300, 0, 160, 80}, kLockColour)->gameObject();
        // A child of the overlay, so the price is shown and hidden with it.
        uiLabel(*overlay, indexed(prefix + "_cost_text", i), {0, 0, 160, 80}, engine::moneyText(config.price), 22);
        (ui.*fields.costPanels).push_back(overlay);
    }
}

}  // namespace

// Builds the map cards, the configs page and the buy dialog as children of one page and stores
// them in the screen's fields. Every list is built up front; choosing a map later only needs to
// switch objects on and off.
void buildMapPage(engine::GameObject& canvas, garage_ui& ui) {
    engine::Ref<garage_ui> screen(&ui);
    engine::GameObject* page = uiObject(canvas, "location_selection_panel", {0, 0, 1920, 980});
    ui.location_selection_panel = page;

    ui.locations_panel_car_name = uiLabel(*page, "locations_panel_car_name", {20, 900, 420, 60}, "", 40, engine::TextAlignment::MiddleLeft);
    ui.locations_panel_car_stage = uiLabel(*page, "locations_panel_car_stage", {20, 845, 420, 50}, "", 30, engine::TextAlignment::MiddleLeft);
    // The mode text is a child of this backing, so its box is measured from the backing's corner
    // and not from the page's.
    engine::GameObject* backing = &uiImage(*page, "locations_panel_car_mode_label", {20, 790, 200, 50}, game::kDriftRed)->gameObject();
    ui.locations_panel_car_mode_label = backing;
    ui.locations_panel_car_mode = uiLabel(*backing, "locations_panel_car_mode", {0, 0, 200, 50}, "", 28);

    engine::GameObject* maps = uiObject(*page, "maps_panel", {0, 0, 1920, 780});
    ui.maps_panel = maps;
    ui.select_location_label = &uiLabel(*maps, "select_location_label", {20, 700, 1880, 70}, "SELECT LOCATION", 44)->gameObject();
    const auto catalogue = game::locationCatalogue();
    // Emptied first, so that element i stands for catalogue entry i whatever the array held
    // before.
    ui.maps_cost_panels.clear();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const std::string name(catalogue[i].name);
        // Cards are 350 wide at a pitch of 378, which leaves gaps of 28. The fifth starts at 20 +
        // 4 * 378 = 1532 and ends at 1882, inside the page's 1920; a sixth would not fit.
        engine::Button* card = uiButton(*maps, "select_map(" + name + ")", {20.0f + static_cast<float>(i) * 378, 240, 350, 420}, name,
                                        bindingName("garage_ui", "select_map", name),
                                        onScreen(screen, [name](garage_ui& g) { g.select_map(name); }), kCardColour);
        // Covers 120 of the card's 420 units of height, so most of the card stays visible while
        // the map is locked.
        engine::GameObject* overlay = &uiImage(card->gameObject(), indexed("maps_cost_panels", i), {0, 0, 350, 120}, kLockColour)->gameObject();
        uiLabel(*overlay, indexed("maps_cost_text", i), {0, 0, 350, 120}, "LOCKED  " + engine::moneyText(catalogue[i].price), 30);
        // Added for every map, even one without a price, to keep the array in step with the
        // catalogue.
        ui.maps_cost_panels.push_back(overlay);
    }

    engine::GameObject* configs = uiObject(*page, "configs_panel", {0, 0, 1920, 980});
    // The page opens on the map cards. The configs page is still filled below while it is
    // inactive.
    configs->setActive(false);
    ui.configs_panel = configs;
    // The caption is an object holding its text, so that showing it is one flag a script can read.
    engine::GameObject* caption = uiObject(*configs, "select_config_label", {460, 900, 1440, 60});
    uiLabel(*caption, "select_config_label_text", {0, 0, 1440, 60}, "SELECT CONFIG", 40);
    ui.select_config_label = caption;
    // All the lists share one rectangle and are left active, so whoever shows the configs page has
    // to leave only the chosen map's list on.
    for (const game::mapRow& map : catalogue) buildConfigList(*configs, ui, map);
    engine::GameObject* choice = &uiImage(*configs, "selected_map_and_config_label", {460, 130, 1000, 80}, kCardColour)->gameObject();
    ui.selected_map_and_config_label = choice;
    ui.selected_map_and_config_label_text = uiLabel(*choice, "selected_map_and_config_label_text", {0, 0, 1000, 80}, "", 34);
    // Gets no listener here, unlike BACK. The field holds the object, so code that attaches one
    // has to fetch its button.
    ui.start_bttn = &uiButton(*configs, "start_bttn", {1500, 120, 400, 100}, "START", "", nullptr, {0, 160, 60, 220})->gameObject();
    ui.back_bttn = &uiButton(*configs, "back_bttn", {20, 120, 300, 100}, "BACK", bindingName("garage_ui", "back_bttn_control"),
                             onScreen(screen, [](garage_ui& g) { g.back_bttn_control(); }))
                        ->gameObject();

    // The buy dialog comes last so that it is drawn over both panels.
    engine::GameObject* dialog = &uiImage(*page, "buy_maps_or_configs_pannel", {560, 300, 800, 420}, {10, 10, 10, 235})->gameObject();
    // Hidden until a purchase is offered; the name and cost texts start empty for the same reason.
    dialog->setActive(false);
    ui.buy_maps_or_configs_pannel = dialog;
    ui.buy_panel_item_name_text = uiLabel(*dialog, "buy_panel_item_name_text", {0, 300, 800, 80}, "", 42);
    ui.buy_panel_cost_text = uiLabel(*dialog, "buy_panel_cost_text", {0, 210, 800, 70}, "", 36);
    // YES depends on the item on offer, so it is stored without a listener, while NO makes the
    // same call for each item and is bound at once.
    ui.buy_panel_yes_button = uiButton(*dialog, "buy_panel_yes_button", {60, 40, 320, 110}, "YES", "", nullptr, {0, 160, 60, 220});
    ui.buy_panel_no_button = uiButton(*dialog, "buy_panel_no_button", {420, 40, 320, 110}, "NO", bindingName("garage_ui", "buy_bttn_type_no", "no"),
                                      onScreen(screen, [](garage_ui& g) { g.buy_bttn_type_no("no"); }), {160, 0, 0, 220});
}

}  // namespace content
