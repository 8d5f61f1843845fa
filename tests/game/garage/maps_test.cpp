// The map page: map cards and their overlays, configs, the buy dialog and START.
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

// Puts each test on the map page with the garage open. From there the tests follow one path: a
// card opens its config panel when the map is owned, or may raise the shared buy dialog when it is
// not, and a config button then selects or offers in the same way. Ownership, wallet and selection
// live in the game state, which tests may write directly before tapping. The base SetUp must run
// before the garage is opened.
class MapPageTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        openGarage();
        tap("navigation_bar(map_selection_panel)");
    }
};

TEST_F(MapPageTest, OverlaysFollowMapOwnership) {
    EXPECT_FALSE(shown("maps_cost_panels[0]"));
    EXPECT_FALSE(shown("maps_cost_panels[1]"));
    EXPECT_TRUE(shown("maps_cost_panels[2]"));
    // Ownership is written straight into the state, so the tab is tapped again before the overlays
    // are read.
    for (const char* m : {"VELOCITY HILL", "DRIFT SCHOOL"}) state().purchased_maps.set(m, true);
    tap("navigation_bar(map_selection_panel)");
    EXPECT_TRUE(shown("maps_cost_panels[2]"));
    EXPECT_FALSE(shown("maps_cost_panels[3]"));
    EXPECT_FALSE(shown("maps_cost_panels[4]"));
    ui().navigation_bar("mapSelectionPanel");  // the stored name is no argument
    EXPECT_EQ(ui().selectedPanel, "mapSelectionPanel");
}

TEST_F(MapPageTest, BuyingRavikCityWithExactlyItsPrice) {
    // The exact price is the boundary case: 5000 - 5000 leaves 0, and the purchase must still go
    // through.
    state().wallet = 5000;
    tap("select_map(RAVIK CITY)");
    EXPECT_TRUE(shown("buy_maps_or_configs_pannel"));
    EXPECT_FALSE(shown("maps_panel"));
    EXPECT_EQ(text("buy_panel_item_name_text"), "BUY RAVIK CITY");
    EXPECT_EQ(text("buy_panel_cost_text"), "Cr. 5,000");
    tap("buy_panel_yes_button");
    EXPECT_EQ(state().wallet, 0);
    EXPECT_TRUE(state().purchased_maps.at("RAVIK CITY"));
    EXPECT_EQ(state().purchased_maps.indexOf("RAVIK CITY"), 2);  // bought in place
    EXPECT_FALSE(shown("buy_maps_or_configs_pannel"));
    EXPECT_TRUE(shown("maps_panel"));
    EXPECT_FALSE(shown("maps_cost_panels[2]"));
    EXPECT_EQ(text("wallet_text"), "Cr. 0");
    // Buying returns to the cards without opening the configs; that takes a second tap on the same
    // card.
    EXPECT_FALSE(shown("configs_panel"));  // the card now opens it
    tap("select_map(RAVIK CITY)");
    EXPECT_TRUE(shown("ravik_city_configs_panel"));
}

TEST_F(MapPageTest, ShortWalletThenNoReturnsToTheMapCards) {
    // One credit below the price of 5000, so Yes must take nothing and leave the dialog open.
    state().wallet = 4999;
    tap("select_map(RAVIK CITY)");
    tap("buy_panel_yes_button");
    EXPECT_TRUE(shown("buy_maps_or_configs_pannel"));
    EXPECT_EQ(state().wallet, 4999);
    // The No handler checks its argument: "yes" leaves the dialog open, and only the real No
    // button closes it.
    ui().buy_bttn_type_no("yes");
    EXPECT_TRUE(shown("buy_maps_or_configs_pannel"));
    tap("buy_panel_no_button");
    EXPECT_FALSE(shown("buy_maps_or_configs_pannel"));
    EXPECT_TRUE(shown("maps_panel"));
}

TEST_F(MapPageTest, OpeningFujiMountSelectsFreeRide) {
    tap("select_map(FUJI MOUNT)");
    EXPECT_TRUE(shown("fuji_mount_configs_panel"));
    EXPECT_FALSE(shown("ravik_city_configs_panel"));
    // The label shows a display form, FREERIDE, while the state keeps the key freeRide.
    EXPECT_EQ(text("selected_map_and_config_label_text"), "FUJI MOUNT | FREERIDE");
    EXPECT_EQ(state().selected_map, "FUJI MOUNT");
    EXPECT_EQ(state().selected_config, "freeRide");
    EXPECT_EQ(object("fuji_mount_configs_names_bg[0]").getComponent<engine::Image>()->color, game::toColor({217, 217, 217, 255}));
    EXPECT_FALSE(shown("fuji_mount_cost_panels[1]"));  // config_1 is owned
    EXPECT_TRUE(shown("fuji_mount_cost_panels[2]"));
    tap("start_bttn");
    runFor(4.5f);  // through the animated loader
    EXPECT_EQ(eng().activeScene()->name(), "FUJI MOUNT");
    EXPECT_EQ(state().selected_config, "freeRide");
}

TEST_F(MapPageTest, ConfigOfferNoAndBuyingAConfig) {
    tap("select_map(FUJI MOUNT)");
    // The argument is map, config key and index. The index 6 also picks this config's entry in the
    // cost panel and text arrays checked below.
    tap("config_bttn(FUJI MOUNT,config_3_rev,6)");
    EXPECT_FALSE(shown("fuji_mount_configs_panel"));
    EXPECT_FALSE(shown("select_config_label"));
    EXPECT_EQ(text("buy_panel_item_name_text"), "BUY CONFIG 3 REV");
    EXPECT_EQ(text("buy_panel_cost_text"), "Cr. 8,600");
    EXPECT_EQ(state().selected_config, "freeRide");  // an offer leaves the choice
    tap("buy_panel_no_button");
    EXPECT_TRUE(shown("fuji_mount_configs_panel"));
    EXPECT_TRUE(shown("select_config_label"));
    tap("config_bttn(FUJI MOUNT,config_3_rev,6)");
    tap("buy_panel_yes_button");
    // The fixture's wallet starts at 25000, so 16400 remains, which the label shows as Cr. 16,400.
    EXPECT_EQ(state().wallet, 25000 - 8600);
    EXPECT_TRUE(state().fuji_mount_purchased_configs.at("config_3_rev"));
    // Buying a config also selects it, with no further tap on its button.
    EXPECT_EQ(state().selected_config, "config_3_rev");
    EXPECT_EQ(text("selected_map_and_config_label_text"), "FUJI MOUNT | CONFIG 3 REV");
    EXPECT_EQ(text("wallet_text"), "Cr. 16,400");
    EXPECT_FALSE(shown("fuji_mount_cost_panels[6]"));
    // The selected config's text turns black, and entry 0, free ride, goes back to light grey.
    EXPECT_EQ(object("fuji_mount_configs_texts[6]").getComponent<engine::Label>()->color, game::toColor(game::kBlack));
    EXPECT_EQ(object("fuji_mount_configs_texts[0]").getComponent<engine::Label>()->color, game::toColor({217, 217, 217, 255}));
    tap("start_bttn");
    runFor(4.5f);  // through the animated loader
    EXPECT_EQ(eng().activeScene()->name(), "FUJI MOUNT");
}

TEST_F(MapPageTest, TicketsAndTrainingBase) {
    state().purchased_maps.set("DRIFT SCHOOL", true);
    tap("select_map(DRIFT SCHOOL)");
    tap("config_bttn(DRIFT SCHOOL,creditsForDrift_20,1)");
    // The ticket number in the caption matches the index argument, 1, and not the 20 in the key.
    EXPECT_EQ(text("buy_panel_item_name_text"), "BUY TICKET 1");
    EXPECT_EQ(text("buy_panel_cost_text"), "Cr. 5,000");
    tap("buy_panel_yes_button");
    EXPECT_TRUE(state().driftSchool_purchased_configs.at("creditsForDrift_20"));
    EXPECT_EQ(state().selected_config, "creditsForDrift_20");
    tap("config_bttn(DRIFT SCHOOL,creditsForDrift_7,2)");
    EXPECT_EQ(text("buy_panel_item_name_text"), "BUY TICKET 2");
    tap("buy_panel_no_button");
    tap("back_bttn");
    EXPECT_TRUE(shown("maps_panel"));
    // Opening another map resets the selection to freeRide, although a ticket was selected just
    // before.
    tap("select_map(TRAINING BASE)");
    EXPECT_EQ(state().selected_map, "TRAINING BASE");
    EXPECT_EQ(state().selected_config, "freeRide");
    EXPECT_TRUE(shown("training_base_configs_panel"));
    tap("start_bttn");
    runFor(4.5f);  // through the animated loader
    EXPECT_EQ(eng().activeScene()->name(), "TRAINING BASE");
}

TEST_F(MapPageTest, OwnedConfigOnVelocityHillAndBadArguments) {
    state().purchased_maps.set("VELOCITY HILL", true);
    // With both map and config owned beforehand, the config button selects at once and no dialog
    // opens.
    state().velocity_hill_purchased_configs.set("config_2_rev", true);
    tap("select_map(VELOCITY HILL)");
    tap("config_bttn(VELOCITY HILL,config_2_rev,4)");
    EXPECT_EQ(state().selected_config, "config_2_rev");
    EXPECT_EQ(text("selected_map_and_config_label_text"), "VELOCITY HILL | CONFIG 2 REV");
    // The three cases are a missing index, an index that is not a number, and an unknown config
    // key with a valid index.
    for (const char* bad : {"VELOCITY HILL,config_2_rev", "VELOCITY HILL,config_2_rev,x", "VELOCITY HILL,config_99,4"}) {
        EXPECT_ANY_THROW(ui().config_bttn(bad)) << bad;  // a content error fails the handler; nothing changes
    }
    EXPECT_EQ(state().selected_config, "config_2_rev");
    EXPECT_FALSE(shown("buy_maps_or_configs_pannel"));
}

TEST_F(MapPageTest, UnownedFujiMountCardDoesNothing) {
    // Fuji Mount is owned at the start, so the test has to take it away. Unlike Ravik City, its
    // card then makes no offer.
    state().purchased_maps.set("FUJI MOUNT", false);
    tap("select_map(FUJI MOUNT)");
    EXPECT_TRUE(shown("maps_panel"));
    EXPECT_FALSE(shown("buy_maps_or_configs_pannel"));
    EXPECT_FALSE(shown("configs_panel"));
}

}  // namespace
