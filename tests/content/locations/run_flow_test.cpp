// Pause, resume, restart, try again, the finish and its rewards, and the segment checks, in the
// real location scenes: the interface, timer, points, time scale, audio pause and blur after each.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/post_process.h"
#include "game/location/config_timer.h"
#include "game/location/drift_points.h"
#include "game/location/finish_panel_core.h"
#include "game/location/location_triggers.h"
#include "location_fixture.h"

namespace location_test {
namespace {

class RunFlow : public LocationTest {
protected:
    // Reads the depth of field setting of the scene's volume without null checks, so a location
    // must be open.
    bool blurOn() {
        auto* volume = eng().findObjectOfType<engine::PostProcessVolume>();
        return volume->profile->tryGetSettings<engine::DepthOfField>()->active;
    }
    bool audioPaused() { return eng().service<engine::AudioListener>().paused(); }
    // Needs a spawned car, since car() is dereferenced unchecked.
    engine::Collider& carCollider() { return *car()->getComponentInChildren<engine::BoxCollider>(); }
    // Looks inside the selected course first and falls back to the whole scene when the course has
    // no such part.
    engine::GameObject& course(const std::string& part) { return object(state().selected_config).find(part) ? *object(state().selected_config).find(part) : object(part); }
    // Calls the trigger's handler directly, so the car need not be driven to the line and the
    // effects are there when the call returns.
    void crossStart() { course("start_line").getComponent<game::start_call>()->onTriggerEnter(carCollider()); }
    void crossFinish() { course("finish_line").getComponent<game::finish_call>()->onTriggerEnter(carCollider()); }
    game::config_timer& timer() { return *run().configTimer; }
    game::drift_points& drift() { return *run().driftPoints; }

    // The interface row of the handler table: finish, pause, controls, dashboard, timer panel, pause button.
    std::string panels() {
        // Gives one digit for each name, 1 when shown: "010000" is the pause panel alone, "001111"
        // a timed run being driven and "001101" the same without the timer panel.
        std::string s;
        for (const char* name : {"finish_panel", "pause_panel", "car_controll_bttns_panel", "car_dashboard_panel",
                                 "timer_and_drift_pts_panel", "pasueBttn"})
            s += shown(name) ? '1' : '0';
        return s;
    }
};

// Walks one scene through all the states in turn; each step starts from what the one before left
// behind, so the order of the blocks matters.
TEST_F(RunFlow, PauseResumeRestartAndTryAgainFollowTheStateTable) {
    open("FUJI MOUNT", "config_1");
    crossStart();
    run(1);
    ASSERT_TRUE(timer().timer_running);
    float counted = timer().time_counter;
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(counted, 1.0f, 0.05f);

    tap("pasueBttn");
    EXPECT_EQ(panels(), "010000");
    EXPECT_FALSE(shown("out_trajectory_label"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(audioPaused());
    EXPECT_TRUE(blurOn());
    EXPECT_TRUE(run().isPause);
    run(1);
    // Exact equality is right here, because frames at time scale 0 add nothing to the counter.
    EXPECT_EQ(timer().time_counter, counted) << "no time passes while paused";

    tap("resume_bttn()");
    EXPECT_EQ(panels(), "001111");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(audioPaused());
    EXPECT_FALSE(blurOn());
    EXPECT_FALSE(run().isPause);

    // Points are set by hand so that the zero after the restart shows a reset and not merely a run
    // without drifting.
    drift().driftPoints = 77;
    tap("pasueBttn");
    tap("restart_bttn()");
    EXPECT_EQ(panels(), "001111");
    EXPECT_EQ(text("timer_text"), "00:00:00");
    // The label is looked up below the timer panel, not by name in the whole scene.
    EXPECT_EQ(object("timer_and_drift_pts_panel").find("drift_points_text")->getComponent<engine::Label>()->text, "0 PTS");
    EXPECT_EQ(timer().time_counter, 0.0f);
    EXPECT_FALSE(timer().timer_running);
    EXPECT_FALSE(drift().access_to_drifting);
    EXPECT_EQ(drift().driftPoints, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(blurOn());
    run(1);
    EXPECT_EQ(timer().time_counter, 0.0f) << "the timer waits for the start line";

    crossStart();
    run(0.5f);
    crossFinish();
    // No frame runs between the crossing and these checks, so the finish itself must switch the
    // panels, time, sound and blur.
    EXPECT_EQ(panels(), "100000");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(audioPaused());
    EXPECT_TRUE(blurOn());
    EXPECT_FALSE(timer().timer_running);
    EXPECT_FALSE(drift().access_to_drifting);

    tap("try_again_bttn()");
    EXPECT_EQ(panels(), "001111");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(audioPaused());
    EXPECT_FALSE(blurOn());
    EXPECT_EQ(text("timer_text"), "00:00:00");
    EXPECT_EQ(timer().time_counter, 0.0f);
    EXPECT_FALSE(timer().timer_running);
    // The segments stay in the table after a new attempt; only their passed marks must be false.
    for (auto& [index, passed] : run().allowedColliders) EXPECT_FALSE(passed);
}

TEST_F(RunFlow, FreeRideRestartAndResumeKeepTheTimerPanelHidden) {
    open("FUJI MOUNT", "freeRide");
    tap("pasueBttn");
    tap("resume_bttn()");
    EXPECT_EQ(panels(), "001101");
    tap("pasueBttn");
    tap("restart_bttn()");
    EXPECT_EQ(panels(), "001101");
}

TEST_F(RunFlow, PauseButtonWhilePausedResumesAndResumeWithoutPauseDoesNothing) {
    open("FUJI MOUNT", "config_1");
    tap("pasueBttn");
    // Called directly because the button itself is hidden while the pause panel is up.
    run().pause_bttn();  // the panel is up: acts as resume
    EXPECT_EQ(panels(), "001111");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Neither the 0 of a pause nor the 1 of a resume, so a resume that wrongly took effect would
    // show.
    engine::Time::setTimeScale(0.5f);
    run().resume_bttn();  // pause panel hidden: nothing
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// Two sources can show the label: the segment check, which also sets isOutTrajectory, and an
// off-track zone, which does not. A resume rebuilds the label from the flag alone.
TEST_F(RunFlow, OffTrackLabelAfterResumeFollowsOnlyTheSegmentCheck) {
    open("FUJI MOUNT", "config_1");
    run().check_index_enter(40);  // not in 0-4
    EXPECT_TRUE(shown("out_trajectory_label"));
    tap("pasueBttn");
    tap("resume_bttn()");
    EXPECT_TRUE(shown("out_trajectory_label"));
    // Segment 1 is allowed and not yet passed, so entering it clears both the flag and the label.
    run().check_index_enter(1);
    EXPECT_FALSE(shown("out_trajectory_label"));

    // An off-track zone alone shows the label but sets no flag, so a resume hides it.
    object("out_trajectory_detector_0").getComponent<game::out_trajectory_detector>()->onTriggerEnter(carCollider());
    EXPECT_TRUE(shown("out_trajectory_label"));
    EXPECT_FALSE(run().isOutTrajectory);
    EXPECT_FALSE(drift().access_to_drifting);
    tap("pasueBttn");
    tap("resume_bttn()");
    EXPECT_FALSE(shown("out_trajectory_label"));
}

// One call to the segment check and the off-track state expected right after it.
struct SegmentStep {
    bool enter;      // enter, else exit
    int index;
    bool offAfter;   // isOutTrajectory after the step
};

// Leaving an allowed segment marks it passed, and entering a passed or unlisted one puts the car
// off track. Leaving 1 marks it passed, going back into 0 sets the flag, and entering 2 clears it.
// Leaving never changes the flag in these steps: it stays false after 0 and true after 7.
TEST_F(RunFlow, SegmentChecksInDrivingOrder) {
    // config_1 allows 0-4.
    const SegmentStep steps[] = {
        {true, 0, false},  {true, 1, false},  {false, 0, false},  // next entered before the last is left
        {true, 1, false},                                        // a second collider in the same segment
        {false, 1, false}, {true, 0, true},                      // reversing into a passed segment
        {true, 2, false},                                        // on into the next unpassed one
        {false, 0, false}, {true, 7, true},  {false, 7, true},   // a segment not in the list
        {true, 3, false},
    };
    open("FUJI MOUNT", "config_1");
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& s = steps[i];
        if (s.enter) run().check_index_enter(s.index);
        else run().check_index_exit(s.index);
        EXPECT_EQ(run().isOutTrajectory, s.offAfter) << "step " << i;
        EXPECT_EQ(shown("out_trajectory_label"), s.offAfter) << "step " << i;
        // The start line is not crossed in this case, so it is the segment check that grants and
        // withdraws the right to score.
        EXPECT_EQ(drift().access_to_drifting, !s.offAfter) << "step " << i;
    }
    EXPECT_TRUE(run().allowedColliders.at(0));
    EXPECT_TRUE(run().allowedColliders.at(1));
    // Segment 2 was entered but not left, and entering alone does not count as passing.
    EXPECT_FALSE(run().allowedColliders.at(2));
    // Checking an unlisted segment must not add it to the table, or it would become an allowed
    // one.
    EXPECT_EQ(run().allowedColliders.count(7), 0u);
}

// The two off-track sources depend on the mode: free ride ignores both, while the drift school
// ignores segments but still reacts to zones.
TEST_F(RunFlow, SegmentsAndZonesInFreeRideAndTheDriftSchool) {
    open("FUJI MOUNT", "freeRide");
    run().check_index_enter(40);
    object("out_trajectory_detector_0").getComponent<game::out_trajectory_detector>()->onTriggerEnter(carCollider());
    EXPECT_FALSE(shown("out_trajectory_label"));

    // In the drift school a segment check does nothing while a zone shows the label.
    open("DRIFT SCHOOL", "creditsForDrift_7");
    // The zone check below needs the car's collider, and carCollider() would dereference a null
    // car.
    ASSERT_NE(car(), nullptr);
    run().check_index_enter(40);
    EXPECT_FALSE(run().isOutTrajectory);
    EXPECT_FALSE(shown("out_trajectory_label"));
    auto* zone = eng().createObject("zone")->addComponent<game::out_trajectory_detector>();
    // A zone created by hand has no link to the run controller, so it is set before the trigger is
    // called.
    zone->coreOfLocation = &run();
    zone->onTriggerEnter(carCollider());
    EXPECT_TRUE(shown("out_trajectory_label"));
    EXPECT_FALSE(run().isOutTrajectory);

    // Only the car's own collider counts for a zone.
    open("FUJI MOUNT", "config_1");
    // Only the object that holds the collider loses its tag; carCollider() still has to find the
    // car through the tag "car" elsewhere.
    car()->getComponentInChildren<engine::BoxCollider>()->gameObject().tag = "Untagged";
    object("out_trajectory_detector_0").getComponent<game::out_trajectory_detector>()->onTriggerEnter(carCollider());
    EXPECT_FALSE(shown("out_trajectory_label"));
}

// A time of about 12.36 s lies between the limits of 11 and 14 s, so it takes second place and 140
// credits. The 1234 points add 1234 / 5 = 246, which makes 386 in all.
TEST_F(RunFlow, FinishPaysPlaceAndDriftRewardsIntoTheWallet) {
    open("FUJI MOUNT", "config_1");  // 11, 14, 18 s; 200, 140, 100 credits
    std::int32_t wallet = state().wallet;
    crossStart();
    // Set after the start so that the crossing cannot overwrite it; the next frame adds its own
    // 1/60 s and refreshes the timer text.
    timer().time_counter = 12.3456f;
    drift().driftPoints = 1234;
    frames(1);
    crossFinish();
    EXPECT_TRUE(shown("half_star_label"));
    EXPECT_FALSE(shown("full_star_label"));
    EXPECT_FALSE(shown("empty_star_label"));
    EXPECT_FALSE(shown("failed_star_label"));
    EXPECT_EQ(text("reward_of_place_text"), "$140");
    EXPECT_EQ(text("drift_pts_text"), "1234");
    EXPECT_EQ(text("reward_of_drift_pts_text"), "$246");
    EXPECT_EQ(text("total_rewards_text"), "TOTAL REWARDS $386");
    EXPECT_EQ(text("final_time_text"), text("timer_text"));
    EXPECT_EQ(text("finish_or_failed_text"), "FINISH");
    EXPECT_EQ(state().wallet, wallet + 386);
    run().applyIncreasedReward();
    // The increased reward adds half of the total on top of what was already paid: 386 / 2 = 193.
    EXPECT_EQ(state().wallet, wallet + 386 + 193);
    frames(3);
    EXPECT_TRUE(shown("finish_panel"));
    EXPECT_TRUE(object("stars_1").activeSelf()) << "the marks follow the stopped time";
}

// 50 s is beyond the third limit of 45 s, so the place pays nothing, and 9 points still give 9 / 5
// = 1 credit.
TEST_F(RunFlow, FinishSlowerThanThirdPaysOnlyTheDriftReward) {
    open("VELOCITY HILL", "config_1");  // 25, 31, 45 s
    std::int32_t wallet = state().wallet;
    crossStart();
    timer().time_counter = 50;
    drift().driftPoints = 9;
    crossFinish();
    EXPECT_TRUE(shown("failed_star_label"));
    EXPECT_EQ(run().time_reward_value, 0);
    EXPECT_EQ(run().total_rewards_values, 1);
    EXPECT_EQ(state().wallet, wallet + 1);
}

// The finish does not require a start: the counter is still 0, which is within the first-place
// limit, so the full prize is given.
TEST_F(RunFlow, FinishWithoutStartInAFreshSceneIsFirstPlaceAtZero) {
    open("RAVIK CITY", "config_9");
    crossFinish();
    EXPECT_TRUE(shown("full_star_label"));
    EXPECT_EQ(text("final_time_text"), "00:00:00");
    EXPECT_EQ(run().time_reward_value, 3200);
}

TEST_F(RunFlow, TimerCountsScaledTimeAndMarksThePlace) {
    open("FUJI MOUNT", "config_1");
    crossStart();
    run(2);
    // The tolerance is just over one frame of 1/60 s.
    EXPECT_NEAR(timer().time_counter, 2.0f, 0.02f);
    EXPECT_TRUE(object("stars_0").activeSelf());
    // 83.257 s is 1 min 23 s and beyond the third limit of 18 s, so the mark moves from the first
    // to the last.
    timer().time_counter = 83.257f;
    frames(1);
    // The part after the seconds is cut off, because the frame just run has moved it on.
    EXPECT_EQ(text("timer_text").substr(0, 5), "01:23");
    EXPECT_TRUE(object("stars_3").activeSelf());
    EXPECT_FALSE(object("stars_0").activeSelf());
    // A second crossing lets the timer run on.
    crossStart();
    EXPECT_GT(timer().time_counter, 83.0f);
}

TEST_F(RunFlow, BackToGarageClearsTheFlagsAndGoesThroughTheLoader) {
    // Set before the scene opens, so the location wakes in a test drive and leaving it has a flag
    // to clear.
    state().isCarTestDrive = true;
    state().testDriveCarName = "hachiroku";
    open("FUJI MOUNT", "freeRide");
    tap("pasueBttn");
    tap("back_to_garage_bttn()");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(audioPaused());
    EXPECT_FALSE(state().isCarTestDrive);
    EXPECT_FALSE(game::core::isSpecialCar);
    // Leaving goes through the loader and takes a while; the flags, time scale and sound above are
    // already reset before it ends.
    run(5);
    ASSERT_NE(eng().activeScene(), nullptr);
    EXPECT_EQ(eng().activeScene()->name(), "Garage");
}

}  // namespace
}  // namespace location_test
