// Every text of every garage page reads at every supported screen size: measured with the font the
// window draws with, each label's text stays inside its own rectangle and on the screen, and no
// widget drawn after it hides it. The walk visits each page in the states that change its texts.
#include <gtest/gtest.h>

#include <functional>

#include "support/game/garage_fixture.h"
#include "game/common/config_names.h"
#include "game/state/catalogue.h"
#include "game/state/locations.h"
#include "support/text_fit.h"

namespace {

using testing_support::GarageTest;

class GarageTextFitTest : public GarageTest {
protected:
    GarageTextFitTest() { stubCars = false; }  // the workshop's value labels come from the real cars

    /// The faults of what is shown now at every checked size, each line with the state's name.
    std::vector<std::string> faultsNow(const std::string& state) {
        std::vector<std::string> out;
        for (auto [w, h] : testing_support::kCheckedScreens) {
            testing_support::setScreen(w, h);
            for (std::string& f : testing_support::textFaults()) out.push_back(state + ": " + f);
        }
        return out;
    }
    /// Taps the widgets in order, then checks.
    void visit(const std::string& state, std::initializer_list<const char*> taps) {
        for (const char* t : taps) tap(t);
        for (std::string& f : faultsNow(state)) faults.push_back(std::move(f));
    }
    std::vector<std::string> faults;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST_F(GarageTextFitTest, EveryPageReadsAtEverySize) {
    state().wallet = 99999999;  // the widest wallet a player may reach
    openGarage();

    // Dealership: every car with its name and price, a mode with its stages, a refusal.
    for (const auto& car : game::carCatalogue()) {
        const std::string card = "select_car(" + std::string(car.key) + ")";
        visit("dealership " + std::string(car.key), {card.c_str()});
    }
    visit("dealership drift", {"drift_button"});
    visit("dealership stage 3 refused", {"stage_3_button", "buy_button"});
    visit("dealership racing", {"racing_button"});

    // Garage page and its workshop tabs.
    state().purchased_cars.set("hachiroku", true);
    visit("garage suspension", {"navigation_bar(garage_panel)"});
    visit("garage brakes", {"brakesSettingsPanel_setActive()"});
    visit("garage steering", {"steeringSettingsPanel_setActive()"});
    visit("garage wheels", {"changeWheelsPanel_setActive()"});
    visit("garage paint", {"carPaintPanel_setActive()"});

    // Maps: the cards, every map's configs (owned and not), a config on offer, a map on offer.
    visit("maps", {"navigation_bar(map_selection_panel)"});
    for (const game::mapRow& map : game::locationCatalogue()) {
        const std::string name(map.name);
        state().purchased_maps.set(name, true);
        const std::string card = "select_map(" + name + ")";
        visit("configs " + name, {card.c_str()});
        for (std::size_t i = 1; i < map.configs.size(); ++i) {
            const std::string entry = "config_bttn(" + name + "," + std::string(map.configs[i].name) + "," + std::to_string(i) + ")";
            visit("entry " + entry, {entry.c_str()});
            if (shown("buy_maps_or_configs_pannel")) tap("buy_panel_no_button");
        }
        tap("back_bttn");
    }
    state().purchased_maps.set(std::string(game::kVelocityHill), false);
    visit("map offer", {"select_map(VELOCITY HILL)"});
    tap("buy_panel_no_button");

    // Settings and its tabs, then the shop.
    visit("settings", {"navigation_bar(settings_panel)"});
    visit("how to play", {"changeSettingsInfoPanel(howToPlay)"});
    visit("about", {"changeSettingsInfoPanel(aboutTheProject)"});
    visit("shop", {"navigation_bar(ShopPanel)"});

    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << joined(faults);
}

}  // namespace
