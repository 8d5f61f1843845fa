// The finish panel's reward advert: the button is offered (interactable, "X 1.5 FOR AD") from a
// run total of 10 credits while the advert is ready and not yet seen this run; a finished advert
// pays half the total once more and says so; a failed or skipped one closes the offer with ":|"
// or ":(" until the next frame's rule reads "NICE JOB".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

using engine::AdNetworkMode;

class RewardAdvert : public GameFlowTest {
protected:
    // A FUJI MOUNT run whose finish earns `total` credits: first place pays `total`, and the car
    // crosses the lines at once, without drift points.
    void finishWithTotal(int total, AdNetworkMode mode) {
        boot(mode);
        const std::string p = std::to_string(total);
        state().fuji_mount_prize_reward.set("config_1", p + "," + p + "," + p);
        enterRun("FUJI MOUNT", "config_1");
        walletBefore = state().wallet;
        crossStartAndFinish();
        frames(1);
    }
    int walletBefore = 0;
};

struct offerRow {
    const char* name;
    int total;
    AdNetworkMode mode;
    bool offered;
    const char* label;
};

void PrintTo(const offerRow& r, std::ostream* os) { *os << r.name; }

const offerRow kOffers[] = {
    {"ten credits and ready", 10, AdNetworkMode::AlwaysReady, true, "X 1.5 FOR AD"},
    {"nine credits", 9, AdNetworkMode::AlwaysReady, false, ":("},
    {"ten credits, never ready", 10, AdNetworkMode::NeverReady, false, "NICE JOB"},
    {"nothing earned", 0, AdNetworkMode::AlwaysReady, false, ":("},
};

class RewardOffer : public RewardAdvert, public testing::WithParamInterface<offerRow> {};

TEST_P(RewardOffer, ButtonFollowsTotalAndReadiness) {
    const offerRow& row = GetParam();
    finishWithTotal(row.total, row.mode);
    ASSERT_TRUE(shown("finish_panel"));
    EXPECT_EQ(run().total_rewards_values, row.total);
    EXPECT_EQ(state().wallet, walletBefore + row.total);
    EXPECT_EQ(interactable("increase_reward_bttn"), row.offered);
    EXPECT_EQ(text("increase_reward_bttn_text"), row.label);
    EXPECT_EQ(eng().timeScale, 0.0f) << "the rule runs while the game is frozen";
}

INSTANTIATE_TEST_SUITE_P(Table, RewardOffer, testing::ValuesIn(kOffers), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(RewardAdvert, FinishedAdvertOnTwentyFivePaysTwelveMore) {
    finishWithTotal(25, AdNetworkMode::AlwaysReady);
    ASSERT_TRUE(interactable("increase_reward_bttn"));
    EXPECT_EQ(text("total_rewards_text"), "TOTAL REWARDS $25");
    tap("increase_reward_bttn");
    runFor(3.2f);
    ASSERT_EQ(adverts.finished.size(), 1u);
    EXPECT_EQ(adverts.finished[0].second, engine::ShowResult::Finished);
    EXPECT_EQ(state().wallet, walletBefore + 25 + 12);
    EXPECT_EQ(text("total_rewards_text"), "TOTAL REWARD X 1.5 $37");
    EXPECT_TRUE(run().rewardedVideoSeened);
    EXPECT_TRUE(run().totalRewardIncreased);
    runFor(1.5f);  // the advert is ready again; the offer stays closed for this run
    EXPECT_EQ(text("increase_reward_bttn_text"), "INCREASED");
    EXPECT_FALSE(interactable("increase_reward_bttn"));
    EXPECT_EQ(state().wallet, walletBefore + 37) << "paid once";
}

TEST_F(RewardAdvert, TheNextRunOffersItAgain) {
    finishWithTotal(25, AdNetworkMode::AlwaysReady);
    tap("increase_reward_bttn");
    runFor(3.5f);
    tap("try_again_bttn()");
    frames(1);
    crossStartAndFinish();  // the start line clears the advert flags
    frames(1);
    EXPECT_TRUE(interactable("increase_reward_bttn"));
    EXPECT_EQ(text("increase_reward_bttn_text"), "X 1.5 FOR AD");
}

struct closedRow {
    const char* name;
    AdNetworkMode mode;
    engine::ShowResult result;
    const char* label;  // right after the result
};

void PrintTo(const closedRow& r, std::ostream* os) { *os << r.name; }

const closedRow kClosed[] = {
    {"failed", AdNetworkMode::Fail, engine::ShowResult::Failed, ":|"},
    {"skipped", AdNetworkMode::Skip, engine::ShowResult::Skipped, ":("},
};

class RewardClosed : public RewardAdvert, public testing::WithParamInterface<closedRow> {};

TEST_P(RewardClosed, LabelThenNiceJobAndNoPayment) {
    const closedRow& row = GetParam();
    finishWithTotal(25, row.mode);
    ASSERT_TRUE(interactable("increase_reward_bttn"));
    std::string labelAtResult;
    bool interactableAtResult = true;
    adverts.afterFinish = [&] {
        labelAtResult = text("increase_reward_bttn_text");
        interactableAtResult = interactable("increase_reward_bttn");
    };
    tap("increase_reward_bttn");
    runFor(3.2f);
    ASSERT_EQ(adverts.finished.size(), 1u);
    EXPECT_EQ(adverts.finished[0].second, row.result);
    EXPECT_EQ(labelAtResult, row.label);
    EXPECT_FALSE(interactableAtResult);
    EXPECT_TRUE(run().rewardedVideoSeened);
    EXPECT_FALSE(run().totalRewardIncreased);
    EXPECT_EQ(text("increase_reward_bttn_text"), "NICE JOB") << "the next frame's rule";
    EXPECT_FALSE(interactable("increase_reward_bttn"));
    EXPECT_EQ(state().wallet, walletBefore + 25);
    EXPECT_EQ(text("total_rewards_text"), "TOTAL REWARDS $25");
}

INSTANTIATE_TEST_SUITE_P(Table, RewardClosed, testing::ValuesIn(kClosed), [](const auto& info) {
    return std::string(info.param.name);
});

}  // namespace
}  // namespace flow_test
