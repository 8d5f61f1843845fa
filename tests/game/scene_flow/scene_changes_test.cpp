// Every scene change of play passes through the loading panel: the garage's START to each of the
// five locations, the garage button back, and the test drive. In each the car is gone in the
// panel's first frame, the blockers fade 4, 0, 6, 2, 5 at 0.5 s spacing before the new scene is
// loaded 4 s after the panel started, the target's own preview picture is shown, and the two
// persistent objects live on.
#include <gtest/gtest.h>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

class SceneChanges : public GameFlowTest {};

TEST_F(SceneChanges, StartToEachLocationAndBackByTheGarageButton) {
    boot();
    for (const char* map : {"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"}) {
        state().purchased_maps.set(map, true);
        tapStart(map, "freeRide");
        expectPanelPass(watchPanel(), map);
        ASSERT_EQ(scene(), map);
        EXPECT_NE(car(), nullptr) << "the run spawned its car";

        tap("pasueBttn");
        tap("back_to_garage_bttn()");
        expectPanelPass(watchPanel(), "GARAGE");
        ASSERT_EQ(scene(), "Garage");
    }
}

TEST_F(SceneChanges, TestDriveThereAndBackThenTheOwnCar) {
    boot();
    const std::string ownCar = state().current_car;
    tap("select_car(kanjo)");
    frames(1);
    const std::string testCar = state().visible_car;
    ASSERT_NE(testCar, ownCar);
    tap("testDriveForAdBttn");
    frames(1);
    ASSERT_TRUE(network().showing().has_value()) << "the advert runs";
    runUntilAdvertEndsNextFrame();  // its finish starts the change
    panelPass pass = watchPanel();
    const std::string map = state().selected_map;
    expectPanelPass(pass, map);
    ASSERT_EQ(scene(), map);
    EXPECT_EQ(carKey(), testCar);

    tap("pasueBttn");
    tap("back_to_garage_bttn()");
    expectPanelPass(watchPanel(), "GARAGE");
    EXPECT_FALSE(state().isCarTestDrive);
    EXPECT_FALSE(game::core::isSpecialCar);

    tapStart("FUJI MOUNT", "freeRide");
    expectPanelPass(watchPanel(), "FUJI MOUNT");
    EXPECT_EQ(carKey(), ownCar) << "the next run spawns the player's own car";
}

TEST_F(SceneChanges, AScriptTappingThroughInOneFrameStillLosesThePreviewCar) {
    boot();
    // Map page, map and START in one frame: the page's car swap is still pending when the panel starts.
    tap("navigation_bar(map_selection_panel)");
    tap("select_map(FUJI MOUNT)");
    tap("start_bttn");
    expectPanelPass(watchPanel(), "FUJI MOUNT");
}

}  // namespace
}  // namespace flow_test
