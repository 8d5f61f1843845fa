// A config, a ticket or a map that is already owned cannot be bought again: the buy handler called
// a second time takes no credits and changes neither the ownership tables nor the selection.
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

class SecondPurchase : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        openGarage();
        tap("navigation_bar(map_selection_panel)");
    }
};

TEST_F(SecondPurchase, AConfigBoughtTwiceIsPaidForOnce) {
    state().wallet = 20000;
    tap("select_map(FUJI MOUNT)");
    tap("config_bttn(FUJI MOUNT,config_3_rev,6)");
    tap("buy_panel_yes_button");
    ASSERT_TRUE(state().fuji_mount_purchased_configs.at("config_3_rev"));
    ASSERT_EQ(state().wallet, 20000 - 8600);
    // The player moves on to free ride; the handler of the old offer runs again.
    tap("config_bttn(FUJI MOUNT,freeRide,0)");
    ASSERT_EQ(state().selected_config, "freeRide");
    const std::vector<std::string> ownedOrder = state().fuji_mount_purchased_configs.keys();
    ui().buy_bttn_type_yes("FUJI MOUNT", "config_3_rev", 6);
    EXPECT_EQ(state().wallet, 20000 - 8600) << "no credits taken";
    EXPECT_EQ(text("wallet_text"), "Cr. 11,400");
    EXPECT_EQ(state().selected_config, "freeRide") << "the selection stays";
    EXPECT_EQ(text("selected_map_and_config_label_text"), "FUJI MOUNT | FREERIDE");
    EXPECT_TRUE(state().fuji_mount_purchased_configs.at("config_3_rev"));
    EXPECT_EQ(state().fuji_mount_purchased_configs.keys(), ownedOrder);
}

TEST_F(SecondPurchase, AMapOrTicketBoughtTwiceIsPaidForOnce) {
    state().wallet = 50000;
    tap("select_map(DRIFT SCHOOL)");
    tap("buy_panel_yes_button");
    ASSERT_TRUE(state().purchased_maps.at("DRIFT SCHOOL"));
    ASSERT_EQ(state().wallet, 40000);
    ui().buy_bttn_type_yes("DRIFT SCHOOL", "DRIFT SCHOOL", 0);
    EXPECT_EQ(state().wallet, 40000) << "the map is not sold again";

    tap("select_map(DRIFT SCHOOL)");
    tap("config_bttn(DRIFT SCHOOL,creditsForDrift_7,2)");
    tap("buy_panel_yes_button");
    ASSERT_TRUE(state().driftSchool_purchased_configs.at("creditsForDrift_7"));
    ASSERT_EQ(state().wallet, 40000 - 18000);
    tap("config_bttn(DRIFT SCHOOL,freeRide,0)");
    ui().buy_bttn_type_yes("DRIFT SCHOOL", "creditsForDrift_7", 2);
    EXPECT_EQ(state().wallet, 40000 - 18000) << "the ticket is not sold again";
    EXPECT_EQ(state().selected_config, "freeRide");
    EXPECT_FALSE(state().driftSchool_purchased_configs.at("creditsForDrift_20")) << "the other ticket stays unowned";
}

}  // namespace
