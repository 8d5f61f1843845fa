// Headless sessions of the game binary that tap through the garage by widget name and check the
// game state they leave (the script's `state FILE`) and the labels they print.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/platform/data_folder.h"
#include "game/state/core.h"
#include "game/common/ordered_map.h"
#include "game/state/save_file.h"
#include "support/game/game_objects.h"
#include "support/run_game.h"

namespace {

using testing_support::readFile;

struct session {
    testing_support::GameRun run;  // exit code and output
    nlohmann::json state;          // what the script's state command wrote
    std::string dir;               // the data folder
    std::optional<testing_support::TempDir> ownFolder;  // the data folder when the session made it
};

// Runs tests/data/garage/<name>.script with its state file written into a fresh data folder.
session runScript(const std::string& name, const std::string& dataDir = "") {
    session s;
    if (dataDir.empty()) s.ownFolder.emplace("slipangle-garage-script");
    s.dir = dataDir.empty() ? s.ownFolder->path() : dataDir;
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

// Writes a save in `dir` as the game would leave it after a first start followed by `change`
// (game data and per-car tables both written).
void writeSave(const std::string& dir, const std::function<void(game::core&)>& change) {
    testing_support::withSavedGame(dir, [&](game::core& c) {
        change(c);
        c.saveData();
        c.saveCarsSettings();
    });
}

// The table `key` as the save file in `dir` holds it.
template <typename T>
T savedTable(const std::string& dir, const std::string& key) {
    engine::DataFolder::setPersistentRoot(dir);
    T table = game::SaveStore::persistent("save.kx3").load<T>(key);
    engine::DataFolder::setPersistentRoot({});
    return table;
}

bool printed(const session& s, const std::string& line) { return s.run.out.find(line + "\n") != std::string::npos; }

TEST(GarageScripts, DealershipLadder) {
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
    // A save whose wallet is exactly the price of hachiroku's drift stage 1.
    const testing_support::TempDir tmp("slipangle-garage-exact");
    const std::string& dir = tmp.path();
    writeSave(dir, [](game::core& c) { c.wallet = 4500; });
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

using floatTable = game::OrderedMap<float>;
using placeTable = game::OrderedMap<engine::Vector3>;
using nameTable = game::OrderedMap<std::string>;

TEST(GarageScripts, WorkshopSavesAndResets) {
    const session s = runScript("workshop");
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    const std::vector<std::string> expected = {
        "frontTrackWidthText: 0.0",  // the factory place: no offset
        "frontSpringText: 32",       // hachiroku's factory 32000 N/m
        "frontTrackWidthText: 0.5",  // the middle of the stock range 0 .. 0.01 m
        "frontSpringText: 40",       // the middle of 30000 .. 50000
        "frontSpringText: 32",       // reset
        "frontTrackWidthText: 0.0",
        "brakeTorqueText: 19",       // the middle of 1500 .. 2300
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        at = s.run.out.find(line + "\n", at);
        ASSERT_NE(at, std::string::npos) << line << " in order in\n" << s.run.out;
    }
    // The saved values are in the file. The run's end writes the per-car tables once more from the
    // game state, so this also shows that reset stored nothing and neither did the brake slider
    // moved after it; that save itself reaches the file at once is the workshop tests' business.
    EXPECT_FLOAT_EQ(savedTable<floatTable>(s.dir, "frontSuspensionsSpring_Data").at("hachiroku"), 40000);
    const engine::Vector3 front = savedTable<placeTable>(s.dir, "frontTrackWidth_Data").at("hachiroku");
    EXPECT_NEAR(front.x, -0.685f, 1e-6f);
    EXPECT_FLOAT_EQ(front.y, 0.32f);
    EXPECT_FLOAT_EQ(front.z, 1.18f);
    EXPECT_FLOAT_EQ(savedTable<floatTable>(s.dir, "brakeTorque_Data").at("hachiroku"), 1600);
    EXPECT_FLOAT_EQ(savedTable<floatTable>(s.dir, "frontSuspensionsSpring_Data").at("sharp"), 36000);
    ASSERT_FALSE(s.state.is_null());
    EXPECT_FLOAT_EQ(s.state["tables"]["frontSuspensionsSpring_Data"]["hachiroku"].get<float>(), 40000);
}

TEST(GarageScripts, WorkshopStageRangesAndClamping) {
    const testing_support::TempDir tmp("slipangle-garage-stages");
    const std::string& dir = tmp.path();
    writeSave(dir, [](game::core& c) {
        for (const char* key : {"kanjo", "kanjo_stage_1_drift", "kanjo_stage_2_drift", "kanjo_stage_3_drift", "sharp",
                                "sharp_stage_1_racing", "sharp_stage_2_racing"})
            c.purchased_cars.set(key, true);
        c.current_car = "kanjo_stage_3_drift";
        c.rearSuspensionsSpring_Data.set("kanjo_stage_3_drift", 75000);
    });
    const session s = runScript("workshop_stages", dir);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    const std::vector<std::string> expected = {
        "rearSpringText: 75",        // the stage-3 car's stored spring, inside its range
        "frontTrackWidthText: 3.0",  // the middle of the stage-3 range 0 .. 0.06 m
        "rearSpringText: 31",        // the stock car: clamped to 50000 on the way, then its own value
        "frontTrackWidthText: 0.0",
        "frontTrackWidthText: 0.5",  // stock range
        "rearSpringText: 75",        // back on the stage-3 car: its own value again
        "frontTrackWidthText: 2.0",  // "sharp_stage_2_racing": the middle of 0 .. 0.04 m
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        at = s.run.out.find(line + "\n", at);
        ASSERT_NE(at, std::string::npos) << line << " in order in\n" << s.run.out;
    }
    // The clamped 50000 reached no store: the stock car saved its own spring, the tuned car kept 75000.
    EXPECT_FLOAT_EQ(savedTable<floatTable>(dir, "rearSuspensionsSpring_Data").at("kanjo"), 31000);
    EXPECT_FLOAT_EQ(savedTable<floatTable>(dir, "rearSuspensionsSpring_Data").at("kanjo_stage_3_drift"), 75000);
    EXPECT_NEAR(savedTable<placeTable>(dir, "frontTrackWidth_Data").at("kanjo").x, -0.725f, 1e-6f);
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["current_car"], "sharp_stage_2_racing");
    EXPECT_EQ(s.state["visible_car"], "sharp_stage_2_racing");
}

TEST(GarageScripts, PaintAndWheelsPreviewAndPurchases) {
    const session s = runScript("paint_wheels");
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    const std::vector<std::string> expected = {
        "buyBttnForGarage: inactive",                     // the owned wheels are shown
        "buyBttnForGarageText: BUY FOR Cr. 4200",         // no group separator
        "buyBttnForGarage: inactive",                     // the paint tab shows the owned paint again
        "buyBttnForGarageText: PAINT FOR Cr. 1500",
        "buyBttnForGarage: inactive",                     // bought
        "wallet_text: Cr. 23,500",
        "buyBttnForGarageText: PAINT FOR Cr. 1500",       // a rim swatch
        "buyBttnForGarageText: BUY FOR Cr. 3000",
        "buyBttnForGarage: inactive",
        "wallet_text: Cr. 20,500",
    };
    std::size_t at = 0;
    for (const std::string& line : expected) {
        at = s.run.out.find(line + "\n", at);
        ASSERT_NE(at, std::string::npos) << line << " in order in\n" << s.run.out;
    }
    EXPECT_EQ(savedTable<nameTable>(s.dir, "carColors_Data").at("hachiroku"), "goldChrome");
    EXPECT_EQ(savedTable<nameTable>(s.dir, "wheelsOnCars_Data").at("hachiroku"), "fiveSpoke");
    // The set's own paint became the stored rim paint; the previewed sky blue was never bought.
    EXPECT_EQ(savedTable<nameTable>(s.dir, "wheelsColorOnCars_Data").at("hachiroku"), "silverChrome");
    ASSERT_FALSE(s.state.is_null());
    EXPECT_EQ(s.state["wallet"], 20500);
    EXPECT_EQ(s.state["tables"]["wheelsOnCars_Data"]["hachiroku"], "fiveSpoke");
}

TEST(GarageScripts, WheelsAtTheExactPriceAndOneCreditShort) {
    struct priceCase {
        int wallet;
        const char* button;  // the buy button afterwards
        const char* walletText;
        const char* wheels;  // stored wheel set
    };
    for (const priceCase& c : {priceCase{4200, "inactive", "Cr. 0", "deepDish"}, priceCase{4199, "active", "Cr. 4,199", "stockSteel"}}) {
        SCOPED_TRACE(c.wallet);
        const testing_support::TempDir tmp("slipangle-garage-wheels");
        const std::string& dir = tmp.path();
        writeSave(dir, [&](game::core& g) { g.wallet = c.wallet; });
        const session s = runScript("paint_price", dir);
        ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
        EXPECT_TRUE(printed(s, std::string("buyBttnForGarage: ") + c.button)) << s.run.out;
        EXPECT_TRUE(printed(s, "buyBttnForGarageText: BUY FOR Cr. 4200")) << s.run.out;  // the caption stays when short
        EXPECT_TRUE(printed(s, std::string("wallet_text: ") + c.walletText)) << s.run.out;
        EXPECT_EQ(savedTable<nameTable>(dir, "wheelsOnCars_Data").at("hachiroku"), c.wheels);
        ASSERT_FALSE(s.state.is_null());
        EXPECT_EQ(s.state["wallet"], c.wallet >= 4200 ? 0 : c.wallet);
    }
}

}  // namespace
