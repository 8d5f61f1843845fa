// The map page: map cards, one configs page per map, the buy dialog for maps, configs and
// drift-school tickets, and START. A config entry's overlay, name background and name label are
// found by its config index, the position of the config in the map's ownership table.
#include <array>
#include <memory>

#include "game/common/config_names.h"
#include "game/garage/garage_links.h"
#include "game/garage/garage_ui.h"
#include "game/garage/map_rules.h"
#include "game/garage/widget_access.h"
#include "game/state/core.h"

namespace game {

namespace {

// What the page uses of one map, in map order. TRAINING BASE has nothing to buy or highlight.
struct mapPage {
    std::string_view name;                                              // display name
    // Picks the overlay that a map purchase hides. navigation_bar fills the same list by walking
    // purchased_maps, so this number must equal the map's position in that table.
    int cardSlot;                                                       // slot in maps_cost_panels
    garage_ui::objectRef garage_ui::*configsPanel;                      // its configs list
    std::vector<garage_ui::objectRef> garage_ui::*costPanels;           // overlays by config index
    std::vector<garage_ui::imageRef> garage_ui::*namesBg;               // name backgrounds
    std::vector<garage_ui::labelRef> garage_ui::*texts;                 // name labels
    // Null for TRAINING BASE, and sellingPageOf uses that null to leave the map out. A row that
    // sets this pointer must also set the cost panels, name backgrounds, labels and prices,
    // because they are then dereferenced without a further check.
    OrderedMap<bool> coreTables::*ownedConfigs;                         // ownership of its configs
    OrderedMap<std::int32_t> coreTables::*configCosts;                  // prices of its configs
    // Searched for as a substring of the item's name, so each config for sale must contain it and
    // the map's own name must not.
    std::string_view itemWord;                                          // what marks an item as a config
    std::string_view mapOffer;                                          // buy dialog text of the map; empty: not sold
};

// Adding a map takes more than a row here: listenerOf, the four-entry listener arrays and the hide
// calls in configs_panel_on_off name the maps separately.
const std::array<mapPage, 5> kMapPages = {{
    {kFujiMount, 0, &garage_ui::fuji_mount_configs_panel, &garage_ui::fuji_mount_cost_panels,
     &garage_ui::fuji_mount_configs_names_bg, &garage_ui::fuji_mount_configs_texts, &coreTables::fuji_mount_purchased_configs,
     &coreTables::fuji_mount_configs_cost, "config", ""},
    {kTrainingBase, 1, &garage_ui::training_base_configs_panel, nullptr, nullptr, nullptr, nullptr, nullptr, "", ""},
    {kRavikCity, 2, &garage_ui::ravik_city_configs_panel, &garage_ui::ravik_city_cost_panels,
     &garage_ui::ravik_city_configs_names_bg, &garage_ui::ravik_city_configs_texts, &coreTables::ravik_city_purchased_configs,
     &coreTables::ravik_city_configs_cost, "config", "BUY RAVIK CITY"},
    {kVelocityHill, 3, &garage_ui::velocity_hill_configs_panel, &garage_ui::velocity_hill_cost_panels,
     &garage_ui::velocity_hill_configs_names_bg, &garage_ui::velocity_hill_configs_texts,
     &coreTables::velocity_hill_purchased_configs, &coreTables::velocity_hill_configs_cost, "config", "BUY VELOCITY HILL"},
    {kDriftSchool, 4, &garage_ui::driftSchool_configs_panel, &garage_ui::driftSchool_cost_panels,
     &garage_ui::driftSchool_configs_names_bg, &garage_ui::driftSchool_configs_texts, &coreTables::driftSchool_purchased_configs,
     &coreTables::driftSchool_configs_cost, "credits", "BUY DRIFT SCHOOL"},
}};

// Gives null for an unknown name. Otherwise the pointer leads into the constant table, so it stays
// valid and can be compared by address.
const mapPage* pageOf(std::string_view map) {
    for (const auto& p : kMapPages)
        if (p.name == map) return &p;
    return nullptr;
}

// A map with configs to buy and highlight (all but TRAINING BASE).
const mapPage* sellingPageOf(std::string_view map) {
    const mapPage* p = pageOf(map);
    return p && p->ownedConfigs ? p : nullptr;
}

// Listeners add up on a button, so the old ones go first. Without that, START would also run the
// forward of the entry chosen before, and YES would also try to buy an item offered earlier.
void attachOnly(engine::Button& button, std::function<void()> listener) {
    button.onClick.removeAllListeners();
    button.onClick.addListener(std::move(listener));
}

// Shows `map`'s own configs list and hides the other four.
void showOnlyConfigsOf(garage_ui& ui, const mapPage& page) {
    // Compares addresses, not names, so `page` must be a reference into kMapPages. A copy would
    // match no row and hide all five lists.
    for (const auto& p : kMapPages) (ui.*p.configsPanel)->setActive(&p == &page);
}

}  // namespace

// START and YES forwards of a config entry, one per map and kind.
void config_listeners::start_fuji_mount() const { owner->transfer_to_selected_location(std::string(kFujiMount)); }
void config_listeners::start_ravik_city() const { owner->transfer_to_selected_location(std::string(kRavikCity)); }
void config_listeners::start_velocity_hill() const { owner->transfer_to_selected_location(std::string(kVelocityHill)); }
void config_listeners::start_drift_school() const { owner->transfer_to_selected_location(std::string(kDriftSchool)); }
// Free ride and owned configs start the same way, since only the map name is passed on. The chosen
// config travels separately in the game state's selected_config, which config_bttn sets when it
// attaches these.
void config_listeners::start_fuji_mount_free_ride() const { start_fuji_mount(); }
void config_listeners::start_ravik_city_free_ride() const { start_ravik_city(); }
void config_listeners::start_velocity_hill_free_ride() const { start_velocity_hill(); }
void config_listeners::start_drift_school_free_ride() const { start_drift_school(); }
void config_listeners::start_training_base() const { owner->transfer_to_selected_location(std::string(kTrainingBase)); }
void config_listeners::go_to_fuji_mount() const { start_fuji_mount(); }
void config_listeners::go_to_ravik_city() const { start_ravik_city(); }
void config_listeners::go_to_velocity_hill() const { start_velocity_hill(); }
void config_listeners::go_to_drift_school() const { start_drift_school(); }
// The config forwards pass the name and index held in the record, so the record must be filled
// from the clicked entry.
void config_listeners::buy_fuji_mount_config() const { owner->buy_bttn_type_yes(std::string(kFujiMount), config_name, config_index); }
void config_listeners::buy_ravik_city_config() const { owner->buy_bttn_type_yes(std::string(kRavikCity), config_name, config_index); }
void config_listeners::buy_velocity_hill_config() const { owner->buy_bttn_type_yes(std::string(kVelocityHill), config_name, config_index); }
void config_listeners::buy_drift_school_ticket() const { owner->buy_bttn_type_yes(std::string(kDriftSchool), config_name, config_index); }
// The map forwards pass the map's name as the item too, which is how buy_bttn_type_yes recognises
// a map purchase. The index 0 is not read on that path, and the record's own name and index are
// ignored.
void config_listeners::buy_ravik_city_map() const { owner->buy_bttn_type_yes(std::string(kRavikCity), std::string(kRavikCity), 0); }
void config_listeners::buy_velocity_hill_map() const { owner->buy_bttn_type_yes(std::string(kVelocityHill), std::string(kVelocityHill), 0); }
void config_listeners::buy_drift_school_map() const { owner->buy_bttn_type_yes(std::string(kDriftSchool), std::string(kDriftSchool), 0); }

namespace {

using listenerMethod = void (config_listeners::*)() const;

// The listener of one kind for a map, by the map's position among FUJI MOUNT, RAVIK CITY,
// VELOCITY HILL, DRIFT SCHOOL (TRAINING BASE has only START of kind C).
listenerMethod listenerOf(std::string_view map, const std::array<listenerMethod, 4>& byMap) {
    if (map == kFujiMount) return byMap[0];
    if (map == kRavikCity) return byMap[1];
    if (map == kVelocityHill) return byMap[2];
    // Any other name ends up here as well, so callers check the map with sellingPageOf first.
    // TRAINING BASE would otherwise get the drift school's listener.
    return byMap[3];
}

// The entries of this array and the three after it must keep the order that listenerOf indexes by.
// A swap would compile and send the player to the wrong map or charge for the wrong config.
constexpr std::array<listenerMethod, 4> kStartOwned = {&config_listeners::start_fuji_mount, &config_listeners::start_ravik_city,
                                                       &config_listeners::start_velocity_hill, &config_listeners::start_drift_school};
constexpr std::array<listenerMethod, 4> kStartFreeRide = {
    &config_listeners::start_fuji_mount_free_ride, &config_listeners::start_ravik_city_free_ride,
    &config_listeners::start_velocity_hill_free_ride, &config_listeners::start_drift_school_free_ride};
constexpr std::array<listenerMethod, 4> kGoAfterPurchase = {&config_listeners::go_to_fuji_mount, &config_listeners::go_to_ravik_city,
                                                            &config_listeners::go_to_velocity_hill, &config_listeners::go_to_drift_school};
constexpr std::array<listenerMethod, 4> kBuyConfig = {&config_listeners::buy_fuji_mount_config, &config_listeners::buy_ravik_city_config,
                                                      &config_listeners::buy_velocity_hill_config, &config_listeners::buy_drift_school_ticket};

// The closure shares ownership of the record, which therefore lives as long as the button holds
// the listener, well after the function that made it has returned. The record's `owner` is the
// screen itself, which the closure does not keep alive.
std::function<void()> forward(std::shared_ptr<config_listeners> record, listenerMethod m) {
    return [record = std::move(record), m] { ((*record).*m)(); };
}

}  // namespace

void garage_ui::openMap(const std::string& map) {
    // The map cards are the page to go back to from here. Picking an unowned config later replaces
    // this with that map's configs list.
    return_panel = maps_panel;
    configs_panel_on_off(map);
    core& state = *core::Instance();
    state.selected_map = map;
    state.selected_config = std::string(kFreeRide);
}

// Called only for a map that has a row and is not owned. It prepares what the two answers need:
// return_panel for either answer, offered_cost_panel for YES to hide. The selected map and START
// stay as they were.
void garage_ui::offerMap(const std::string& map, int cardSlot) {
    maps_panel->setActive(false);
    return_panel = maps_panel;
    offered_cost_panel = elementOf(maps_cost_panels, static_cast<std::size_t>(cardSlot), "maps_cost_panels");
    buy_maps_or_configs_pannel->setActive(true);
    buy_panel_item_name_text->text = std::string(pageOf(map)->mapOffer);
    buy_panel_cost_text->text = format_money(core::Instance()->map_name_cost.at(map));
    // Name and index are left blank because the map forwards supply their own.
    auto record = std::make_shared<config_listeners>(config_listeners{this, "", 0});
    listenerMethod m = map == kRavikCity ? &config_listeners::buy_ravik_city_map
                       : map == kVelocityHill ? &config_listeners::buy_velocity_hill_map
                                              : &config_listeners::buy_drift_school_map;
    attachOnly(*buy_panel_yes_button, forward(record, m));
}

void garage_ui::select_map(const std::string& map) {
    core& state = *core::Instance();
    if (map == kFujiMount) {
        // An unowned FUJI MOUNT does nothing when clicked, because the map has no buy dialog text
        // and is never offered.
        if (state.purchased_maps.at(map)) openMap(map);
    } else if (map == kTrainingBase) {
        // Opens without looking at ownership.
        openMap(map);
    } else if (const mapPage* p = pageOf(map)) {
        if (state.purchased_maps.at(map)) {
            openMap(map);
        } else {
            // The offer covers the three maps with a mapOffer text; FUJI MOUNT and TRAINING BASE
            // have been dealt with above, and unknown names have no row.
            offerMap(map, p->cardSlot);
        }
    }
}

// Brings a map's configs page up to date each time it opens, then picks free ride so that START
// has a listener for this map before the player touches an entry. The FUJI MOUNT list is not
// hidden with the others here; showOnlyConfigsOf settles all five at the end.
void garage_ui::configs_panel_on_off(const std::string& map) {
    maps_panel->setActive(false);
    training_base_configs_panel->setActive(false);
    ravik_city_configs_panel->setActive(false);
    velocity_hill_configs_panel->setActive(false);
    driftSchool_configs_panel->setActive(false);
    configs_panel->setActive(true);
    const mapPage* page = pageOf(map);
    if (!page) return;
    core& state = *core::Instance();
    if (page->ownedConfigs) {
        const auto& owned = state.*page->ownedConfigs;
        const auto& overlays = this->*page->costPanels;
        // Overlay i belongs to the i-th entry of the ownership table and covers it while it is not
        // owned. With ownership true, false, true, only overlay 1 is shown. The overlay list needs
        // at least as many elements as the table.
        for (std::size_t i = 0; i < owned.size(); ++i)
            elementOf(overlays, i, "cost overlays")->setActive(!owned.valueAt(i));
    }
    selected_map_and_config_change_text(map, std::string(kFreeRide));
    // Goes through the same handler as a click, with an entry made of map, config name and config
    // index separated by commas.
    config_bttn(map + ",freeRide,0");
    showOnlyConfigsOf(*this, *page);
}

// Handles a click on a config entry. Free ride and owned configs become the selection and give
// START a new listener, an unowned config opens the buy dialog instead, and TRAINING BASE takes
// its entry as it comes. A map without a row changes nothing.
void garage_ui::config_bttn(const std::string& entry) {
    const configEntryArgument arg = parseConfigEntry(entry);
    auto record = std::make_shared<config_listeners>(config_listeners{this, arg.config_name, arg.config_index});
    core& state = *core::Instance();
    engine::Button& start = partOf<engine::Button>(start_bttn);
    if (const mapPage* page = sellingPageOf(arg.map)) {
        // Free ride is tested before the ownership lookup, so it can be chosen on any of the
        // selling maps without being bought.
        if (arg.config_name == kFreeRide) {
            state.selected_map = arg.map;
            state.selected_config = std::string(kFreeRide);
            selected_config_bttn(arg.map, arg.config_index);
            selected_map_and_config_change_text(arg.map, std::string(kFreeRide));
            attachOnly(start, forward(record, listenerOf(arg.map, kStartFreeRide)));
        } else if ((state.*page->ownedConfigs).at(arg.config_name)) {
            state.selected_map = arg.map;
            state.selected_config = arg.config_name;
            attachOnly(start, forward(record, listenerOf(arg.map, kStartOwned)));
            selected_config_bttn(arg.map, arg.config_index);
            selected_map_and_config_change_text(arg.map, arg.config_name);
        } else {
            // From here on neither the selection nor START is touched, so answering NO leaves the
            // earlier choice in force.
            const std::int32_t price = (state.*page->configCosts).at(arg.config_name);
            const auto& overlay = elementOf(this->*page->costPanels, static_cast<std::size_t>(arg.config_index), "cost overlays");
            (this->*page->configsPanel)->setActive(false);
            select_config_label->setActive(false);
            // NO reopens this list, and YES hides the overlay remembered on the next line. Both
            // fields are shared with the map offers, so each offer has to set the two of them
            // anew.
            return_panel = this->*page->configsPanel;
            offered_cost_panel = overlay;
            buy_maps_or_configs_pannel->setActive(true);
            buy_panel_item_name_text->text = configOfferCaption(arg.map, arg.config_name);
            buy_panel_cost_text->text = format_money(price);
            attachOnly(*buy_panel_yes_button, forward(record, listenerOf(arg.map, kBuyConfig)));
        }
    } else if (arg.map == kTrainingBase) {
        state.selected_map = arg.map;
        state.selected_config = arg.config_name;
        selected_map_and_config_change_text(arg.map, arg.config_name);
        // There is no ownership or price table for this map, so START is attached for whichever
        // config name the entry holds.
        attachOnly(start, forward(record, &config_listeners::start_training_base));
    }
}

void garage_ui::selected_config_bttn(const std::string& map, std::int32_t index) {
    const mapPage* page = sellingPageOf(map);
    if (!page) return;
    const auto& backgrounds = this->*page->namesBg;
    const auto& names = this->*page->texts;
    // Everything goes back to the unselected look first, since the previous choice is not
    // remembered. The chosen entry is then inverted: the light text colour becomes its background
    // and its text turns black.
    for (const auto& bg : backgrounds) bg->color = toColor(unselected_bg_color);
    for (const auto& name : names) name->color = toColor(light_text_color);
    const auto i = static_cast<std::size_t>(index);
    elementOf(backgrounds, i, "config name backgrounds")->color = toColor(light_text_color);
    elementOf(names, i, "config name labels")->color = toColor(kBlack);
}

void garage_ui::selected_map_and_config_change_text(const std::string& map, const std::string& config) {
    selected_map_and_config_label_text->text = mapAndConfigCaption(map, config);
}

// Completes a purchase from the buy dialog, for a config or a whole map, told apart by the item's
// name. All checks come before the first change, so a refused purchase costs nothing and leaves
// the dialog open.
void garage_ui::buy_bttn_type_yes(const std::string& map, const std::string& item, std::int32_t index) {
    core& state = *core::Instance();
    const mapPage* page = sellingPageOf(map);
    if (!page) return;
    // An empty word would match every item, but the only row that has one, TRAINING BASE, was
    // turned away above.
    if (item.find(page->itemWord) != std::string::npos) {
        auto& owned = state.*page->ownedConfigs;
        const std::int32_t price = (state.*page->configCosts).at(item);
        // A wallet equal to the price is enough: 500 against a price of 500 passes and leaves 0.
        // The ownership test keeps a second press of YES from charging twice.
        if (state.wallet < price || owned.at(item)) return;
        state.wallet -= price;
        owned.set(item, true);
        state.selected_map = map;
        state.selected_config = item;
        update_wallet();
        selected_map_and_config_change_text(map, item);
        buy_maps_or_configs_pannel->setActive(false);
        // Set when the dialog was opened, so this must follow an offer. Hiding it here saves
        // rebuilding the page to show the entry as owned.
        offered_cost_panel->setActive(false);
        showOnlyConfigsOf(*this, *page);
        select_config_label->setActive(true);
        selected_config_bttn(map, index);
        auto record = std::make_shared<config_listeners>(config_listeners{this, item, index});
        // The bought config is already the selection, so START must now lead to its map instead of
        // the destination chosen before.
        attachOnly(partOf<engine::Button>(start_bttn), forward(record, listenerOf(map, kGoAfterPurchase)));
        return;
    }
    // Stops items that are neither a config nor the map's own name, and also FUJI MOUNT, which has
    // no offer text.
    if (page->mapOffer.empty() || item != map) return;
    const std::int32_t price = state.map_name_cost.at(map);
    if (state.wallet < price || state.purchased_maps.at(map)) return;
    buy_maps_or_configs_pannel->setActive(false);
    offered_cost_panel->setActive(false);
    state.wallet -= price;
    state.purchased_maps.set(map, true);
    update_wallet();
    // A bought map is not opened or selected. The player returns to the map cards, where the next
    // click finds it owned and opens it.
    return_panel->setActive(true);
}

void garage_ui::buy_bttn_type_no(const std::string& answer) {
    if (answer != "no") return;
    buy_maps_or_configs_pannel->setActive(false);
    return_panel->setActive(true);
    // A config offer hid the select label and a map offer did not, so the label comes back only
    // when the page returned to is one of the configs lists. Every row has a configs list,
    // TRAINING BASE included, so the member pointer can be followed without a check.
    for (const auto& p : kMapPages)
        if (return_panel == this->*p.configsPanel) {
            select_config_label->setActive(true);
            break;
        }
}

void garage_ui::transfer_to_selected_location(const std::string& map) { loadSceneThroughLoader(map); }

}  // namespace game
