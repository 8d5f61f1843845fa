// An advert can outlive the scene that showed it: a scene change already under way (the garage
// button or START tapped while the advert runs, as a script can) replaces the scene before the
// advert ends. Its result then finds no run controller or garage screen; the handler ends with a
// logged failure, pays nothing and the game plays on.
#include <gtest/gtest.h>

#include <string>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

using engine::AdNetworkMode;

class ResultAfterLeaving : public GameFlowTest {
protected:
    // Adverts that run past the 4 s of a scene change.
    void longAdverts() { network().advertSeconds = 10; }
};

TEST_F(ResultAfterLeaving, RewardAdvertFinishingInTheGaragePaysNothing) {
    boot(AdNetworkMode::AlwaysReady);
    longAdverts();
    state().fuji_mount_prize_reward.set("config_1", "40,30,20");
    enterRun("FUJI MOUNT", "config_1");
    crossStartAndFinish();
    frames(1);
    const int wallet = state().wallet;
    tap("increase_reward_bttn");
    frames(1);
    tap("back_to_garage_bttn()");
    ASSERT_TRUE(waitForScene("Garage"));
    runFor(7);
    ASSERT_EQ(adverts.finished.size(), 1u);
    EXPECT_EQ(state().wallet, wallet);
    EXPECT_TRUE(eng().log().contains("no run controller"));
    EXPECT_EQ(scene(), "Garage");
}

TEST_F(ResultAfterLeaving, RetryInterstitialFinishingInTheGarageRestartsNothing) {
    boot(AdNetworkMode::AlwaysReady);
    enterRun("FUJI MOUNT", "config_1");
    for (int i = 0; i < 5; ++i) {
        crossStartAndFinish();
        tap("try_again_bttn()");
        frames(1);
    }
    longAdverts();
    crossStartAndFinish();
    tap("try_again_bttn()");
    frames(1);
    ASSERT_TRUE(network().showing().has_value());
    tap("back_to_garage_bttn()");
    ASSERT_TRUE(waitForScene("Garage"));
    runFor(7);
    // The garage's own interstitial, due 1 s after the arrival, was refused while this one ran.
    ASSERT_GE(adverts.finished.size(), 1u);
    EXPECT_EQ(adverts.finished.back().first, game::ovaroAdsCore::tryAgainPlacement);
    EXPECT_EQ(adverts.finished.back().second, engine::ShowResult::Finished);
    EXPECT_EQ(ads().restartCount, 0) << "the count is reset before the restart fails";
    EXPECT_TRUE(eng().log().contains("no run controller"));
    EXPECT_EQ(scene(), "Garage");
}

TEST_F(ResultAfterLeaving, SkippedTestDriveEndingInALocationLeavesTheRunAlone) {
    boot(AdNetworkMode::Skip);
    longAdverts();
    tap("select_car(kanjo)");
    frames(1);
    tap("testDriveForAdBttn");
    frames(1);
    tapStart("FUJI MOUNT", "freeRide");
    ASSERT_TRUE(waitForScene("FUJI MOUNT"));
    runFor(7);
    ASSERT_EQ(adverts.finished.size(), 1u);
    EXPECT_TRUE(eng().log().contains("no garage screen"));
    EXPECT_FALSE(state().isCarTestDrive);
    EXPECT_EQ(scene(), "FUJI MOUNT");
    EXPECT_NE(car(), nullptr);
}

}  // namespace
}  // namespace flow_test
