// Every row of the car catalogue as a freshly constructed game state holds it, against the
// published price list written out here by hand: display name, power, torque, weight, driven
// wheels, price, starting body and rim paint, and starting ownership of all 98 keys, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/state/core_tables.h"

namespace {

// Keeps the expected figures as plain rows and compares them with a newly built game::coreTables.
// The single test first makes sure that the list and the table have the same length, then pairs
// row i with key i and uses the row's key to look up the other columns. Display names stand
// outside the rows, in a map keyed by base car. The rows are literals and not taken from the
// catalogue's code, so a changed figure fails here until both places agree. They are filled by
// position: swapping power and torque in a row still compiles and shows up only when the test
// runs.
struct carRow {
    // Either the bare base, such as typeS, or the base with a stage from 1 to 3 and a mode, such
    // as typeS_stage_2_drift. The pointer refers to a string literal, so a row owns nothing.
    const char* key;
    std::int32_t horsePower;  // hp
    std::int32_t torque;      // N·m
    // Weight follows the stage and not the mode: both stage 2 keys of sharp weigh 1150, both stage
    // 3 keys 1090.
    std::int32_t weight;      // kg
    const char* drive;
    // Each key has its own price, and a higher stage can be cheaper: slider99_stage_1_racing costs
    // 94000, slider99_stage_2_racing 24500.
    std::int32_t price;       // credits
    // Given per key, since a tuned car may start in another paint than its base: sharp is
    // whiteMetallic, its drift stages justBlueMetallic and its racing stages redMetallic.
    const char* bodyPaint;
    // Rims can change with the stage too: the drift stages of legacy go from deepGrayMatte to
    // whiteMatte to blackMatte.
    const char* rimPaint;
};

// The price list, one row per car key in catalogue order.
const carRow kPriceList[] = {
    {"hachiroku", 125, 144, 1040, "RWD", 14500, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_1_drift", 153, 171, 1040, "RWD", 4500, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_2_drift", 224, 272, 950, "RWD", 18440, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_3_drift", 318, 385, 900, "RWD", 28250, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_1_racing", 153, 171, 1040, "RWD", 5000, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_2_racing", 224, 272, 950, "RWD", 20230, "whiteMetallic", "grayMatte"},
    {"hachiroku_stage_3_racing", 318, 385, 900, "RWD", 29800, "whiteMetallic", "grayMatte"},
    {"sharp", 199, 210, 1260, "RWD", 28900, "whiteMetallic", "grayMatte"},
    {"sharp_stage_1_drift", 250, 270, 1230, "RWD", 7400, "justBlueMetallic", "grayMatte"},
    {"sharp_stage_2_drift", 380, 420, 1150, "RWD", 15500, "justBlueMetallic", "grayMatte"},
    {"sharp_stage_3_drift", 530, 600, 1090, "RWD", 25400, "justBlueMetallic", "grayMatte"},
    {"sharp_stage_1_racing", 250, 270, 1230, "RWD", 7500, "redMetallic", "grayMatte"},
    {"sharp_stage_2_racing", 380, 420, 1150, "RWD", 15800, "redMetallic", "grayMatte"},
    {"sharp_stage_3_racing", 530, 600, 1090, "RWD", 25510, "redMetallic", "grayMatte"},
    {"kanjo", 190, 205, 1140, "FWD", 24280, "skyBlueFadedMetallic", "grayMetallic"},
    {"kanjo_stage_1_drift", 250, 280, 1108, "RWD", 9430, "deepGrayMetallic", "grayMetallic"},
    {"kanjo_stage_2_drift", 360, 410, 1044, "RWD", 14510, "deepGrayMetallic", "grayMetallic"},
    {"kanjo_stage_3_drift", 490, 550, 993, "RWD", 26255, "deepGrayMetallic", "grayMetallic"},
    {"kanjo_stage_1_racing", 250, 280, 1108, "FWD", 7500, "justYellowFadedMetallic", "grayMetallic"},
    {"kanjo_stage_2_racing", 360, 410, 1044, "FWD", 14800, "justYellowFadedMetallic", "grayMetallic"},
    {"kanjo_stage_3_racing", 480, 550, 993, "FWD", 25830, "justYellowFadedMetallic", "grayMetallic"},
    {"slider99", 290, 300, 1230, "RWD", 41000, "redFadedMetallic", "grayMatte"},
    {"slider99_stage_1_drift", 365, 430, 1200, "RWD", 9850, "redFadedMetallic", "grayMatte"},
    {"slider99_stage_2_drift", 580, 650, 1080, "RWD", 24000, "blackMetallic", "grayMatte"},
    {"slider99_stage_3_drift", 1100, 1400, 990, "RWD", 31200, "blackMetallic", "grayMatte"},
    {"slider99_stage_1_racing", 360, 410, 1200, "RWD", 94000, "justYellowMetallic", "grayMatte"},
    {"slider99_stage_2_racing", 520, 525, 1080, "RWD", 24500, "justYellowMetallic", "grayMatte"},
    {"slider99_stage_3_racing", 775, 800, 990, "RWD", 31700, "justYellowMetallic", "grayMatte"},
    {"generation", 285, 330, 1372, "AWD", 48300, "deepGrayMetallic", "grayMatte"},
    {"generation_stage_1_drift", 350, 490, 1300, "RWD", 12940, "redMetallic", "grayMatte"},
    {"generation_stage_2_drift", 480, 564, 1225, "RWD", 20650, "blackMatte", "grayMatte"},
    {"generation_stage_3_drift", 1400, 1448, 1140, "AWD", 35000, "whiteMatte", "grayMatte"},
    {"generation_stage_1_racing", 350, 400, 1300, "AWD", 11940, "justYellowMetallic", "grayMatte"},
    {"generation_stage_2_racing", 480, 520, 1225, "AWD", 23650, "justYellowMetallic", "grayMatte"},
    {"generation_stage_3_racing", 630, 678, 1140, "AWD", 31200, "justYellowMetallic", "grayMatte"},
    {"beatz", 315, 300, 1499, "RWD", 29000, "redMetallic", "grayMatte"},
    {"beatz_stage_1_drift", 399, 400, 1400, "RWD", 18200, "deepGrayMetallic", "grayMatte"},
    {"beatz_stage_2_drift", 472, 480, 1270, "RWD", 21270, "deepGrayMetallic", "grayMatte"},
    {"beatz_stage_3_drift", 583, 600, 1193, "RWD", 32193, "deepGrayMetallic", "grayMatte"},
    {"beatz_stage_1_racing", 381, 368, 1400, "RWD", 19400, "deepGrayMetallic", "grayMatte"},
    {"beatz_stage_2_racing", 465, 481, 1270, "RWD", 24270, "deepGrayMetallic", "grayMatte"},
    {"beatz_stage_3_racing", 577, 579, 1193, "RWD", 33193, "deepGrayMetallic", "grayMatte"},
    {"gearGrinder", 240, 260, 1160, "RWD", 35000, "deepGrayMetallic", "grayMatte"},
    {"gearGrinder_stage_1_drift", 365, 391, 1050, "RWD", 15490, "blackMetallic", "grayMatte"},
    {"gearGrinder_stage_2_drift", 474, 544, 950, "RWD", 24350, "blackMetallic", "grayMatte"},
    {"gearGrinder_stage_3_drift", 610, 683, 870, "RWD", 29900, "blackMetallic", "grayMatte"},
    {"gearGrinder_stage_1_racing", 360, 361, 1050, "RWD", 16000, "redFadedMetallic", "grayMatte"},
    {"gearGrinder_stage_2_racing", 451, 449, 950, "RWD", 21100, "redFadedMetallic", "grayMatte"},
    {"gearGrinder_stage_3_racing", 578, 599, 870, "RWD", 29430, "redFadedMetallic", "grayMatte"},
    {"screamer", 288, 344, 1250, "RWD", 29900, "redMetallic", "deepGrayMatte"},
    {"screamer_stage_1_drift", 355, 432, 1190, "RWD", 14730, "whiteMetallic", "deepGrayMatte"},
    {"screamer_stage_2_drift", 471, 560, 1030, "RWD", 22450, "whiteMetallic", "deepGrayMatte"},
    {"screamer_stage_3_drift", 583, 628, 980, "RWD", 31500, "whiteMetallic", "deepGrayMatte"},
    {"screamer_stage_1_racing", 355, 432, 1190, "RWD", 15000, "justBlueMetallic", "deepGrayMatte"},
    {"screamer_stage_2_racing", 471, 560, 1030, "RWD", 23240, "justBlueMetallic", "deepGrayMatte"},
    {"screamer_stage_3_racing", 583, 628, 980, "RWD", 32100, "justBlueMetallic", "deepGrayMatte"},
    {"super", 310, 400, 1410, "RWD", 39900, "justOrangeMetallic", "grayMatte"},
    {"super_stage_1_drift", 400, 498, 1325, "RWD", 11300, "justOrangeMetallic", "grayMatte"},
    {"super_stage_2_drift", 550, 641, 1200, "RWD", 25700, "justOrangeMetallic", "grayMatte"},
    {"super_stage_3_drift", 910, 1065, 1090, "RWD", 34830, "justOrangeMetallic", "grayMatte"},
    {"super_stage_1_racing", 400, 498, 1325, "RWD", 12300, "justOrangeMetallic", "grayMatte"},
    {"super_stage_2_racing", 550, 640, 1200, "RWD", 26000, "justOrangeMetallic", "grayMatte"},
    {"super_stage_3_racing", 910, 1000, 1090, "RWD", 35200, "justOrangeMetallic", "grayMatte"},
    {"typeS", 170, 214, 1203, "RWD", 27500, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_1_drift", 270, 332, 1115, "RWD", 14300, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_2_drift", 433, 510, 1034, "RWD", 29900, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_3_drift", 773, 943, 961, "RWD", 38150, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_1_racing", 270, 332, 1115, "RWD", 15000, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_2_racing", 433, 510, 1034, "RWD", 21100, "seaBlueFadedMetallic", "grayMatte"},
    {"typeS_stage_3_racing", 600, 743, 961, "RWD", 39200, "seaBlueFadedMetallic", "grayMatte"},
    {"legacy", 490, 505, 1430, "RWD", 38000, "deepGrayMetallic", "grayMatte"},
    {"legacy_stage_1_drift", 550, 590, 1400, "RWD", 12499, "forceYellowMetallic", "deepGrayMatte"},
    {"legacy_stage_2_drift", 630, 690, 1330, "RWD", 27800, "justBlueMatte", "whiteMatte"},
    {"legacy_stage_3_drift", 820, 983, 1200, "RWD", 38500, "skyBlueChrome", "blackMatte"},
    {"legacy_stage_1_racing", 530, 525, 1400, "RWD", 12000, "redMetallic", "grayMatte"},
    {"legacy_stage_2_racing", 590, 592, 1330, "RWD", 26430, "redMetallic", "grayMatte"},
    {"legacy_stage_3_racing", 700, 711, 1200, "RWD", 37865, "redMetallic", "grayMatte"},
    {"storm", 630, 630, 1401, "RWD", 90000, "lemonMetallic", "whiteMatte"},
    {"storm_stage_1_drift", 733, 791, 1383, "RWD", 14500, "spaceBlueMetallic", "deepGrayMatte"},
    {"storm_stage_2_drift", 835, 900, 1320, "RWD", 25100, "veryRaspberryMetallic", "deepGrayMatte"},
    {"storm_stage_3_drift", 1000, 1200, 1274, "RWD", 37300, "grayChrome", "deepGrayMatte"},
    {"storm_stage_1_racing", 733, 791, 1383, "RWD", 14500, "redMetallic", "deepGrayMatte"},
    {"storm_stage_2_racing", 835, 900, 1320, "RWD", 25100, "forceYellowFadedMetallic", "blackMatte"},
    {"storm_stage_3_racing", 1000, 1000, 1274, "RWD", 37300, "goldChrome", "blackMatte"},
    {"opposite", 512, 510, 1471, "AWD", 91000, "orangeMetallic", "grayMatte"},
    {"opposite_stage_1_drift", 583, 612, 1408, "RWD", 11000, "redFadedMetallic", "grayMatte"},
    {"opposite_stage_2_drift", 657, 743, 1356, "RWD", 26412, "redFadedMetallic", "grayMatte"},
    {"opposite_stage_3_drift", 888, 970, 1299, "RWD", 34612, "redFadedMetallic", "whiteMatte"},
    {"opposite_stage_1_racing", 580, 580, 1408, "AWD", 12485, "spaceBlueFadedMetallic", "blackMatte"},
    {"opposite_stage_2_racing", 655, 641, 1356, "AWD", 26412, "spaceBlueFadedMetallic", "blackMatte"},
    {"opposite_stage_3_racing", 764, 760, 1299, "AWD", 34612, "spaceBlueFadedMetallic", "blackMatte"},
    {"modelG", 599, 633, 1734, "AWD", 74000, "whiteMetallic", "grayMatte"},
    {"modelG_stage_1_drift", 671, 752, 1680, "RWD", 9800, "turquoiseMatte", "blackMatte"},
    {"modelG_stage_2_drift", 777, 811, 1573, "RWD", 21200, "justBlueFadedMetallic", "deepGrayMatte"},
    {"modelG_stage_3_drift", 1700, 2000, 1399, "AWD", 31563, "silverChrome", "deepGrayMatte"},
    {"modelG_stage_1_racing", 671, 748, 1680, "AWD", 9800, "grayMetallic", "grayMatte"},
    {"modelG_stage_2_racing", 777, 773, 1573, "AWD", 21200, "grayMatte", "grayMatte"},
    {"modelG_stage_3_racing", 900, 900, 1399, "AWD", 32563, "goldChrome", "blackMatte"},
};

// Display name of each base car, shown for all seven of its keys.
const std::map<std::string, std::string> kDisplayNames = {
    {"hachiroku", "HACHIROKU"}, {"sharp", "SHARP"},     {"kanjo", "KANJO"},
    {"slider99", "SLIDER99"},   {"generation", "GENERATION"}, {"beatz", "BEATZ"},
    {"gearGrinder", "GEAR GRINDER"}, {"screamer", "SCREAMER"}, {"super", "SUPER"},
    {"typeS", "TYPE S"},        {"legacy", "LEGACY"},   {"storm", "STORM"},
    {"opposite", "OPPOSITE"},   {"modelG", "MODEL G"}};

// The checks inside the loop are non-fatal, so after a wrong figure the remaining columns and rows
// are still compared. An exception thrown by a lookup, by contrast, ends the test at that row.
TEST(CarCatalogueRows, EveryKeyMatchesThePriceList) {
    const game::coreTables t;
    // Fourteen base cars with seven keys each make 98. This guards the hand-written list itself:
    // if a row were lost from both the list and the game, the two lengths would still agree and
    // only this line would fail.
    ASSERT_EQ(std::size(kPriceList), 98u);
    const std::vector<std::string> keys = t.car_name.keys();
    // Must hold before the loop, which runs to the length of the price list and reads keys at the
    // same index: with 97 keys, index 97 would be out of range.
    ASSERT_EQ(keys.size(), std::size(kPriceList)) << "no key more, no key less";
    for (std::size_t i = 0; i < std::size(kPriceList); ++i) {
        const carRow& row = kPriceList[i];
        // A std::string is needed here: find and substr are called on it, and the comparison with
        // "hachiroku" at the end goes by content, where two plain char pointers would be compared
        // by address.
        const std::string key = row.key;
        // Adds the key to the message of each failure in this pass; the trace ends with the loop
        // body, so the next row starts with its own. Most checks below carry no text of their own.
        SCOPED_TRACE(key);
        // The only check by position. The lookups below go by key and would still pass with two
        // rows swapped, so the order is held here: index 0 is hachiroku, 7 is sharp and 97 is
        // modelG_stage_3_racing.
        EXPECT_EQ(keys.at(i), key) << "catalogue order";
        // The text before the first underscore is the base. In gearGrinder_stage_2_racing the
        // underscore is at 11, which leaves gearGrinder and so GEAR GRINDER. A bare base such as
        // typeS has none: find returns npos and substr then takes the whole key. Base keys must
        // therefore stay free of underscores, and a new base needs an entry in kDisplayNames, or
        // at throws.
        EXPECT_EQ(t.car_name.at(key), kDisplayNames.at(key.substr(0, key.find('_'))));
        EXPECT_EQ(t.horse_power.at(key), row.horsePower);
        EXPECT_EQ(t.torque.at(key), row.torque);
        EXPECT_EQ(t.weight.at(key), row.weight);
        // The drive can change with mode and stage: generation is AWD, its first two drift stages
        // are RWD and its third is AWD again.
        EXPECT_EQ(t.wheel_drive.at(key), row.drive);
        EXPECT_EQ(t.car_price.at(key), row.price);
        EXPECT_EQ(t.carColors_Data.at(key), row.bodyPaint);
        EXPECT_EQ(t.wheelsColorOnCars_Data.at(key), row.rimPaint);
        // Ownership is not a column of the list; the expected value is worked out from the key. It
        // is true for the bare hachiroku alone, so hachiroku_stage_1_drift must be unowned
        // although its base is owned.
        EXPECT_EQ(t.purchased_cars.at(key), key == "hachiroku") << "only the first car is owned at the start";
    }
}

}  // namespace
