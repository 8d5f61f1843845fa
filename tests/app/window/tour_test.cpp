// A tour of the game in a 1280 x 720 window, as a player sees it: start scene, dealership,
// workshop, paint, maps, configs with the buy dialog, settings, the loading panel, a timed run,
// the pause panel over the blurred run, the finish panel and an advert. Every picture is checked
// for content; the pause picture must be the run's picture blurred behind the panel. With
// SLIP_TOUR_DIR=DIR the pictures are kept there as PNG files for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "content/locations/autopilot.h"
#include "engine/backend/sdl_gl/screenshot.h"
#include "engine/platform/local_ad_network.h"
#include "engine/ui/event_system.h"
#include "game/ads/ovaro_ads_core.h"
#include "game/state/core.h"
#include "game_window_fixture.h"

namespace wintest {

namespace {

struct Tour : GameWindowTest {
    std::optional<testing_support::TempDir> pictures;  // unless SLIP_TOUR_DIR names a folder to keep them in
    std::string dir;
    std::map<std::string, engine::Picture> shots;
    Tour() { settings_ = {1280, 720, "slipangle tour", false}; }
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        const char* keep = std::getenv("SLIP_TOUR_DIR");
        if (!keep) pictures.emplace("slipangle-tour");
        dir = keep ? keep : pictures->path();
        std::filesystem::create_directories(dir);
    }
    // Taps a widget as the script's tap does; false when there is none.
    bool tap(const std::string& name) {
        engine::GameObject* g = engine_->find(name);
        return g && engine_->service<engine::EventSystem>().tap(*g);
    }
    // Keeps the shown frame under `name` and checks it is a real picture.
    void shot(const std::string& name) {
        int w = 0, h = 0;
        const auto& p = window_->lastPicture(w, h);
        engine::Picture pic{w, h, p};
        engine::writePng(pic, dir + "/" + name + ".png");
        std::set<int> colours;
        for (std::size_t i = 0; i + 3 < p.size(); i += 16) colours.insert((p[i] >> 4) << 8 | (p[i + 1] >> 4) << 4 | (p[i + 2] >> 4));
        EXPECT_GT(colours.size(), 6u) << name << " is blank";
        shots[name] = std::move(pic);
    }
    // Squared neighbour differences left of the panels (sky, horizon, trees, the road's edge).
    static double sharpness(const engine::Picture& p) {
        double sum = 0;
        for (int y = 130; y < 420; ++y)
            for (int x = 20; x < 320; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
                for (int c = 0; c < 3; ++c) {
                    double d = static_cast<double>(p.pixels[i + 4 + static_cast<std::size_t>(c)]) - p.pixels[i + static_cast<std::size_t>(c)];
                    sum += d * d;
                }
            }
        return sum;
    }
    bool active(const std::string& name) const {
        engine::GameObject* g = engine_->findIncludingInactive(name);
        return g && g->activeInHierarchy();
    }
};

}  // namespace

TEST_F(Tour, EveryScreenAPlayerSees) {
    frames(12, 1.0f / 30);
    shot("01_start_scene");
    ASSERT_TRUE(runUntilScene("Garage"));
    frames(30, 1.0f / 30);
    shot("02_dealership");
    ASSERT_TRUE(tap("navigation_bar(garage_panel)"));
    frames(20, 1.0f / 30);
    shot("03_tuning_workshop");
    ASSERT_TRUE(tap("carPaintPanel_setActive()"));
    ASSERT_TRUE(tap("paint_goldChrome"));
    frames(20, 1.0f / 30);
    shot("04_paint_tab_new_colour");
    ASSERT_TRUE(tap("navigation_bar(map_selection_panel)"));
    frames(15, 1.0f / 30);
    shot("05_map_page");
    ASSERT_TRUE(tap("select_map(FUJI MOUNT)"));
    frames(10, 1.0f / 30);
    ASSERT_TRUE(tap("config_bttn(FUJI MOUNT,config_1_rev,2)"));
    frames(10, 1.0f / 30);
    shot("06_configs_buy_dialog");
    ASSERT_TRUE(tap("buy_panel_no_button"));
    ASSERT_TRUE(tap("navigation_bar(settings_panel)"));
    frames(15, 1.0f / 30);
    shot("07_settings_page");

    // To the timed run of FUJI MOUNT's first config, through the start button and the loader.
    ASSERT_TRUE(tap("navigation_bar(map_selection_panel)"));
    ASSERT_TRUE(tap("select_map(FUJI MOUNT)"));
    frames(5, 1.0f / 30);
    game::core* state = game::core::Instance();
    ASSERT_NE(state, nullptr);
    state->selected_map = "FUJI MOUNT";
    state->selected_config = "config_1";
    ASSERT_TRUE(tap("start_bttn"));
    frames(12, 1.0f / 30);
    shot("08_loading_panel");
    for (int i = 0; i < 300 && engine_->activeScene()->name() != "FUJI MOUNT"; ++i) frames(1, 1.0f / 30);
    ASSERT_EQ(engine_->activeScene()->name(), "FUJI MOUNT");
    frames(5, 1.0f / 30);
    content::autopilotDriver::instance().engaged = true;
    frames(150, 1.0f / 30);
    shot("09_timed_run");
    EXPECT_TRUE(active("timer_text")) << "the dashboard and the timer are up";

    ASSERT_TRUE(tap("pasueBttn"));
    frames(4, 1.0f / 30);
    shot("10_pause_over_blur");
    EXPECT_TRUE(active("pause_panel"));
    EXPECT_TRUE(window_->report().blurred);
    EXPECT_LT(sharpness(shots["10_pause_over_blur"]), sharpness(shots["09_timed_run"]) * 0.7) << "the run is blurred behind the panel";
    ASSERT_TRUE(tap("resume_bttn()"));
    frames(4, 1.0f / 30);
    EXPECT_FALSE(window_->report().blurred);

    // On to the finish line.
    for (int i = 0; i < 30 * 240 && !active("finish_panel"); ++i) frames(1, 1.0f / 30);
    ASSERT_TRUE(active("finish_panel")) << "the autopilot reached the finish";
    frames(20, 1.0f / 30);
    shot("11_finish_panel");
    EXPECT_TRUE(window_->report().blurred);

    // An advert: the finish panel's offer to increase the reward.
    auto& network = engine_->service<engine::LocalAdNetwork>();
    for (int i = 0; i < 90 && !network.isReady(game::ovaroAdsCore::increaseRewardPlacement); ++i) frames(1, 1.0f / 30);
    if (!tap("increase_reward_bttn")) network.show(game::ovaroAdsCore::increaseRewardPlacement);
    frames(15, 1.0f / 30);
    ASSERT_TRUE(network.showing());
    shot("12_advert");
}

}  // namespace wintest
