// Drifting for real: a handbrake drift in a timed run scores points that reach the finish panel's
// drift reward; the drift school turns slides into credits and pays them when the player leaves.
#include <gtest/gtest.h>

#include <string>

#include "content/locations/autopilot.h"
#include "engine/core/time.h"
#include "game/location/credits_for_drift.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "location_fixture.h"

namespace location_test {
namespace {

class Drifting : public LocationTest {};

// The autopilot crosses the start line, drifts and drives on to the finish, so the points pass
// through the real scoring, timer and finish code.
TEST_F(Drifting, AHandbrakeDriftInATimedRunReachesTheDriftReward) {
    open("FUJI MOUNT", "config_1");
    std::int32_t wallet = state().wallet;
    content::autopilotDriver& pilot = content::autopilotDriver::instance();
    pilot.engaged = true;
    run(5);
    ASSERT_TRUE(run().configTimer->timer_running);
    pilot.driftLeft = 1.0f;
    bool scoredDuringDrift = false;
    // Allows up to 3600 frames, which is 60 s at 1/60 s a frame, and ends early once the finish
    // panel is up.
    for (int f = 0; f < 60 * 60 && !shown("finish_panel"); ++f) {
        frames(1);
        // Looks only at the first 120 frames, or 2 s, so that points scored later on the course
        // cannot stand in for the requested drift.
        if (f < 120 && run().driftPoints->driftPoints > 0) scoredDuringDrift = true;
    }
    // The autopilot instance is shared by the whole process, and a failing ASSERT returns at once,
    // so it is disengaged before the checks.
    pilot.engaged = false;
    ASSERT_TRUE(shown("finish_panel")) << "the run reaches its finish; the autopilot stopped after " << pilot.progress() << " m";
    EXPECT_TRUE(scoredDuringDrift);
    std::int32_t points = run().driftPoints->driftPoints;
    EXPECT_GT(points, 20);
    EXPECT_EQ(run().drift_pts, points);
    EXPECT_EQ(text("drift_pts_text"), std::to_string(points));
    // The reward is a whole-number division: 23 points pay $4 and the other 3 points are dropped.
    EXPECT_EQ(text("reward_of_drift_pts_text"), std::string("$").append(std::to_string(points / 5)));
    EXPECT_EQ(state().wallet, wallet + run().total_rewards_values);
}

TEST_F(Drifting, PausingMidDriftFreezesThePoints) {
    open("FUJI MOUNT", "config_1");
    content::autopilotDriver& pilot = content::autopilotDriver::instance();
    pilot.engaged = true;
    run(5);
    pilot.driftLeft = 1.0f;
    std::int32_t before = 0;
    // Stops at the first frame that has points, so the pause falls while the one-second drift is
    // still going on.
    for (int f = 0; f < 60 && before == 0; ++f) {
        frames(1);
        before = run().driftPoints->driftPoints;
    }
    ASSERT_GT(before, 0);
    tap("pasueBttn");
    std::int32_t atPause = run().driftPoints->driftPoints;
    // Frames are counted in unscaled time, so they go on running while the game is paused.
    run(1);
    EXPECT_EQ(run().driftPoints->driftPoints, atPause);
    EXPECT_FALSE(run().driftPoints->isActiveAndEnabled()) << "hidden with its panel";
    pilot.engaged = false;
}

TEST_F(Drifting, DriftSchoolShowsCreditsAndPaysThemWhenThePlayerLeaves) {
    // The number at the end of the config name is the count of points that make one credit.
    open("DRIFT SCHOOL", "creditsForDrift_7");
    auto* credits = object("creditsAndPoints_panel").getComponent<game::CreditsForDrift>();
    ASSERT_NE(credits, nullptr);
    frames(1);
    EXPECT_EQ(credits->pointsPerCredit, 7);
    press("gas_bttn");
    run(3);
    content::autopilotDriver::instance().driftLeft = 2.0f;
    run(2.5f);
    release("gas_bttn");
    ASSERT_GT(credits->driftPoints, 0) << "a slide at speed scores in the school";
    // Only full credits count: with 7 points to a credit, 20 points give 2 credits and leave 6
    // over.
    std::int32_t earned = credits->driftPoints / 7;
    EXPECT_EQ(credits->earnedCredits, earned);
    EXPECT_EQ(object("creditsAndPoints_panel").find("credits")->getComponent<engine::Label>()->text, "Cr. " + std::to_string(earned));

    // Paused: nothing changes, and the credits stay on screen.
    tap("pasueBttn");
    std::int32_t frozen = credits->driftPoints;
    run(1);
    EXPECT_EQ(credits->driftPoints, frozen);
    EXPECT_TRUE(shown("creditsAndPoints_panel"));
    tap("restart_bttn()");
    EXPECT_EQ(credits->driftPoints, frozen) << "a restart keeps the visit's points";

    // Read after the slide and the restart, so the rise checked below can only come from leaving.
    std::int32_t wallet = state().wallet;
    tap("pasueBttn");
    tap("back_to_garage_bttn()");
    EXPECT_EQ(state().wallet, wallet + earned);
    EXPECT_TRUE(eng().log().contains("Previos - " + std::to_string(wallet)));
    // Leaving once pays once, also when the scene then goes.
    run(5);
    EXPECT_EQ(state().wallet, wallet + earned);
}

}  // namespace
}  // namespace location_test
