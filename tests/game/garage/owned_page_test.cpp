// The garage page's variant buttons show only what the player owns; SELECT changes the current
// car. Driven through the screen's operations (the workshop on the page needs a real car).
#include "support/game/garage_fixture.h"

namespace {

using testing_support::GarageTest;

// Runs a table of cars through one garage session. Ownership is never reset between rows, so each
// row uses a different base car and the buttons must depend on the current car's variants alone.
TEST_F(GarageTest, OwnedVariantsOnly) {
    struct Case {
        const char* what;
        const char* current;
        std::vector<const char*> owned;
        // Expected visibility of the two mode buttons and three stage buttons. Stages count within
        // the current mode and without gaps: owning drift stages 1 and 3 shows only stage 1.
        bool drift, racing, s1, s2, s3;
        const char* highlighted;  // stage button drawn selected, or "" for the stock state
    };
    const Case cases[] = {
        {"stock car, no variant", "hachiroku", {}, false, false, false, false, false, ""},
        {"drift stage 2", "kanjo_stage_2_drift", {"kanjo", "kanjo_stage_1_drift", "kanjo_stage_2_drift"}, true, false, true, true, false,
         "stage_2_button"},
        {"stage 3 without stage 2 stays hidden", "sharp_stage_1_drift", {"sharp", "sharp_stage_1_drift", "sharp_stage_3_drift"}, true,
         false, true, false, false, "stage_1_button"},
        {"racing stage 1", "storm_stage_1_racing", {"storm", "storm_stage_1_racing"}, false, true, true, false, false, "stage_1_button"},
    };
    openGarage();
    for (const Case& c : cases) {
        for (const char* k : c.owned) state().purchased_cars.set(k, true);
        // The current car must be set before the page opens, because opening it previews that car.
        state().current_car = c.current;
        ui().select_car_garage();
        EXPECT_EQ(previewedCar(), c.current) << c.what;
        EXPECT_EQ(shown("drift_button"), c.drift) << c.what;
        EXPECT_EQ(shown("racing_button"), c.racing) << c.what;
        EXPECT_EQ(shown("stage_1_button"), c.s1) << c.what;
        EXPECT_EQ(shown("stage_2_button"), c.s2) << c.what;
        EXPECT_EQ(shown("stage_3_button"), c.s3) << c.what;
        EXPECT_EQ(text("select_car_garage_bttn_text"), "SELECTED") << c.what;
        const auto selected = game::toColor({255, 255, 255, 160});
        // An empty name means no stage is highlighted, so the stock button must carry the selected
        // colour instead.
        if (*c.highlighted) {
            EXPECT_EQ(object(c.highlighted).getComponent<engine::Image>()->color, selected) << c.what;
        } else {
            EXPECT_EQ(object("stock_button").getComponent<engine::Image>()->color, selected) << c.what;
        }
        frames(1);
    }
}

// Keeps preview and choice apart: a stage button changes only visible_car, and SELECT copies that
// choice to current_car. The caption reads SELECTED while the two match and SELECT otherwise.
TEST_F(GarageTest, StageButtonPreviewsAndSelectCommits) {
    for (const char* k : {"kanjo", "kanjo_stage_1_drift", "kanjo_stage_2_drift", "kanjo_stage_1_racing", "kanjo_stage_2_racing"})
        state().purchased_cars.set(k, true);
    state().current_car = "kanjo_stage_2_drift";
    openGarage();
    ui().garage_panel->setActive(true);  // the page as the player sees it (its workshop stays asleep here)
    ui().select_car_garage();
    // The current car is a drift variant, so stage 1 means kanjo_stage_1_drift even though the
    // racing stage 1 is owned too.
    ui().stage_1_button->getComponent<engine::Button>()->click();
    EXPECT_EQ(state().visible_car, "kanjo_stage_1_drift");
    EXPECT_EQ(text("select_car_garage_bttn_text"), "SELECT");
    EXPECT_EQ(state().current_car, "kanjo_stage_2_drift");
    ui().select_car_bttn_garage(false);
    EXPECT_EQ(state().current_car, "kanjo_stage_1_drift");
    EXPECT_EQ(text("select_car_garage_bttn_text"), "SELECTED");
    // Racing previews stage 1 racing, also when a higher racing stage is the current car.
    state().current_car = "kanjo_stage_2_racing";
    // current_car is now racing stage 2 while the preview moves to racing stage 1, so the caption
    // returns to SELECT.
    ui().racing_button->getComponent<engine::Button>()->click();
    EXPECT_EQ(state().visible_car, "kanjo_stage_1_racing");
    EXPECT_EQ(text("select_car_garage_bttn_text"), "SELECT");
}

TEST_F(GarageTest, OpensOnTheCurrentCarNotTheDealershipsCar) {
    openGarage();
    // The dealership card moves visible_car to modelG but leaves current_car alone, so opening the
    // garage page must bring hachiroku back.
    tap("select_car(modelG)");
    EXPECT_EQ(state().visible_car, "modelG");
    ui().select_car_garage();
    EXPECT_EQ(state().visible_car, "hachiroku");
    EXPECT_EQ(previewedCar(), "hachiroku");
}

TEST_F(GarageTest, BackToTheDealershipShowsAllSixButtons) {
    openGarage();
    ui().select_car_garage();
    // Confirms that the garage page really hid a button; otherwise the loop below could pass
    // without anything being restored.
    EXPECT_FALSE(shown("drift_button"));
    tap("navigation_bar(dealership_panel)");
    for (const char* b : {"stock_button", "drift_button", "racing_button", "stage_1_button", "stage_2_button", "stage_3_button"})
        EXPECT_TRUE(shown(b)) << b;
    // Changing tabs restores the buttons but keeps the previewed car.
    EXPECT_EQ(state().visible_car, "hachiroku");
}

}  // namespace
