// The dealership: entering the garage, car cards, the variant buttons and buying by the ladder.
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

// Taps on the garage's buttons drive these tests, and the results are read back from labels,
// widget colours and the game state. A card picks a base car, a mode button moves to a variant of
// it, a stage button changes the stage within that mode, and the buy button acts on the car then
// visible. The order matters, because the stage buttons are disabled while a stock car is shown.
// Unless a test changes them, the wallet holds 25000 credits and the current car is hachiroku.
TEST_F(GarageTest, EnteringOpensTheDealershipOnTheFirstCar) {
    // The current car is set to something other than the first card, to show that the preview does
    // not follow it. hachiroku is therefore owned but not current, and its button reads SELECT
    // rather than SELECTED.
    state().current_car = "kanjo";
    state().purchased_cars.set("kanjo", true);
    openGarage();
    EXPECT_EQ(ui().selectedPanel, "dealershipPanel");
    EXPECT_EQ(previewedCar(), "hachiroku");
    EXPECT_EQ(text("wallet_text"), "Cr. 25,000");
    EXPECT_EQ(text("car_name_text"), "HACHIROKU");
    EXPECT_EQ(text("horse_power_text"), "125 HP");
    EXPECT_EQ(text("torque_text"), "144 N\xE2\x8B\x85m");
    EXPECT_EQ(text("weight_text"), "1040 KG");
    EXPECT_EQ(text("wheel_drive_text"), "RWD");
    EXPECT_EQ(text("price_tag_text"), "BOUGHT");
    EXPECT_EQ(text("buy_button_text"), "SELECT");
    EXPECT_FALSE(shown("garage_panel"));
    EXPECT_FALSE(shown("settings_panel"));
}

TEST_F(GarageTest, CardOfAnUnownedCarOffersItsStockCar) {
    openGarage();
    tap("select_car(kanjo)");
    frames(1);
    EXPECT_EQ(previewedCar(), "kanjo");
    EXPECT_EQ(state().visible_car, "kanjo");
    // 24,280 is within the starting 25,000, but an unaffordable car would also read BUY; the price
    // is tested when the button is pressed.
    EXPECT_EQ(text("price_tag_text"), "Cr. 24,280");
    EXPECT_EQ(text("buy_button_text"), "BUY");
    EXPECT_FALSE(object("stage_1_button").getComponent<engine::Button>()->interactable);
}

TEST_F(GarageTest, LadderMessagesAndNothingPaid) {
    openGarage();
    struct step { const char* tap; const char* tag; const char* button; };
    // drift previews stage 1; stage 2 without stage 1 needs stage 1; racing stage 3 without stage 2.
    tap("select_car(kanjo)");
    tap("drift_button");
    EXPECT_EQ(state().visible_car, "kanjo_stage_1_drift");
    // A missing stock car blocks the purchase before any stage is considered.
    tap("buy_button");
    EXPECT_EQ(text("price_tag_text"), "NEED STOCK");
    EXPECT_EQ(text("buy_button_text"), "LOCKED");
    // Ownership is written straight into the state, and the next taps pick it up without reopening
    // the garage.
    state().purchased_cars.set("kanjo", true);
    tap("stage_2_button");
    EXPECT_EQ(state().visible_car, "kanjo_stage_2_drift");
    tap("buy_button");
    EXPECT_EQ(text("price_tag_text"), "NEED STAGE 1");
    // With stage 1 racing owned, the message for stage 3 names the stage directly below it, not
    // the start of the ladder.
    state().purchased_cars.set("kanjo_stage_1_racing", true);
    tap("racing_button");
    tap("stage_3_button");
    EXPECT_EQ(state().visible_car, "kanjo_stage_3_racing");
    tap("buy_button");
    EXPECT_EQ(text("price_tag_text"), "NEED STAGE 2");
    EXPECT_EQ(text("buy_button_text"), "LOCKED");
    // Three refused purchases must leave both the money and the chosen car as they were.
    EXPECT_EQ(state().wallet, 25000);
    EXPECT_EQ(state().current_car, "hachiroku");
}

TEST_F(GarageTest, BuyingWithTheExactPriceAndOneCreditShort) {
    openGarage();
    // The stock hachiroku is owned from the start, so the ladder allows stage 1 and the wallet
    // alone decides.
    tap("select_car(hachiroku)");
    tap("drift_button");
    state().wallet = 4499;  // hachiroku stage 1 drift costs 4500
    tap("buy_button");
    EXPECT_FALSE(state().purchased_cars.at("hachiroku_stage_1_drift"));
    // Being short of money changes no caption, unlike a missing step of the ladder, which shows
    // LOCKED.
    EXPECT_EQ(text("buy_button_text"), "BUY");
    // The price may use up the whole wallet: 4500 - 4500 leaves 0. The purchase also makes the car
    // current, hence SELECTED.
    state().wallet = 4500;
    tap("buy_button");
    EXPECT_EQ(state().wallet, 0);
    EXPECT_TRUE(state().purchased_cars.at("hachiroku_stage_1_drift"));
    EXPECT_EQ(state().current_car, "hachiroku_stage_1_drift");
    EXPECT_EQ(text("price_tag_text"), "BOUGHT");
    EXPECT_EQ(text("buy_button_text"), "SELECTED");
    EXPECT_EQ(text("wallet_text"), "Cr. 0");
}

TEST_F(GarageTest, BuyOnAnOwnedCarSelectsItWithoutPaying) {
    // Ownership is set before the garage opens, so the card offers SELECT at once.
    state().purchased_cars.set("sharp", true);
    openGarage();
    tap("select_car(sharp)");
    EXPECT_EQ(text("buy_button_text"), "SELECT");
    tap("buy_button");
    EXPECT_EQ(state().current_car, "sharp");
    EXPECT_EQ(state().wallet, 25000);
    EXPECT_EQ(text("buy_button_text"), "SELECTED");
    tap("buy_button");  // the current car: nothing
    EXPECT_EQ(state().current_car, "sharp");
}

TEST_F(GarageTest, ModeAndStageColours) {
    openGarage();
    tap("drift_button");
    auto colourOf = [&](const std::string& name) { return object(name).getComponent<engine::Image>()->color; };
    EXPECT_EQ(colourOf("drift_button"), game::toColor(game::kDriftRed));
    // Choosing a mode also highlights stage 1, since that is the variant it previews.
    EXPECT_EQ(colourOf("stage_1_button"), game::toColor({255, 255, 255, 160}));
    tap("stage_3_button");
    EXPECT_EQ(colourOf("stage_3_button"), game::toColor({255, 255, 255, 160}));
    EXPECT_EQ(colourOf("stage_1_button"), game::toColor({0, 0, 0, 160}));
    EXPECT_EQ(object("stage_3_button_text").getComponent<engine::Label>()->color, game::toColor(game::kBlack));
    EXPECT_EQ(colourOf("drift_button"), game::toColor(game::kDriftRed));  // the stage state leaves the modes alone
    // A new card clears the stage listeners: the stage buttons cannot be pressed and do nothing.
    tap("select_car(storm)");
    // The stock button keeps exactly one listener; a second one left over from the previous card
    // would run its action twice per press.
    EXPECT_EQ(object("stage_1_button").getComponent<engine::Button>()->onClick.listenerCount(), 0u);
    EXPECT_EQ(object("stock_button").getComponent<engine::Button>()->onClick.listenerCount(), 1u);
}

TEST_F(GarageTest, ResetOfListenerGroups) {
    openGarage();
    // Gives the stage buttons listeners first, so that the counts below can show they survive both
    // resets.
    ui().set_mode_on_stages_buttons("kanjo", "drift");
    auto count = [&](const char* name) { return object(name).getComponent<engine::Button>()->onClick.listenerCount(); };
    // The group name clears the mode buttons, while the flag decides about the stock button
    // separately: false keeps its listener, true removes it.
    ui().reset_bttn_func("modes", false);
    EXPECT_EQ(count("stock_button"), 1u);
    EXPECT_EQ(count("stage_1_button"), 1u);
    EXPECT_EQ(count("drift_button"), 0u);
    ui().reset_bttn_func("other", true);
    EXPECT_EQ(count("stock_button"), 0u);
    EXPECT_EQ(count("stage_2_button"), 1u);
    // The scene's own bindings stay: the buy button still buys.
    EXPECT_EQ(object("buy_button").getComponent<engine::Button>()->onClick.persistentListenerCount(), 1u);
}

TEST_F(GarageTest, MapPageCaptionsOfTheCurrentCar) {
    state().current_car = "typeS_stage_2_racing";
    openGarage();
    tap("navigation_bar(map_selection_panel)");
    frames(1);
    // The name is upper-cased as a whole, so typeS becomes TYPES.
    EXPECT_EQ(text("locations_panel_car_name"), "TYPES");
    EXPECT_EQ(text("locations_panel_car_stage"), "STAGE 2");
    EXPECT_EQ(text("locations_panel_car_mode"), "RACING");
    EXPECT_TRUE(shown("locations_panel_car_mode_label"));
    EXPECT_EQ(object("locations_panel_car_mode_label").getComponent<engine::Image>()->color, game::toColor(game::kRacingBlue));
    EXPECT_EQ(previewedCar(), "typeS_stage_2_racing");
    EXPECT_FALSE(shown("car_specifications"));
    state().current_car = "hachiroku";
    // Tapping the page that is already open reads the current car again. A stock car has no mode,
    // so the mode label is hidden.
    tap("navigation_bar(map_selection_panel)");
    EXPECT_EQ(text("locations_panel_car_stage"), "STOCK");
    EXPECT_FALSE(shown("locations_panel_car_mode_label"));
}

}  // namespace
