// Start-ups on a save that reads whole but holds values the game cannot use. Each row damages the
// save of a played game, then checks that the start-up load gives a usable state with one log line
// per fallback, that the next save leaves nothing for the following start to mend, and that the
// game binary on that folder opens the garage page, the map page and a timed run without an
// exception in its log.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/engine.h"
#include "game/car_setup/car_parameters.h"
#include "game/common/tuning_ranges.h"
#include "game/state/catalogue.h"
#include "support/game/state_fixture.h"
#include "support/run_game.h"

namespace state_test {
namespace {

using game::core;
using game::OrderedMap;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class LoadedValuesTest;

// One damaged start-up.
struct damagedStart {
    const char* name;                                  // the test's name
    std::function<void(LoadedValuesTest&)> damage;     // edits the save of a played game
    int fallbacks;                                     // log lines the load check writes
    std::function<void(LoadedValuesTest&, const core&)> expect;  // the loaded state is usable
};

// Names a row in test output.
void PrintTo(const damagedStart& row, std::ostream* os) { *os << row.name; }

class LoadedValuesTest : public StateTest, public testing::WithParamInterface<damagedStart> {
public:
    using StateTest::eng;
    using StateTest::setValueText;
    using StateTest::store;
    // Rewrites the stored table `key` after `edit` changed it.
    template <typename V>
    void editTable(const std::string& key, const std::function<void(OrderedMap<V>&)>& edit) {
        OrderedMap<V> table = store().load<OrderedMap<V>>(key);
        edit(table);
        store().save(key, game::SaveValue(table));
    }
    // Rewrites the stored table `key` without the entries of `drop`.
    template <typename V>
    void dropEntries(const std::string& key, const std::vector<std::string>& drop) {
        OrderedMap<V> kept;
        for (const auto& [k, v] : store().load<OrderedMap<V>>(key))
            if (std::find(drop.begin(), drop.end(), k) == drop.end()) kept.set(k, v);
        store().save(key, game::SaveValue(kept));
    }
    // The factory record of a car key.
    const game::carDefaultParameters& factory(const std::string& car) {
        const auto* r = eng().resources().load<game::carDefaultParameters>("defaultParameters/" + car);
        if (!r) throw std::runtime_error("no factory record for " + car);
        return *r;
    }
    // The workshop's range of a slider for a car key, widened by the factory value as the load does.
    std::pair<float, float> range(const std::string& car, game::tuningSliderIndex slider, float factoryValue) {
        const game::tuningRange r = game::tuningRangesOf(game::tuningStageOf(car))[slider];
        return {std::min(r.min, factoryValue), std::max(r.max, factoryValue)};
    }
    // Number of load-check lines in this launch's log.
    int fallbackLines() const {
        const auto& lines = eng().log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("load check:") != std::string::npos;
        }));
    }
    // A table of the first start, from a fresh construction.
    static game::coreTables firstStart() { return {}; }
};

// The game binary on the case's folder: the garage page, the map page, then a timed run.
const char* const kOpenEverything =
    "wait-for-scene Garage\n"
    "tap navigation_bar(garage_panel)\n"
    "print frontSpringText\n"
    "tap navigation_bar(map_selection_panel)\n"
    "tap select_map(FUJI MOUNT)\n"
    "tap config_bttn(FUJI MOUNT,config_1,1)\n"
    "tap start_bttn\n"
    "wait 8\n"
    "print timer_and_drift_pts_panel\n"
    "quit\n";

TEST_P(LoadedValuesTest, StartsUsableAndSavesOnlyUsableValues) {
    const damagedStart& row = GetParam();
    {
        core& played = wake();
        played.wallet = 4242;
        played.purchased_cars.set("kanjo", true);
        eng().applicationPause(true);
    }
    restart();
    row.damage(*this);

    core& state = wake();
    EXPECT_EQ(fallbackLines(), row.fallbacks);
    row.expect(*this, state);
    state.onApplicationQuit();
    restart();

    // What the quit wrote needs no fallback, and holds the fallen-back values.
    core& again = wake();
    EXPECT_EQ(fallbackLines(), 0);
    row.expect(*this, again);
    restart();

    const testing_support::TempDir tmp("slipangle-loaded-values");
    const std::string& work = tmp.path();
    testing_support::writeFile(work + "/script.txt", kOpenEverything);
    const testing_support::GameRun run = testing_support::runGame(
        {"--headless", "--seconds", "60", "--data-dir", root.string(), "--script", work + "/script.txt", "--log", work + "/log.txt"});
    const std::string log = testing_support::readFile(work + "/log.txt");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
    EXPECT_EQ(log.find("load check:"), std::string::npos) << log;
    EXPECT_NE(run.out.find("frontSpringText: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("timer_and_drift_pts_panel: active"), std::string::npos) << run.out << log;
}

void expectOwnedOnly(const core& s, const std::vector<std::string>& owned) {
    EXPECT_EQ(s.purchased_cars.keys(), game::catalogueKeys());
    for (const auto& [car, isOwned] : s.purchased_cars)
        EXPECT_EQ(isOwned, std::find(owned.begin(), owned.end(), car) != owned.end()) << car;
}

const damagedStart kRows[] = {
    {"EmptyPurchasedCars", [](LoadedValuesTest& t) { t.store().save("purchased_cars", game::SaveValue(OrderedMap<bool>{})); }, 1,
     [](LoadedValuesTest&, const core& s) {
         expectOwnedOnly(s, {"hachiroku"});
         EXPECT_EQ(s.current_car, "hachiroku");
     }},
    {"PartialPurchasedCars",
     [](LoadedValuesTest& t) {
         OrderedMap<bool> two;
         two.set("hachiroku", true);
         two.set("kanjo", true);
         t.store().save("purchased_cars", game::SaveValue(two));
     },
     1, [](LoadedValuesTest&, const core& s) { expectOwnedOnly(s, {"hachiroku", "kanjo"}); }},
    {"UnknownCurrentCarBecomesAnOwnedCar",
     [](LoadedValuesTest& t) {
         t.editTable<bool>("purchased_cars", [](OrderedMap<bool>& m) { m.set("hachiroku", false); });
         t.store().save("current_car", "ghost_stage_9_drift");
     },
     1, [](LoadedValuesTest&, const core& s) { EXPECT_EQ(s.current_car, "kanjo"); }},
    {"NegativeWallet", [](LoadedValuesTest& t) { t.setValueText("wallet", "-5"); }, 1,
     [](LoadedValuesTest&, const core& s) { EXPECT_EQ(s.wallet, 0); }},
    {"FrameRateZero", [](LoadedValuesTest& t) { t.setValueText("frameRate", "0"); }, 1,
     [](LoadedValuesTest&, const core&) { EXPECT_EQ(core::frameRate, 60); }},
    {"FrameRateNotOffered", [](LoadedValuesTest& t) { t.setValueText("frameRate", "45"); }, 1,
     [](LoadedValuesTest&, const core&) { EXPECT_EQ(core::frameRate, 60); }},
    {"ScreenPercentResOutOfTheSelector", [](LoadedValuesTest& t) { t.setValueText("screenPercentRes", "-100"); }, 1,
     [](LoadedValuesTest&, const core& s) { EXPECT_EQ(s.screenPercentRes, 80); }},
    {"ScreenPercentResBetweenChoices", [](LoadedValuesTest& t) { t.setValueText("screenPercentRes", "85"); }, 1,
     [](LoadedValuesTest&, const core& s) { EXPECT_EQ(s.screenPercentRes, 80); }},
    {"UnknownQualityName", [](LoadedValuesTest& t) { t.store().save("graphicsQualityLevel", "cinematic"); }, 1,
     [](LoadedValuesTest&, const core&) { EXPECT_EQ(core::graphicsQualityLevel, "high"); }},
    {"UnknownTreesValue", [](LoadedValuesTest& t) { t.store().save("treesValue", "dense"); }, 1,
     [](LoadedValuesTest&, const core&) { EXPECT_EQ(core::treesValue, "medium"); }},
    {"BadVolumeAndTilt",
     [](LoadedValuesTest& t) {
         t.setValueText("generalVolume", "NaN");
         t.setValueText("gyroSensetive", "40");
     },
     2,
     [](LoadedValuesTest&, const core& s) {
         EXPECT_EQ(s.generalVolume, 1.0f);
         EXPECT_EQ(s.gyroSensetive, 1.35f);
     }},
    {"VolumeAboveFull", [](LoadedValuesTest& t) { t.setValueText("generalVolume", "1E+30"); }, 1,
     [](LoadedValuesTest&, const core& s) { EXPECT_EQ(s.generalVolume, 1.0f); }},
    {"NaNTuningTakesTheFactoryValue",
     [](LoadedValuesTest& t) {
         t.editTable<float>("frontSuspensionsSpring_Data", [](OrderedMap<float>& m) { m.set("hachiroku", kNaN); });
         t.editTable<engine::Vector3>("frontTrackWidth_Data", [](OrderedMap<engine::Vector3>& m) {
             m.set("hachiroku", {kNaN, kNaN, kNaN});
         });
     },
     2,
     [](LoadedValuesTest& t, const core& s) {
         const auto& f = t.factory("hachiroku");
         EXPECT_EQ(s.frontSuspensionsSpring_Data.at("hachiroku"), f.frontSpring);
         EXPECT_EQ(s.frontTrackWidth_Data.at("hachiroku"), f.frontTrackWidth);
     }},
    {"HugeTuningIsClampedIntoTheWorkshopRange",
     [](LoadedValuesTest& t) {
         t.editTable<float>("brakeTorque_Data", [](OrderedMap<float>& m) { m.set("hachiroku", 1e30f); });
         t.editTable<float>("rearCamberAngle_Data", [](OrderedMap<float>& m) { m.set("kanjo_stage_3_drift", -1e30f); });
         t.editTable<engine::Vector3>("rearTrackWidth_Data", [](OrderedMap<engine::Vector3>& m) {
             const engine::Vector3 v = m.at("hachiroku");
             m.set("hachiroku", {-1e30f, v.y, 1e30f});
         });
     },
     3,
     [](LoadedValuesTest& t, const core& s) {
         const auto& f = t.factory("hachiroku");
         EXPECT_EQ(s.brakeTorque_Data.at("hachiroku"), t.range("hachiroku", game::kBrakeTorqueSlider, f.maxBrakeTorque).second);
         const auto& f3 = t.factory("kanjo_stage_3_drift");
         EXPECT_EQ(s.rearCamberAngle_Data.at("kanjo_stage_3_drift"),
                   t.range("kanjo_stage_3_drift", game::kRearCamberSlider, f3.rearCamberAngle).first);
         // The widest track the stock workshop sets: 0.01 m outward of the factory wheel.
         const engine::Vector3 track = s.rearTrackWidth_Data.at("hachiroku");
         EXPECT_NEAR(track.x, -(std::abs(f.rearTrackWidth.x) + 0.01f), 1e-6);
         EXPECT_EQ(track.y, f.rearTrackWidth.y);
         EXPECT_EQ(track.z, f.rearTrackWidth.z);
     }},
    {"MissingPerCarEntriesTakeTheFactoryAndCatalogueValues",
     [](LoadedValuesTest& t) {
         t.dropEntries<float>("maxSteerAngle_Data", {"hachiroku", "kanjo_stage_2_drift"});
         t.dropEntries<std::string>("carColors_Data", {"hachiroku"});
         t.dropEntries<std::string>("wheelsOnCars_Data", {"hachiroku"});
     },
     3,
     [](LoadedValuesTest& t, const core& s) {
         for (const char* car : {"hachiroku", "kanjo_stage_2_drift"})
             EXPECT_EQ(s.maxSteerAngle_Data.at(car), t.factory(car).maxSteerAngle) << car;
         EXPECT_EQ(s.carColors_Data.at("hachiroku"), LoadedValuesTest::firstStart().carColors_Data.at("hachiroku"));
         ASSERT_NE(t.factory("hachiroku").currentWheels, nullptr);
         EXPECT_EQ(s.wheelsOnCars_Data.at("hachiroku"), t.factory("hachiroku").currentWheels->wheelName);
         // Lookups by key only: the 98 cars are all there.
         EXPECT_EQ(s.maxSteerAngle_Data.size(), 98u);
     }},
    {"UnknownPaintAndWheelNamesTakeTheFirstStartOnes",
     [](LoadedValuesTest& t) {
         t.editTable<std::string>("carColors_Data", [](OrderedMap<std::string>& m) { m.set("hachiroku", "ghostMetallic"); });
         t.editTable<std::string>("wheelsColorOnCars_Data", [](OrderedMap<std::string>& m) { m.set("sharp", "nowhereChrome"); });
         t.editTable<std::string>("wheelsOnCars_Data", [](OrderedMap<std::string>& m) { m.set("kanjo", "squareWheels"); });
     },
     3,
     [](LoadedValuesTest& t, const core& s) {
         const auto& fresh = LoadedValuesTest::firstStart();
         EXPECT_EQ(s.carColors_Data.at("hachiroku"), fresh.carColors_Data.at("hachiroku"));
         EXPECT_EQ(s.wheelsColorOnCars_Data.at("sharp"), fresh.wheelsColorOnCars_Data.at("sharp"));
         ASSERT_NE(t.factory("kanjo").currentWheels, nullptr);
         EXPECT_EQ(s.wheelsOnCars_Data.at("kanjo"), t.factory("kanjo").currentWheels->wheelName);
     }},
    {"PartialConfigsGetTheirPlacesBackAndLoseUnknownOnes",
     [](LoadedValuesTest& t) {
         OrderedMap<bool> configs;
         configs.set("freeRide", true);
         configs.set("config_1", true);
         configs.set("config_9_ghost", true);
         t.store().save("fuji_mount_purchased_configs", game::SaveValue(configs));
     },
     2,
     [](LoadedValuesTest&, const core& s) {
         const OrderedMap<bool>& built = LoadedValuesTest::firstStart().fuji_mount_purchased_configs;
         EXPECT_EQ(s.fuji_mount_purchased_configs.keys(), built.keys());
         EXPECT_TRUE(s.fuji_mount_purchased_configs.at("config_1"));
         for (std::size_t i = 2; i < built.size(); ++i) EXPECT_EQ(s.fuji_mount_purchased_configs.valueAt(i), built.valueAt(i));
     }},
    {"PartialMapsKeepTheMapOrder",
     [](LoadedValuesTest& t) {
         OrderedMap<bool> maps;
         maps.set("FUJI MOUNT", true);
         maps.set("RAVIK CITY", true);
         t.store().save("purchased_maps", game::SaveValue(maps));
     },
     1,
     [](LoadedValuesTest&, const core& s) {
         EXPECT_EQ(s.purchased_maps.keys(), LoadedValuesTest::firstStart().purchased_maps.keys());
         EXPECT_TRUE(s.purchased_maps.at("RAVIK CITY"));
         EXPECT_TRUE(s.purchased_maps.at("TRAINING BASE"));  // owned from the first start
         EXPECT_FALSE(s.purchased_maps.at("VELOCITY HILL"));
     }},
};

INSTANTIATE_TEST_SUITE_P(DamagedStarts, LoadedValuesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<damagedStart>& info) { return std::string(info.param.name); });

// A save written by the game itself needs no fallback at all: the check never fires on good values,
// stage by stage and at every slider's ends.
TEST_F(StateTest, GoodValuesAtTheRangeEndsNeedNoFallback) {
    {
        core& s = wake();
        for (const std::string& car : game::catalogueKeys()) {
            const auto& r = game::tuningRangesOf(game::tuningStageOf(car));
            s.frontSuspensionsSpring_Data.set(car, r[game::kFrontSpringSlider].max);
            s.rearSuspensionsDistance_Data.set(car, r[game::kRearDistanceSlider].min);
            s.brakeTorque_Data.set(car, r[game::kBrakeTorqueSlider].max);
            // The workshop's widest track: the factory wheel moved out by the slider's maximum.
            engine::Vector3 v = s.frontTrackWidth_Data.at(car);
            v.x = -std::abs(v.x) - r[game::kFrontTrackWidthSlider].max;
            s.frontTrackWidth_Data.set(car, v);
        }
        s.wallet = 0;
        core::frameRate = 90;
        s.screenPercentRes = 30;
        s.generalVolume = 0;
        s.gyroSensetive = 3;
        eng().applicationPause(true);
    }
    restart();
    wake();
    EXPECT_FALSE(logged("load check:"));
}

}  // namespace
}  // namespace state_test
