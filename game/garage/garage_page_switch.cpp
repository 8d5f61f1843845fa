// What ties the garage's pages together: the wake and start of the screen and the navigation bar,
// which brings each page up to date from the game state whenever it opens.
#include "engine/core/engine.h"
#include "game/car_setup/tuning_core.h"
#include "game/garage/garage_links.h"
#include "game/garage/garage_ui.h"
#include "game/garage/settings_panel_core.h"
#include "game/state/core.h"

namespace game {

void garage_ui::awake() {
    handGarageToServices(*this);
    core::is_garage = true;
    auto& eng = engine::Engine::current();
    // Applies only while the engine clock still reads zero; on later wakes the time scale is left
    // as it is.
    if (eng.time == 0.0f) eng.timeScale = 1.0f;
    navigation_bar("dealership_panel");
    update_wallet();
}

void garage_ui::start() {
    // The interstitial waits one second after the start and is not scheduled at all when none is
    // pending.
    if (garageEnterAdvertPending()) invoke("show_garage_ad", 1.0f, [this] { show_garage_ad(); });
}

void garage_ui::show_garage_ad() { showGarageEnterAdvert(); }

namespace {

// Takes pointers to the references, so the lists can be written inline without copying the object
// references.
void hide(std::initializer_list<const garage_ui::objectRef*> objects) {
    for (const auto* o : objects) (*o)->setActive(false);
}

void show(std::initializer_list<const garage_ui::objectRef*> objects) {
    for (const auto* o : objects) (*o)->setActive(true);
}

}  // namespace

// Opens one page by name. Each branch hides the other pages itself, so a new page must be added to
// the hide lists of the rest. An unknown name changes nothing.
void garage_ui::navigation_bar(const std::string& page) {
    auto& eng = engine::Engine::current();
    core& state = *core::Instance();
    if (page == "map_selection_panel") {
        selectedPanel = "mapSelectionPanel";
        // A car may not be present, so the lookup is checked. Any tagged car goes before the
        // current one is put up, which also drops a variant that was only being previewed.
        if (engine::GameObject* car = eng.findWithTag("car")) eng.destroy(car);
        change_car(state.current_car, true);
        hide({&garage_panel, &dealership_panel, &settings_panel, &configs_panel, &buy_maps_or_configs_pannel, &car_specifications});
        show({&location_selection_panel, &maps_panel});
        std::size_t i = 0;
        // Cards are matched to maps by position in purchased_maps, and the overlay shows while the
        // map is not owned. More maps than slots throws; spare slots are left untouched.
        for (const auto& [map, owned] : state.purchased_maps) {
            if (i >= maps_cost_panels.size()) throw std::out_of_range("maps_cost_panels has no slot " + std::to_string(i));
            maps_cost_panels[i]->setActive(!owned);
            ++i;
        }
    } else if (page == "garage_panel") {
        selectedPanel = "garagePanel";
        hide({&settings_panel, &location_selection_panel, &dealership_panel, &buy_maps_or_configs_pannel});
        show({&garage_panel, &car_specifications});
        tuningCore* workshop = tuningCore::Instance();
        if (!workshop) throw std::runtime_error("the garage page has no tuning workshop");
        workshop->getDefParam();
        workshop->suspensionsSettingsPanel_setActive();
        // Runs after garage_panel is shown, and sets which variant and stage buttons remain
        // visible.
        select_car_garage();
    } else if (page == "dealership_panel") {
        selectedPanel = "dealershipPanel";
        hide({&garage_panel, &settings_panel, &location_selection_panel, &buy_maps_or_configs_pannel});
        // These buttons are shared with the garage page, which hides the variants the player does
        // not own, so they all have to be switched on again here.
        show({&dealership_panel, &car_specifications, &buy_button, &stock_button, &drift_button, &racing_button,
              &stage_1_button, &stage_2_button, &stage_3_button});
        // The dealership opens on this car whatever the current car is.
        select_car("hachiroku");
    } else if (page == "settings_panel") {
        selectedPanel = "settingsPanel";
        hide({&garage_panel, &location_selection_panel, &dealership_panel, &buy_maps_or_configs_pannel, &car_specifications});
        show({&settings_panel});
        changeSettingsInfoPanel("changeBaseSettings");
        // The stored settings go through the same handlers as clicks, so the highlights always
        // match the state. A stored value that a handler does not recognise leaves its highlight
        // as it was.
        changeSteerControlBttn(core::isUiButtons ? "buttons" : "gyro");
        changeGearboxBttn(core::isAutomaticGear ? "automatic" : "manual");
        changeGraphicsQualityBttn(core::graphicsQualityLevel);
        setTreesValue(core::treesValue);
        setFpsRate(core::frameRate);
        settingsPanelCore->setScreenResSliderIndex(state.screenPercentRes);
        setGeneralVolume(state.generalVolume);
        setGyroSensetive(state.gyroSensetive);
    } else if (page == "ShopPanel") {
        selectedPanel = "ShopPanel";
        hide({&garage_panel, &location_selection_panel, &dealership_panel, &buy_maps_or_configs_pannel, &car_specifications,
              &settings_panel});
    }
}

}  // namespace game
