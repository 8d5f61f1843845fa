// The save schema seen from the file: what a first start writes and in which order, that a normal
// start only reads, and which events write what.
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/vehicle/vehicle_global_settings.h"
#include "game/car_setup/car_parameters.h"
#include "game/state/state_dump.h"
#include "support/game/save_patch.h"
#include "support/game/state_fixture.h"

namespace state_test {
namespace {

using game::core;

// The member order a first start leaves: the key saved last comes first. The first start writes
// the game data, "buildVersion" and "itsFirstStart"; the first fill then the per-car tables,
// "generalCarSettings_isSet" and the game data again.
std::vector<std::string> firstStartOrder() {
    std::vector<std::string> order(kGameDataKeys.rbegin(), kGameDataKeys.rend());
    order.push_back("generalCarSettings_isSet");
    order.insert(order.end(), kPerCarKeys.rbegin(), kPerCarKeys.rend());
    order.push_back("itsFirstStart");
    order.push_back("buildVersion");
    return order;
}

// The order after a pause or quit: the 35 keys saved again in front of the markers.
std::vector<std::string> afterFullSaveOrder() {
    std::vector<std::string> order(kPerCarKeys.rbegin(), kPerCarKeys.rend());
    order.insert(order.end(), kGameDataKeys.rbegin(), kGameDataKeys.rend());
    order.insert(order.end(), {"generalCarSettings_isSet", "itsFirstStart", "buildVersion"});
    return order;
}

using SaveSchemaTest = StateTest;

TEST_F(SaveSchemaTest, FirstStartWrites38KeysOfDefaultsInWriteOrder) {
    // A display faster than 60 Hz: the first start applies its refresh rate, then the stored 60.
    eng().service<engine::Screen>().setDisplayMode({2340, 1080, 90});
    core& state = wake();

    EXPECT_EQ(keys(), firstStartOrder());
    game::SaveStore s = store();
    EXPECT_EQ(s.load<std::int32_t>("wallet"), 25000);
    EXPECT_EQ(s.load<std::string>("current_car"), "hachiroku");
    auto cars = s.load<game::OrderedMap<bool>>("purchased_cars");
    ASSERT_EQ(cars.size(), 98u);
    for (const auto& [key, owned] : cars) EXPECT_EQ(owned, key == "hachiroku") << key;
    auto maps = s.load<game::OrderedMap<bool>>("purchased_maps");
    EXPECT_EQ(maps.keys(), (std::vector<std::string>{"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"}));
    for (const auto& [name, owned] : maps) EXPECT_EQ(owned, name == "FUJI MOUNT" || name == "TRAINING BASE") << name;
    EXPECT_FALSE(s.load<bool>("isGyro"));
    EXPECT_TRUE(s.load<bool>("isUiButtons"));
    EXPECT_TRUE(s.load<bool>("isAutomaticGear"));
    EXPECT_EQ(s.load<std::string>("graphicsQualityLevel"), "high");
    EXPECT_EQ(s.load<std::int32_t>("screenPercentRes"), 80);
    EXPECT_EQ(s.load<std::string>("treesValue"), "medium");
    EXPECT_EQ(s.load<std::int32_t>("frameRate"), 60);
    EXPECT_EQ(s.load<float>("generalVolume"), 1.0f);
    EXPECT_EQ(s.load<float>("gyroSensetive"), 1.35f);
    EXPECT_EQ(s.load<std::int32_t>("buildVersion"), 10003);
    EXPECT_FALSE(s.load<bool>("itsFirstStart"));
    EXPECT_TRUE(s.load<bool>("generalCarSettings_isSet"));

    // The per-car tables come from the factory records, one entry per car key.
    auto springs = s.load<game::OrderedMap<float>>("frontSuspensionsSpring_Data");
    auto wheels = s.load<game::OrderedMap<std::string>>("wheelsOnCars_Data");
    auto front = s.load<game::OrderedMap<engine::Vector3>>("frontTrackWidth_Data");
    auto records = eng().resources().loadAll<game::carDefaultParameters>("defaultParameters");
    ASSERT_EQ(records.size(), 98u);
    ASSERT_EQ(springs.size(), 98u);
    for (const auto* r : records) {
        EXPECT_EQ(springs.at(r->carName), r->frontSpring) << r->carName;
        EXPECT_EQ(wheels.at(r->carName), r->currentWheels->wheelName) << r->carName;
        EXPECT_EQ(front.at(r->carName), r->frontTrackWidth) << r->carName;
    }
    // The paint tables keep the catalogue's starting paints.
    EXPECT_EQ(s.load<game::OrderedMap<std::string>>("carColors_Data"), state.carColors_Data);
    EXPECT_EQ(s.load<game::OrderedMap<std::string>>("wheelsColorOnCars_Data").size(), 98u);

    // The settings are in effect, the frame rate applied last being the stored 60.
    EXPECT_EQ(state.wallet, 25000);
    EXPECT_EQ(core::frameRate, 60);
    EXPECT_EQ(eng().service<engine::Application>().targetFrameRate, 60);
    EXPECT_EQ(eng().service<engine::Application>().vSyncCount, 0);
    EXPECT_EQ(eng().service<engine::QualitySettings>().qualityLevel(), 3);
    EXPECT_EQ(eng().service<engine::Screen>().width(), 1872);  // 80 % of 2340
    EXPECT_EQ(eng().service<engine::Screen>().height(), 864);
    EXPECT_EQ(eng().service<engine::AudioListener>().volume(), 1.0f);
    EXPECT_TRUE(engine::VehicleGlobalSettings::automaticGear);
}

TEST_F(SaveSchemaTest, SecondStartWritesNothingAndLoadsEveryStoredValue) {
    core& first = wake();
    // Progress and settings unlike any default.
    first.wallet = 12345;
    first.current_car = "kanjo";
    first.purchased_cars.set("kanjo", true);
    first.purchased_maps.set("RAVIK CITY", true);
    first.fuji_mount_purchased_configs.set("config_1", true);
    first.driftSchool_purchased_configs.set("creditsForDrift_7", true);
    core::isGyro = true;
    core::isUiButtons = false;
    core::isAutomaticGear = false;
    core::graphicsQualityLevel = "ultra";
    first.screenPercentRes = 60;
    core::treesValue = "low";
    core::frameRate = 30;
    first.generalVolume = 0.25f;
    first.gyroSensetive = 2.5f;
    first.frontSuspensionsSpring_Data.set("hachiroku", 41000);
    first.rearTrackWidth_Data.set("kanjo", {-0.81f, 0.3f, -1.3f});
    first.carColors_Data.set("hachiroku", "blueChrome");
    first.wheelsOnCars_Data.set("kanjo", "deepDish");
    eng().applicationPause(true);
    const std::string before = game::dumpState(first);
    const std::string bytes = bytesOf();
    const auto mtime = mtimeOf();
    const auto files = listing();

    restart();
    core& second = wake(/*withAssets=*/false);  // no factory records to read

    EXPECT_EQ(bytesOf(), bytes);
    EXPECT_EQ(mtimeOf(), mtime);
    EXPECT_EQ(listing(), files);
    EXPECT_EQ(game::dumpState(second), before);
    EXPECT_EQ(eng().service<engine::QualitySettings>().qualityLevel(), 4);
    EXPECT_EQ(eng().service<engine::Application>().targetFrameRate, 30);
    EXPECT_EQ(eng().service<engine::Screen>().width(), 1152);  // 60 % of 1920 x 1080
    EXPECT_EQ(eng().service<engine::Screen>().height(), 648);
    EXPECT_EQ(eng().service<engine::AudioListener>().volume(), 0.25f);
    EXPECT_FALSE(engine::VehicleGlobalSettings::automaticGear);
}

TEST_F(SaveSchemaTest, PauseTrueWritesGameDataThenPerCarPauseFalseNothing) {
    core& state = wake();
    const std::string bytes = bytesOf();
    const auto mtime = mtimeOf();

    eng().applicationPause(false);
    EXPECT_EQ(bytesOf(), bytes);
    EXPECT_EQ(mtimeOf(), mtime);

    // Unchanged state is still written again, game data first.
    eng().applicationPause(true);
    EXPECT_NE(bytesOf(), bytes);
    EXPECT_EQ(keys(), afterFullSaveOrder());

    state.wallet = 999;
    state.maxSteerAngle_Data.set("hachiroku", 44);
    eng().applicationPause(true);
    EXPECT_EQ(store().load<std::int32_t>("wallet"), 999);
    EXPECT_EQ(store().load<game::OrderedMap<float>>("maxSteerAngle_Data").at("hachiroku"), 44.0f);
}

TEST_F(SaveSchemaTest, QuitWritesGameDataThenPerCar) {
    core& state = wake();
    state.wallet = 31337;
    eng().applicationQuit();
    EXPECT_EQ(keys(), afterFullSaveOrder());
    EXPECT_EQ(store().load<std::int32_t>("wallet"), 31337);
}

TEST_F(SaveSchemaTest, PerCarSaveLeavesTheStoredWalletAlone) {
    core& state = wake();
    state.wallet -= 500;  // a paint bought after the last pause
    state.carColors_Data.set("hachiroku", "redMatte");
    state.saveCarsSettings();
    EXPECT_EQ(store().load<std::int32_t>("wallet"), 25000);
    EXPECT_EQ(store().load<game::OrderedMap<std::string>>("carColors_Data").at("hachiroku"), "redMatte");
    EXPECT_EQ(keys().front(), "wheelsColorOnCars_Data");
}

TEST_F(SaveSchemaTest, PurchaseWithoutPauseOrQuitIsForgotten) {
    core& state = wake();
    state.purchased_cars.set("kanjo", true);
    restart();  // killed
    EXPECT_FALSE(wake().purchased_cars.at("kanjo"));
}

TEST_F(SaveSchemaTest, StoredTablesReplaceTheConstructedOnesAndGetBackTheEntriesTheyLack) {
    const game::OrderedMap<bool> constructed = wake().fuji_mount_purchased_configs;
    game::OrderedMap<bool> configs;
    configs.set("freeRide", true);
    configs.set("config_1", !constructed.at("config_1"));
    configs.set("config_2", !constructed.at("config_2"));
    store().save("fuji_mount_purchased_configs", configs);
    restart();
    core& state = wake();
    // The stored values stand; the configs the file lacks are back in their places, as a first
    // start has them.
    const auto& loaded = state.fuji_mount_purchased_configs;
    EXPECT_EQ(loaded.keys(), constructed.keys());
    for (const auto& [config, owned] : loaded)
        EXPECT_EQ(owned, configs.contains(config) ? configs.at(config) : constructed.at(config)) << config;
}

TEST_F(SaveSchemaTest, MissingPerCarMarkRefillsFromFactoryRecordsAndWritesThem) {
    wake();
    game::OrderedMap<float> springs = store().load<game::OrderedMap<float>>("frontSuspensionsSpring_Data");
    const float factory = springs.at("hachiroku");
    springs.set("hachiroku", factory + 1000);
    store().save("frontSuspensionsSpring_Data", springs);
    store().save("wallet", std::int32_t{777});
    // As a kill during the first fill leaves them: neither the file nor its backup has the mark.
    dropKey("generalCarSettings_isSet");
    save_patch::dropKey(root, "generalCarSettings_isSet", "save.kx3.bak");
    restart();

    core& state = wake();
    EXPECT_EQ(state.frontSuspensionsSpring_Data.at("hachiroku"), factory);
    EXPECT_EQ(state.wallet, 777);
    EXPECT_TRUE(store().keyExists("generalCarSettings_isSet"));
    EXPECT_EQ(store().load<game::OrderedMap<float>>("frontSuspensionsSpring_Data").at("hachiroku"), factory);
    EXPECT_EQ(keys().size(), 38u);
}

TEST_F(SaveSchemaTest, FirstStartInterruptedBeforeItsMarkStartsAgain) {
    // A file holding only part of the first start's writes, as a kill leaves it.
    store().save("wallet", std::int32_t{25000});
    store().save("current_car", "hachiroku");
    core& state = wake();
    EXPECT_EQ(state.wallet, 25000);
    EXPECT_EQ(keys(), firstStartOrder());
}

}  // namespace
}  // namespace state_test
