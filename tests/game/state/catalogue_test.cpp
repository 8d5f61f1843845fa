// The car catalogue as the game state holds it after construction.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/common/car_key.h"
#include "game/state/catalogue.h"
#include "game/state/core_tables.h"

namespace {

// Checks the catalogue by its structure and by chosen samples, where the row-by-row test compares
// every figure. The fixture builds a new coreTables for each test, and the tests only read it, so
// they do not depend on their order. kBases is the reference for the key order; the key list of
// car_name, checked against it, is in turn the reference for the other tables.
const std::vector<std::string> kBases = {"hachiroku", "sharp", "kanjo", "slider99", "generation", "beatz", "gearGrinder",
                                         "screamer", "super", "typeS", "legacy", "storm", "opposite", "modelG"};

class CatalogueTest : public ::testing::Test {
protected:
    game::coreTables t;
};

// The base at index b holds positions b * 7 to b * 7 + 6: the bare key, then three drift stages,
// then three racing stages. For kanjo b is 2, so kanjo_stage_2_racing, entry 5, must stand at 19.
TEST_F(CatalogueTest, HoldsFourteenBasesOfSevenKeysInOrder) {
    const std::vector<std::string> keys = t.car_name.keys();
    // Stops the test on a wrong count, because keys is indexed below without a bounds check; the
    // last index read is 13 * 7 + 6 = 97.
    ASSERT_EQ(keys.size(), 98u);
    for (std::size_t b = 0; b < kBases.size(); ++b) {
        const std::vector<std::string> expected = {kBases[b],
                                                   kBases[b] + "_stage_1_drift",  kBases[b] + "_stage_2_drift",
                                                   kBases[b] + "_stage_3_drift",  kBases[b] + "_stage_1_racing",
                                                   kBases[b] + "_stage_2_racing", kBases[b] + "_stage_3_racing"};
        for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(keys[b * 7 + i], expected[i]);
    }
    EXPECT_EQ(game::catalogueKeys(), keys);
}

// Comparing whole key lists catches a missing key, a surplus key and a changed order alike, which
// lookups by key alone would not.
TEST_F(CatalogueTest, EveryCatalogueTableHoldsTheSameKeysInTheSameOrder) {
    const std::vector<std::string> keys = t.car_name.keys();
    EXPECT_EQ(t.horse_power.keys(), keys);
    EXPECT_EQ(t.torque.keys(), keys);
    EXPECT_EQ(t.weight.keys(), keys);
    EXPECT_EQ(t.wheel_drive.keys(), keys);
    EXPECT_EQ(t.car_price.keys(), keys);
    EXPECT_EQ(t.purchased_cars.keys(), keys);
    EXPECT_EQ(t.carColors_Data.keys(), keys);
    EXPECT_EQ(t.wheelsColorOnCars_Data.keys(), keys);
    for (const std::string& k : keys) {
        EXPECT_TRUE(game::parseCarKey(k).has_value()) << k;
        const std::string drive = t.wheel_drive.at(k);
        EXPECT_TRUE(drive == "RWD" || drive == "FWD" || drive == "AWD") << k;
        EXPECT_GT(t.horse_power.at(k), 0) << k;
        EXPECT_GT(t.torque.at(k), 0) << k;
        EXPECT_GT(t.weight.at(k), 0) << k;
        EXPECT_GT(t.car_price.at(k), 0) << k;
    }
}

TEST_F(CatalogueTest, TuningAndWheelTablesStartEmpty) {
    EXPECT_TRUE(t.frontTrackWidth_Data.empty());
    EXPECT_TRUE(t.rearTrackWidth_Data.empty());
    EXPECT_TRUE(t.frontSuspensionsDistance_Data.empty());
    EXPECT_TRUE(t.rearSuspensionsDistance_Data.empty());
    EXPECT_TRUE(t.frontCamberAngle_Data.empty());
    EXPECT_TRUE(t.rearCamberAngle_Data.empty());
    EXPECT_TRUE(t.frontSuspensionsSpring_Data.empty());
    EXPECT_TRUE(t.rearSuspensionsSpring_Data.empty());
    EXPECT_TRUE(t.frontSuspensionsDamping_Data.empty());
    EXPECT_TRUE(t.rearSuspensionsDamping_Data.empty());
    EXPECT_TRUE(t.brakeTorque_Data.empty());
    EXPECT_TRUE(t.maxSteerAngle_Data.empty());
    EXPECT_TRUE(t.steeringSensetivity_Data.empty());
    EXPECT_TRUE(t.antiRollFrontHorizontal_Data.empty());
    EXPECT_TRUE(t.antiRollRearHorizontal_Data.empty());
    EXPECT_TRUE(t.wheelsOnCars_Data.empty());
    // The paint tables are the contrast to the empty ones: wheelsOnCars_Data starts without
    // entries, while wheelsColorOnCars_Data already has a rim paint for each key.
    EXPECT_EQ(t.carColors_Data.size(), 98u);
    EXPECT_EQ(t.wheelsColorOnCars_Data.size(), 98u);
}

TEST_F(CatalogueTest, OnlyTheHachirokuIsOwnedAtFirst) {
    int owned = 0;
    for (const auto& [key, on] : t.purchased_cars) owned += on ? 1 : 0;
    // The count alone would accept any one car, and the lookup alone would accept further owned
    // ones; together they leave only hachiroku.
    EXPECT_EQ(owned, 1);
    EXPECT_TRUE(t.purchased_cars.at("hachiroku"));
    EXPECT_FALSE(t.purchased_cars.at("hachiroku_stage_1_drift"));
    EXPECT_EQ(game::kStartingCar, "hachiroku");
}

TEST_F(CatalogueTest, AllKeysOfABaseShowTheBaseDisplayName) {
    struct Case { const char* key; const char* name; };
    const Case cases[] = {{"gearGrinder_stage_2_racing", "GEAR GRINDER"}, {"typeS", "TYPE S"},
                          {"typeS_stage_3_drift", "TYPE S"},              {"modelG_stage_1_racing", "MODEL G"},
                          {"slider99_stage_2_drift", "SLIDER99"},         {"hachiroku", "HACHIROKU"}};
    for (const Case& c : cases) EXPECT_EQ(t.car_name.at(c.key), c.name) << c.key;
    // This loop compares the game's data with itself, so it shows that the keys of a base agree
    // but not that the text is right. The hand-written samples above pin the text, including the
    // space in TYPE S, which upper-casing the key would not give.
    for (const game::catalogueBase& car : game::carCatalogue())
        for (const std::string& k : game::keysOfBase(car.key)) EXPECT_EQ(t.car_name.at(k), car.displayName) << k;
}

// The samples show that neither mode nor stage settles the drive alone: kanjo is FWD except in
// drift, while generation and modelG drift with RWD at stages 1 and 2 and with AWD at stage 3.
TEST_F(CatalogueTest, DriveChangesWithTheModeWhereTheCarsSaySo) {
    struct Case { const char* key; const char* drive; };
    const Case cases[] = {{"kanjo", "FWD"},
                          {"kanjo_stage_1_drift", "RWD"},
                          {"kanjo_stage_1_racing", "FWD"},
                          {"kanjo_stage_3_racing", "FWD"},
                          {"generation", "AWD"},
                          {"generation_stage_1_drift", "RWD"},
                          {"generation_stage_2_drift", "RWD"},
                          {"generation_stage_3_drift", "AWD"},
                          {"modelG_stage_1_drift", "RWD"},
                          {"modelG_stage_2_drift", "RWD"},
                          {"modelG_stage_3_drift", "AWD"},
                          {"opposite", "AWD"},
                          {"opposite_stage_1_drift", "RWD"},
                          {"opposite_stage_3_racing", "AWD"}};
    for (const Case& c : cases) EXPECT_EQ(t.wheel_drive.at(c.key), c.drive) << c.key;
}

TEST_F(CatalogueTest, FiguresOfSampleRows) {
    // Filled by position, with four integers in a row and no drive column between weight and
    // price, unlike the rows of the full price list.
    struct Case { const char* key; int hp, torque, weight, price; const char* body; const char* rim; };
    const Case cases[] = {
        {"hachiroku", 125, 144, 1040, 14500, "whiteMetallic", "grayMatte"},
        {"slider99_stage_1_racing", 360, 410, 1200, 94000, "justYellowMetallic", "grayMatte"},
        {"kanjo_stage_3_racing", 480, 550, 993, 25830, "justYellowFadedMetallic", "grayMetallic"},
        {"legacy_stage_3_drift", 820, 983, 1200, 38500, "skyBlueChrome", "blackMatte"},
        {"modelG_stage_3_drift", 1700, 2000, 1399, 31563, "silverChrome", "deepGrayMatte"},
        {"modelG_stage_3_racing", 900, 900, 1399, 32563, "goldChrome", "blackMatte"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.horse_power.at(c.key), c.hp) << c.key;
        EXPECT_EQ(t.torque.at(c.key), c.torque) << c.key;
        EXPECT_EQ(t.weight.at(c.key), c.weight) << c.key;
        EXPECT_EQ(t.car_price.at(c.key), c.price) << c.key;
        EXPECT_EQ(t.carColors_Data.at(c.key), c.body) << c.key;
        EXPECT_EQ(t.wheelsColorOnCars_Data.at(c.key), c.rim) << c.key;
    }
}

TEST_F(CatalogueTest, StageOnePricesAreLowExceptTheSlider99Racer) {
    for (const std::string& k : t.car_price.keys()) {
        const auto v = game::parseCarKey(k);
        // Base keys must parse to a stage other than 1, or kanjo at 24280 would break the upper
        // bound. The bounds are inclusive and are real prices: 4500 is hachiroku_stage_1_drift and
        // 19400 is beatz_stage_1_racing.
        if (v->stage != 1 || k == "slider99_stage_1_racing") continue;
        EXPECT_GE(t.car_price.at(k), 4500) << k;
        EXPECT_LE(t.car_price.at(k), 19400) << k;
    }
    EXPECT_EQ(t.car_price.at("slider99_stage_1_racing"), 94000);
}

TEST_F(CatalogueTest, UsesExactlyTheThirtyPaintNames) {
    const std::vector<std::string> expected = {
        "whiteMetallic",         "grayMatte",          "justBlueMetallic",     "redMetallic",
        "skyBlueFadedMetallic",  "grayMetallic",       "deepGrayMetallic",     "justYellowFadedMetallic",
        "redFadedMetallic",      "blackMetallic",      "justYellowMetallic",   "blackMatte",
        "whiteMatte",            "deepGrayMatte",      "justOrangeMetallic",   "seaBlueFadedMetallic",
        "forceYellowMetallic",   "justBlueMatte",      "skyBlueChrome",        "lemonMetallic",
        "spaceBlueMetallic",     "veryRaspberryMetallic", "grayChrome",        "forceYellowFadedMetallic",
        "goldChrome",            "orangeMetallic",     "spaceBlueFadedMetallic", "turquoiseMatte",
        "justBlueFadedMetallic", "silverChrome"};
    // The order counts as well as the names. It is that of first appearance in the catalogue, body
    // before rim: hachiroku gives whiteMetallic and grayMatte, then the sharp drift stages add
    // justBlueMetallic. A new paint on an early row therefore belongs in the middle of this list,
    // not at its end.
    EXPECT_EQ(game::cataloguePaintNames(), expected);
}

// Lookups are exact and case-sensitive: HACHIROKU is a display name and not a key. A table throws
// for an unknown key, while findCatalogueEntry returns null, both for a stage that does not exist
// and for an unknown base.
TEST_F(CatalogueTest, LookupOfAnUnknownKeyFails) {
    EXPECT_THROW(t.car_name.at("hachiroku_stage_4_drift"), std::out_of_range);
    EXPECT_THROW(t.purchased_cars.at("HACHIROKU"), std::out_of_range);
    EXPECT_EQ(game::findCatalogueEntry("hachiroku_stage_4_drift"), nullptr);
    EXPECT_EQ(game::findCatalogueEntry("nosuchcar"), nullptr);
    ASSERT_NE(game::findCatalogueEntry("storm_stage_2_racing"), nullptr);
    EXPECT_EQ(game::findCatalogueEntry("storm_stage_2_racing")->bodyPaint, "forceYellowFadedMetallic");
}

}  // namespace
