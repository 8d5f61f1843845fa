// The run controller's set-up in the real location scenes: modes and panels, the tables it reads,
// the course objects, the car it spawns and the environment detail.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/post_process.h"
#include "game/location/car_canvas_core.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "location_fixture.h"

namespace location_test {
namespace {

class RunSetup : public LocationTest {
protected:
    // Throws for an unknown course, so a misspelt name cannot pass as an inactive one.
    bool courseActive(const std::string& config) {
        for (auto& c : run().configs_holder)
            if (c->name == config) return c->activeSelf();
        throw std::runtime_error("no course " + config);
    }
    // Counts each course's own switch, whatever the state of its parents.
    int activeCourses() {
        int n = 0;
        for (auto& c : run().configs_holder) n += c->activeSelf() ? 1 : 0;
        return n;
    }
};

// A map and config with the two panels that depend on the mode; the other panels are expected to
// be the same in every case.
struct ModeCase {
    const char* map;
    const char* config;
    bool timerPanel;
    bool creditsPanel;
};

// The start of the config name decides: "config_" brings up the timer panel, also with an ending
// such as "_rev", "creditsForDrift_" the credits panel, and "freeRide" neither.
TEST_F(RunSetup, PanelsFollowTheModeOfTheConfigName) {
    const ModeCase cases[] = {
        {"FUJI MOUNT", "freeRide", false, false},
        {"FUJI MOUNT", "config_10_rev", true, false},
        {"RAVIK CITY", "config_3", true, false},
        {"DRIFT SCHOOL", "creditsForDrift_7", false, true},
        {"DRIFT SCHOOL", "freeRide", false, false},
        {"TRAINING BASE", "freeRide", false, false},
    };
    for (const auto& c : cases) {
        // Adds the map and config to any failure message, since all cases share the same
        // expectations below.
        SCOPED_TRACE(std::string(c.map) + " " + c.config);
        open(c.map, c.config);
        EXPECT_EQ(shown("timer_and_drift_pts_panel"), c.timerPanel);
        EXPECT_EQ(shown("creditsAndPoints_panel"), c.creditsPanel);
        EXPECT_TRUE(shown("car_controll_bttns_panel"));
        EXPECT_TRUE(shown("car_dashboard_panel"));
        EXPECT_TRUE(shown("pasueBttn"));
        EXPECT_FALSE(shown("finish_panel"));
        EXPECT_FALSE(shown("pause_panel"));
        EXPECT_FALSE(game::core::is_garage);
        EXPECT_NE(car(), nullptr);
    }
}

// The limits, prizes and segments keep their zero or empty values, and no course is switched on.
TEST_F(RunSetup, FreeRideReadsOnlyTheSpawnPose) {
    open("FUJI MOUNT", "freeRide");
    EXPECT_TRUE(run().allowedColliders.empty());
    EXPECT_EQ(run().firstPlaceTime, 0.0f);
    EXPECT_EQ(run().thirdPlaceReward, 0);
    EXPECT_EQ(activeCourses(), 0) << "the course objects keep their scene state";
    EXPECT_EQ(run().carSpawnPosition, state().fuji_mount_configs_position.at("freeRide"));
}

TEST_F(RunSetup, TimedConfigLoadsLimitsPrizesAndSegments) {
    open("RAVIK CITY", "config_3");
    EXPECT_EQ(run().firstPlaceTime, 29.0f);
    EXPECT_EQ(run().secondPlaceTime, 37.0f);
    EXPECT_EQ(run().thirdPlaceTime, 50.0f);
    EXPECT_EQ(run().firstPlaceReward, 470);
    EXPECT_EQ(run().secondPlaceReward, 350);
    EXPECT_EQ(run().thirdPlaceReward, 290);
    std::map<std::int32_t, bool> expected;
    // Every segment starts as not passed. The whole tables are compared, so an extra or absent
    // segment fails as well as a wrong mark.
    for (int i : {58, 59, 60, 74, 75, 76, 77, 78, 79}) expected[i] = false;
    EXPECT_EQ(run().allowedColliders, expected);
    EXPECT_TRUE(courseActive("config_3"));
    // Together with the line before, this shows that the selected course is the only active one.
    EXPECT_EQ(activeCourses(), 1);
}

TEST_F(RunSetup, CarSpawnsAtThePoseOfTheConfig) {
    open("TRAINING BASE", "freeRide");
    EXPECT_EQ(run().carSpawnPosition, (engine::Vector3{11, 2, 30}));
    EXPECT_EQ(run().carSpawnRotation, state().training_base_configs_rotation.at("freeRide"));
    ASSERT_NE(car(), nullptr);
    // open() has already run the scene's first frame, so the car may have moved slightly from its
    // pose.
    EXPECT_LT(engine::distance(car()->transform().position(), engine::Vector3{11, 2, 30}), 0.05f);
    EXPECT_EQ(car()->name, "hachiroku_stage_3_racing");
}

// In a test drive the car comes from testDriveCarName, and the player's own car passed to open()
// is ignored.
TEST_F(RunSetup, TemplateFollowsTheTestDriveAndSpecialCarFlags) {
    state().isCarTestDrive = true;
    state().testDriveCarName = "kanjo_stage_2_drift";
    open("VELOCITY HILL", "freeRide", "hachiroku");
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(car()->name, "kanjo_stage_2_drift");

    // isCarTestDrive is still true from above, so this opens the location with both flags set.
    game::core::isSpecialCar = true;  // both flags: no car at all
    open("VELOCITY HILL", "freeRide", "hachiroku");
    EXPECT_EQ(car(), nullptr);
}

// The static settings are written before open(), because the scene reads them while it wakes.
// Later changes take effect only through a call of setEnvObjForFM().
TEST_F(RunSetup, EnvironmentDetailByTreeDensityAndGraphics) {
    game::core::treesValue = "low";
    open("FUJI MOUNT", "freeRide");
    auto& env = run().envObj->envObj;
    // Stops the case before the fixed indexes below could read past the end.
    ASSERT_GE(env.size(), 31u);
    EXPECT_TRUE(env[1]->activeSelf());
    EXPECT_TRUE(env[7]->activeSelf()) << "index 7 keeps the state the scene gave it";
    EXPECT_FALSE(env[8]->activeSelf());
    // Switched off by hand to tell "left alone" from "switched on": at low density the entry must
    // stay off, while medium turns it on.
    env[7]->setActive(false);
    run().setEnvObjForFM();
    EXPECT_FALSE(env[7]->activeSelf());
    game::core::treesValue = "medium";
    run().setEnvObjForFM();
    EXPECT_FALSE(env[1]->activeSelf());
    EXPECT_TRUE(env[7]->activeSelf());

    game::core::treesValue = "ultra";
    game::core::graphicsQualityLevel = "low";
    open("TRAINING BASE", "freeRide");
    // Fetched again after opening the new map, because the earlier reference belongs to the
    // previous scene's list.
    auto& tb = run().envObj->envObj;
    ASSERT_GE(tb.size(), 3u);
    EXPECT_TRUE(tb[0]->activeSelf());
    EXPECT_TRUE(tb[1]->activeSelf());
    // With low graphics only the first two entries stay on, even though the tree density is at
    // ultra.
    for (std::size_t i = 2; i < tb.size(); ++i) EXPECT_FALSE(tb[i]->activeSelf());

    open("RAVIK CITY", "freeRide");
    EXPECT_GE(run().envObj->envObj.size(), 33u);
}

TEST_F(RunSetup, BlurIsOffWhenTheLocationWakes) {
    open("FUJI MOUNT", "config_1");
    auto* volume = eng().findObjectOfType<engine::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->profile->tryGetSettings<engine::DepthOfField>()->active);
}

TEST_F(RunSetup, RestartPutsEverySegmentBackToNotPassed) {
    open("FUJI MOUNT", "config_1");
    run().check_index_enter(0);
    // Leaving segment 0 is what marks it passed; without that mark the check after the restart
    // would prove nothing.
    run().check_index_exit(0);
    run().check_index_enter(1);
    ASSERT_TRUE(run().allowedColliders.at(0));
    tap("pasueBttn");
    tap("restart_bttn()");
    for (auto& [index, passed] : run().allowedColliders) EXPECT_FALSE(passed) << index;
    frames(2);
    ASSERT_NE(car(), nullptr);
    // The spot is compared with the run's own spawn position, with half a unit of room for
    // movement in the frames since the restart.
    EXPECT_LT(engine::distance(car()->transform().position(), run().carSpawnPosition), 0.5f);
}

}  // namespace
}  // namespace location_test
