// The drift school pays a visit's credits when its credits panel is hidden, and only what it has
// not paid yet: a panel hidden, shown and hidden again pays once, and credits earned in between
// are paid on their own.
#include <gtest/gtest.h>

#include "game/location/credits_for_drift.h"
#include "location_fixture.h"

namespace location_test {
namespace {

class DriftSchoolPay : public LocationTest {};

TEST_F(DriftSchoolPay, HidingThePanelAgainPaysOnlyWhatIsNew) {
    open("DRIFT SCHOOL", "creditsForDrift_7");
    engine::GameObject& panel = object("creditsAndPoints_panel");
    auto* school = panel.getComponent<game::CreditsForDrift>();
    ASSERT_NE(school, nullptr);
    frames(1);
    ASSERT_EQ(school->pointsPerCredit, 7);
    const std::int32_t wallet = state().wallet;

    school->driftPoints = 70;  // ten credits at seven points a credit
    frames(1);
    ASSERT_EQ(school->earnedCredits, 10);
    panel.setActive(false);
    EXPECT_EQ(state().wallet, wallet + 10) << "hiding the panel pays the visit";
    panel.setActive(true);
    frames(1);
    panel.setActive(false);
    EXPECT_EQ(state().wallet, wallet + 10) << "hidden again with nothing new: nothing more";

    panel.setActive(true);
    school->driftPoints = 70 + 21;  // three credits more
    frames(1);
    ASSERT_EQ(school->earnedCredits, 13);
    panel.setActive(false);
    EXPECT_EQ(state().wallet, wallet + 13) << "only the three new credits";
}

}  // namespace
}  // namespace location_test
