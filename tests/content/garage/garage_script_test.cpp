// Headless sessions of the game binary that tap through the garage by widget name and check the
// game state they leave (the script's `state FILE`) and the labels they print.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/game_content.h"
#include "engine/core/engine.h"
#include "engine/platform/data_folder.h"
#include "game/state/core.h"
#include "game/common/statics.h"
#include "support/run_game.h"

namespace {

using testing_support::readFile;

struct session {
    testing_support::GameRun run;  // exit code and output
    nlohmann::json state;          // what the script's state command wrote
    std::string dir;               // the data folder
};

// Runs tests/data/garage/<name>.script with its state file written into a fresh data folder.
session runScript(const std::string& name, const std::string& dataDir = "") {
    session s;
    s.dir = dataDir.empty() ? testing_support::makeTempDir("slipangle-garage-script") : dataDir;
    std::istringstream in(readFile(std::string(SLIPANGLE_SOURCE_DIR) + "/tests/data/garage/" + name + ".script"));
    std::string line, text, stateFile;
    while (std::getline(in, line)) {
        if (line.rfind("state ", 0) == 0) {
            stateFile = s.dir + "/" + line.substr(6);
            line = "state " + stateFile;
        }
        text += line + "\n";
    }
    const std::string script = s.dir + "/" + name + ".script";
    testing_support::writeFile(script, text);
    s.run = testing_support::runGame({"--headless", "--data-dir", s.dir, "--seconds", "20", "--script", script, "--log", s.dir + "/log.txt"});
    const std::string json = readFile(stateFile);
    if (!json.empty()) s.state = nlohmann::json::parse(json);
    return s;
}

// The sessions preview real cars; until the car templates are registered they cannot run.
bool carTemplatesRegistered() {
    game::resetAllStatics();
    engine::Engine eng;
    eng.log().setSink(nullptr);
    content::registerGame(eng);
    const bool found = eng.resources().loadTemplate("Cars/hachiroku/hachiroku") != nullptr;
    game::resetAllStatics();
    return found;
}

#define REQUIRE_CARS() \
    if (!carTemplatesRegistered()) GTEST_SKIP() << "the car templates are not registered yet"

bool printed(const session& s, const std::string& line) { return s.run.out.find(line + "\n") != std::string::npos; }

TEST(GarageScripts, DealershipLadder) {
    REQUIRE_CARS();
    const session s = runScript("dealership");
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    EXPECT_TRUE(printed(s, "torque_text: 144 N\xE2\x8B\x85m")) << s.run.out;
    EXPECT_TRUE(printed(s, "price_tag_text: NEED STOCK")) << s.run.out;
    EXPECT_TRUE(printed(s, "buy_button_text: LOCKED")) << s.run.out;
    EXPECT_TRUE(printed(s, "price_tag_text: NEED STAGE 1")) << s.run.out;
    EXPECT_TRUE(printed(s, "price_tag_text: BOUGHT")) << s.run.out;
    EXPECT_TRUE(printed(s, "wallet_text: Cr. 20,500")) << s.run.out;
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["wallet"], 20500);
    EXPECT_EQ(s.state["tables"]["purchased_cars"]["hachiroku_stage_1_drift"], true);
    EXPECT_EQ(s.state["tables"]["purchased_cars"]["kanjo_stage_1_drift"], false);
    EXPECT_EQ(s.state["current_car"], "hachiroku");  // the owned stock car selected again for free
}

TEST(GarageScripts, ExactPriceThenOneCreditShort) {
    REQUIRE_CARS();
    // A save whose wallet is exactly the price of hachiroku's drift stage 1.
    const std::string dir = testing_support::makeTempDir("slipangle-garage-exact");
    {
        game::resetAllStatics();
        engine::Engine eng;
        eng.log().setSink(nullptr);
        engine::DataFolder::setPersistentRoot(dir);
        content::registerResources(eng);
        eng.addScene({"empty", [](engine::Scene&) {}});
        eng.loadSceneNow(0);
        auto* c = eng.createObject("core")->addComponent<game::core>();
        c->wallet = 4500;
        c->saveData();
        engine::DataFolder::setPersistentRoot({});
    }
    game::resetAllStatics();
    const session s = runScript("exact_price", dir);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    EXPECT_TRUE(printed(s, "wallet_text: Cr. 0")) << s.run.out;
    EXPECT_TRUE(printed(s, "buy_button_text: SELECTED")) << s.run.out;
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["wallet"], 0);
    EXPECT_EQ(s.state["current_car"], "hachiroku_stage_1_drift");
    EXPECT_EQ(s.state["tables"]["purchased_cars"]["hachiroku_stage_2_drift"], false);  // 0 credits: nothing, no message
    EXPECT_FALSE(printed(s, "price_tag_text: NEED STAGE 1"));
}

TEST(GarageScripts, MapsConfigsAndStart) {
    REQUIRE_CARS();
    const session s = runScript("maps");
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    EXPECT_TRUE(printed(s, "selected_map_and_config_label_text: FUJI MOUNT | CONFIG 4")) << s.run.out;
    EXPECT_TRUE(printed(s, "buy_panel_item_name_text: BUY RAVIK CITY")) << s.run.out;
    EXPECT_TRUE(printed(s, "wallet_text: Cr. 0")) << s.run.out;
    EXPECT_TRUE(printed(s, "maps_cost_panels[2]: inactive")) << s.run.out;
    EXPECT_TRUE(printed(s, "buy_panel_item_name_text: BUY CONFIG 1 REV")) << s.run.out;
    EXPECT_TRUE(printed(s, "ravik_city_configs_panel: active")) << s.run.out;
    EXPECT_TRUE(printed(s, "select_config_label: active")) << s.run.out;
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["wallet"], 0);
    EXPECT_EQ(s.state["tables"]["purchased_maps"]["RAVIK CITY"], true);
    EXPECT_EQ(s.state["tables"]["fuji_mount_purchased_configs"]["config_4"], true);
    EXPECT_EQ(s.state["tables"]["ravik_city_purchased_configs"]["config_1_rev"], false);
    EXPECT_EQ(s.state["selected_map"], "RAVIK CITY");
    EXPECT_EQ(s.state["selected_config"], "config_1");
    EXPECT_NE(readFile(s.dir + "/log.txt").find("RAVIK CITY"), std::string::npos);
}

TEST(GarageScripts, SettingsRecorded) {
    REQUIRE_CARS();
    const session s = runScript("settings");
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    EXPECT_TRUE(printed(s, "frame_90_bttn_obj: inactive")) << s.run.out;
    EXPECT_TRUE(printed(s, "treesValueSlider_text: MEDIUM")) << s.run.out;
    EXPECT_TRUE(printed(s, "howToPlayPanel: active")) << s.run.out;
    EXPECT_TRUE(printed(s, "changeBaseSettingsPanel: inactive")) << s.run.out;
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["isGyro"], true);
    EXPECT_EQ(s.state["isUiButtons"], false);
    EXPECT_EQ(s.state["isAutomaticGear"], false);
    EXPECT_EQ(s.state["graphicsQualityLevel"], "ultra");
    EXPECT_EQ(s.state["frameRate"], 30);
    EXPECT_EQ(s.state["screenPercentRes"], 90);
}

}  // namespace
