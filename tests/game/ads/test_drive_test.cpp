// The garage's test drive: the button shows only for a previewed car the player does not own and
// only while the rewarded advert is ready; a finished advert starts a free ride of that car on
// FUJI MOUNT, RAVIK CITY or VELOCITY HILL; a skipped or failed one leaves the button visible but
// dead until the garage is loaded again, and a failed one logs its warning.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/platform/random.h"
#include "game/scene_flow/animated_scene_loader.h"
#include "support/game/flow_fixture.h"

namespace flow_test {
namespace {

using engine::AdNetworkMode;

class TestDrive : public GameFlowTest {
protected:
    // Previews `base` in the dealership.
    void preview(const std::string& base) {
        tap("select_car(" + base + ")");
        frames(1);
    }
    // Taps the test-drive button and runs until the loading panel is up (or `maxSeconds` pass).
    bool tapTestDriveUntilPanel(float maxSeconds = 5) {
        tap("testDriveForAdBttn");
        for (float t = 0; t < maxSeconds; t += 1.0f / 60) {
            frames(1);
            if (eng().findObjectOfType<game::animated_scene_loader>()) return true;
        }
        return false;
    }
};

struct buttonRow {
    const char* name;
    AdNetworkMode mode;
    const char* car;
    bool shown;
};

void PrintTo(const buttonRow& r, std::ostream* os) { *os << r.name; }

const buttonRow kButtons[] = {
    {"owned car, ready", AdNetworkMode::AlwaysReady, "hachiroku", false},
    {"car not owned, ready", AdNetworkMode::AlwaysReady, "kanjo", true},
    {"car not owned, never ready", AdNetworkMode::NeverReady, "kanjo", false},
    {"owned car, never ready", AdNetworkMode::NeverReady, "hachiroku", false},
};

class TestDriveButton : public TestDrive, public testing::WithParamInterface<buttonRow> {};

TEST_P(TestDriveButton, FollowsOwnershipAndReadiness) {
    const buttonRow& row = GetParam();
    boot(row.mode);
    preview(row.car);
    EXPECT_EQ(shown("testDriveForAdBttn"), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, TestDriveButton, testing::ValuesIn(kButtons), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(TestDrive, ButtonHidesAgainForAnOwnedCar) {
    boot(AdNetworkMode::AlwaysReady);
    preview("kanjo");
    ASSERT_TRUE(shown("testDriveForAdBttn"));
    preview("hachiroku");
    EXPECT_FALSE(shown("testDriveForAdBttn"));
}

TEST_F(TestDrive, LandsOnlyOnTheThreeMapsInFreeRideWithTheTestCar) {
    engine::setRandomSeed(20240611);
    boot(AdNetworkMode::AlwaysReady);
    const std::string ownCar = state().current_car;
    const std::set<std::string> allowed = {"FUJI MOUNT", "RAVIK CITY", "VELOCITY HILL"};
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("test drive " + std::to_string(i + 1));
        preview("kanjo");
        const std::string testCar = state().visible_car;
        ASSERT_TRUE(tapTestDriveUntilPanel());
        EXPECT_TRUE(state().isCarTestDrive);
        EXPECT_EQ(state().testDriveCarName, testCar);
        EXPECT_EQ(state().selected_config, "freeRide");
        const std::string map = state().selected_map;
        EXPECT_TRUE(allowed.count(map)) << map;
        ASSERT_TRUE(waitForScene(map));
        seen.insert(map);
        EXPECT_EQ(carKey(), testCar) << "the test car is driven";
        EXPECT_EQ(state().current_car, ownCar) << "the player's car is untouched";
        EXPECT_FALSE(shown("timer_and_drift_pts_panel")) << "free ride";
        leaveToGarage();
        EXPECT_FALSE(state().isCarTestDrive);
    }
    EXPECT_EQ(seen, allowed);
}

struct deadRow {
    const char* name;
    AdNetworkMode mode;
    bool warning;
};

void PrintTo(const deadRow& r, std::ostream* os) { *os << r.name; }

const deadRow kDead[] = {
    {"skipped", AdNetworkMode::Skip, false},
    {"failed", AdNetworkMode::Fail, true},
};

class TestDriveNotFinished : public TestDrive, public testing::WithParamInterface<deadRow> {};

TEST_P(TestDriveNotFinished, ButtonStaysVisibleButDeadUntilTheGarageLoadsAgain) {
    const deadRow& row = GetParam();
    boot(row.mode);
    preview("kanjo");
    EXPECT_FALSE(tapTestDriveUntilPanel(4.5f)) << "no test drive";
    EXPECT_EQ(scene(), "Garage");
    EXPECT_FALSE(state().isCarTestDrive);
    EXPECT_TRUE(shown("testDriveForAdBttn")) << "the advert is ready again";
    EXPECT_FALSE(interactable("testDriveForAdBttn"));
    EXPECT_EQ(eng().log().contains("The ad did not finish due to an error."), row.warning);

    enterRun("FUJI MOUNT", "freeRide");
    leaveToGarage();
    preview("kanjo");
    EXPECT_TRUE(shown("testDriveForAdBttn"));
    EXPECT_TRUE(interactable("testDriveForAdBttn")) << "a fresh garage";
}

INSTANTIATE_TEST_SUITE_P(Table, TestDriveNotFinished, testing::ValuesIn(kDead), [](const auto& info) {
    return std::string(info.param.name);
});

}  // namespace
}  // namespace flow_test
