// The small widgets where the garage scene places them: the mode switch on the drift and racing
// buttons of the specification card, the toggle that hides and shows the card on the dealership,
// and the link button on the settings page's about tab.
#include <gtest/gtest.h>

#include "support/game/garage_fixture.h"
#include "game/garage/selected_button.h"
#include "game/garage/tested_scritp.h"
#include "game/garage/transfer_to_url.h"
#include "support/recording_opener.h"

namespace {

using testing_support::GarageTest;

constexpr engine::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(GarageTest, TheModeSwitchRecoloursTheDriftCaptionFromTheCard) {
    openGarage();
    auto* modes = object("car_specifications").getComponent<game::selected_button>();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->drift_or_racing_mode_button[0].get(), object("drift_button").getComponent<engine::Button>());
    EXPECT_EQ(modes->drift_or_racing_mode_button[1].get(), object("racing_button").getComponent<engine::Button>());
    EXPECT_EQ(modes->drift_or_racing_mode_text[0].get(), ui().drift_button_text.get());
    // With the pages' own listeners cleared, only the scene's switch answers the two buttons.
    ui().reset_bttn_func("modes", false);
    engine::Label& drift = *ui().drift_button_text;
    drift.color = {1, 0, 0, 1};
    tap("drift_button");
    EXPECT_EQ(drift.color, kBlack);
    tap("racing_button");
    EXPECT_EQ(drift.color, kWhite);
    EXPECT_EQ(ui().racing_button_text->color, kWhite) << "the racing caption is not the switch's";
    // With them, the page's colours agree with the switch's.
    tap("select_car(kanjo)");
    tap("drift_button");
    EXPECT_EQ(drift.color, kBlack);
}

TEST_F(GarageTest, TheToggleHidesAndShowsTheSpecificationCard) {
    openGarage();
    ASSERT_TRUE(shown("car_specifications"));
    EXPECT_EQ(object("car_specifications_toggle").getComponent<game::tested_scritp>()->gb.get(), &object("car_specifications"));
    tap("car_specifications_toggle");
    EXPECT_FALSE(shown("car_specifications"));
    EXPECT_TRUE(shown("dealership_panel"));
    tap("car_specifications_toggle");
    EXPECT_TRUE(shown("car_specifications"));
    // Put away, the card comes back with the next page that shows it.
    tap("car_specifications_toggle");
    tap("navigation_bar(garage_panel)");
    EXPECT_TRUE(shown("car_specifications"));
}

TEST_F(GarageTest, TheAboutTabsLinkOpensItsAddressInTheBrowser) {
    testing_support::RecordingOpener opener;
    openGarage();
    EXPECT_FALSE(shown("physics_library_link"));
    tap("navigation_bar(settings_panel)");
    tap("changeSettingsInfoPanel(aboutTheProject)");
    auto* link = object("physics_library_link").getComponent<game::transferToURL>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(engine::isOpenableUrl(link->url_link));
    tap("physics_library_link");
    EXPECT_EQ(opener.wait(), link->url_link + "\n");
}

}  // namespace
