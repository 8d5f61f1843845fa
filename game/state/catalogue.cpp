/*
 * Holds the fixed figures of the car variants in one constant table and answers lookups from it.
 * The table stores just the base key of a car; the seven variant keys come from keysOfBase and are
 * paired with the rows by position, so row i and key i must keep the same meaning (i = 4 is racing
 * stage 1). The list functions walk the table from top to bottom, so the order of its rows decides
 * the order of their results. fillCarCatalogue copies the rows into the game state's tables, where
 * the save code later loads stored values over some of them.
 */
#include "game/state/catalogue.h"

#include <algorithm>

#include "game/state/core_tables.h"

namespace game {

namespace {

// One row per base car; within a row the seven keys in catalogue order:
// {hp, torque N·m, weight kg, drive, price, body paint, rim paint}.
const std::array<catalogueBase, kBaseCarCount> kCatalogue = {{
    {"hachiroku", "HACHIROKU",
     {{
         {125, 144, 1040, "RWD", 14500, "whiteMetallic", "grayMatte"},
         {153, 171, 1040, "RWD", 4500, "whiteMetallic", "grayMatte"},
         {224, 272, 950, "RWD", 18440, "whiteMetallic", "grayMatte"},
         {318, 385, 900, "RWD", 28250, "whiteMetallic", "grayMatte"},
         {153, 171, 1040, "RWD", 5000, "whiteMetallic", "grayMatte"},
         {224, 272, 950, "RWD", 20230, "whiteMetallic", "grayMatte"},
         {318, 385, 900, "RWD", 29800, "whiteMetallic", "grayMatte"},
     }}},
    {"sharp", "SHARP",
     {{
         {199, 210, 1260, "RWD", 28900, "whiteMetallic", "grayMatte"},
         {250, 270, 1230, "RWD", 7400, "justBlueMetallic", "grayMatte"},
         {380, 420, 1150, "RWD", 15500, "justBlueMetallic", "grayMatte"},
         {530, 600, 1090, "RWD", 25400, "justBlueMetallic", "grayMatte"},
         {250, 270, 1230, "RWD", 7500, "redMetallic", "grayMatte"},
         {380, 420, 1150, "RWD", 15800, "redMetallic", "grayMatte"},
         {530, 600, 1090, "RWD", 25510, "redMetallic", "grayMatte"},
     }}},
    {"kanjo", "KANJO",
     {{
         {190, 205, 1140, "FWD", 24280, "skyBlueFadedMetallic", "grayMetallic"},
         {250, 280, 1108, "RWD", 9430, "deepGrayMetallic", "grayMetallic"},
         {360, 410, 1044, "RWD", 14510, "deepGrayMetallic", "grayMetallic"},
         {490, 550, 993, "RWD", 26255, "deepGrayMetallic", "grayMetallic"},
         {250, 280, 1108, "FWD", 7500, "justYellowFadedMetallic", "grayMetallic"},
         {360, 410, 1044, "FWD", 14800, "justYellowFadedMetallic", "grayMetallic"},
         {480, 550, 993, "FWD", 25830, "justYellowFadedMetallic", "grayMetallic"},
     }}},
    {"slider99", "SLIDER99",
     {{
         {290, 300, 1230, "RWD", 41000, "redFadedMetallic", "grayMatte"},
         {365, 430, 1200, "RWD", 9850, "redFadedMetallic", "grayMatte"},
         {580, 650, 1080, "RWD", 24000, "blackMetallic", "grayMatte"},
         {1100, 1400, 990, "RWD", 31200, "blackMetallic", "grayMatte"},
         {360, 410, 1200, "RWD", 94000, "justYellowMetallic", "grayMatte"},
         {520, 525, 1080, "RWD", 24500, "justYellowMetallic", "grayMatte"},
         {775, 800, 990, "RWD", 31700, "justYellowMetallic", "grayMatte"},
     }}},
    {"generation", "GENERATION",
     {{
         {285, 330, 1372, "AWD", 48300, "deepGrayMetallic", "grayMatte"},
         {350, 490, 1300, "RWD", 12940, "redMetallic", "grayMatte"},
         {480, 564, 1225, "RWD", 20650, "blackMatte", "grayMatte"},
         {1400, 1448, 1140, "AWD", 35000, "whiteMatte", "grayMatte"},
         {350, 400, 1300, "AWD", 11940, "justYellowMetallic", "grayMatte"},
         {480, 520, 1225, "AWD", 23650, "justYellowMetallic", "grayMatte"},
         {630, 678, 1140, "AWD", 31200, "justYellowMetallic", "grayMatte"},
     }}},
    {"beatz", "BEATZ",
     {{
         {315, 300, 1499, "RWD", 29000, "redMetallic", "grayMatte"},
         {399, 400, 1400, "RWD", 18200, "deepGrayMetallic", "grayMatte"},
         {472, 480, 1270, "RWD", 21270, "deepGrayMetallic", "grayMatte"},
         {583, 600, 1193, "RWD", 32193, "deepGrayMetallic", "grayMatte"},
         {381, 368, 1400, "RWD", 19400, "deepGrayMetallic", "grayMatte"},
         {465, 481, 1270, "RWD", 24270, "deepGrayMetallic", "grayMatte"},
         {577, 579, 1193, "RWD", 33193, "deepGrayMetallic", "grayMatte"},
     }}},
    {"gearGrinder", "GEAR GRINDER",
     {{
         {240, 260, 1160, "RWD", 35000, "deepGrayMetallic", "grayMatte"},
         {365, 391, 1050, "RWD", 15490, "blackMetallic", "grayMatte"},
         {474, 544, 950, "RWD", 24350, "blackMetallic", "grayMatte"},
         {610, 683, 870, "RWD", 29900, "blackMetallic", "grayMatte"},
         {360, 361, 1050, "RWD", 16000, "redFadedMetallic", "grayMatte"},
         {451, 449, 950, "RWD", 21100, "redFadedMetallic", "grayMatte"},
         {578, 599, 870, "RWD", 29430, "redFadedMetallic", "grayMatte"},
     }}},
    {"screamer", "SCREAMER",
     {{
         {288, 344, 1250, "RWD", 29900, "redMetallic", "deepGrayMatte"},
         {355, 432, 1190, "RWD", 14730, "whiteMetallic", "deepGrayMatte"},
         {471, 560, 1030, "RWD", 22450, "whiteMetallic", "deepGrayMatte"},
         {583, 628, 980, "RWD", 31500, "whiteMetallic", "deepGrayMatte"},
         {355, 432, 1190, "RWD", 15000, "justBlueMetallic", "deepGrayMatte"},
         {471, 560, 1030, "RWD", 23240, "justBlueMetallic", "deepGrayMatte"},
         {583, 628, 980, "RWD", 32100, "justBlueMetallic", "deepGrayMatte"},
     }}},
    {"super", "SUPER",
     {{
         {310, 400, 1410, "RWD", 39900, "justOrangeMetallic", "grayMatte"},
         {400, 498, 1325, "RWD", 11300, "justOrangeMetallic", "grayMatte"},
         {550, 641, 1200, "RWD", 25700, "justOrangeMetallic", "grayMatte"},
         {910, 1065, 1090, "RWD", 34830, "justOrangeMetallic", "grayMatte"},
         {400, 498, 1325, "RWD", 12300, "justOrangeMetallic", "grayMatte"},
         {550, 640, 1200, "RWD", 26000, "justOrangeMetallic", "grayMatte"},
         {910, 1000, 1090, "RWD", 35200, "justOrangeMetallic", "grayMatte"},
     }}},
    {"typeS", "TYPE S",
     {{
         {170, 214, 1203, "RWD", 27500, "seaBlueFadedMetallic", "grayMatte"},
         {270, 332, 1115, "RWD", 14300, "seaBlueFadedMetallic", "grayMatte"},
         {433, 510, 1034, "RWD", 29900, "seaBlueFadedMetallic", "grayMatte"},
         {773, 943, 961, "RWD", 38150, "seaBlueFadedMetallic", "grayMatte"},
         {270, 332, 1115, "RWD", 15000, "seaBlueFadedMetallic", "grayMatte"},
         {433, 510, 1034, "RWD", 21100, "seaBlueFadedMetallic", "grayMatte"},
         {600, 743, 961, "RWD", 39200, "seaBlueFadedMetallic", "grayMatte"},
     }}},
    {"legacy", "LEGACY",
     {{
         {490, 505, 1430, "RWD", 38000, "deepGrayMetallic", "grayMatte"},
         {550, 590, 1400, "RWD", 12499, "forceYellowMetallic", "deepGrayMatte"},
         {630, 690, 1330, "RWD", 27800, "justBlueMatte", "whiteMatte"},
         {820, 983, 1200, "RWD", 38500, "skyBlueChrome", "blackMatte"},
         {530, 525, 1400, "RWD", 12000, "redMetallic", "grayMatte"},
         {590, 592, 1330, "RWD", 26430, "redMetallic", "grayMatte"},
         {700, 711, 1200, "RWD", 37865, "redMetallic", "grayMatte"},
     }}},
    {"storm", "STORM",
     {{
         {630, 630, 1401, "RWD", 90000, "lemonMetallic", "whiteMatte"},
         {733, 791, 1383, "RWD", 14500, "spaceBlueMetallic", "deepGrayMatte"},
         {835, 900, 1320, "RWD", 25100, "veryRaspberryMetallic", "deepGrayMatte"},
         {1000, 1200, 1274, "RWD", 37300, "grayChrome", "deepGrayMatte"},
         {733, 791, 1383, "RWD", 14500, "redMetallic", "deepGrayMatte"},
         {835, 900, 1320, "RWD", 25100, "forceYellowFadedMetallic", "blackMatte"},
         {1000, 1000, 1274, "RWD", 37300, "goldChrome", "blackMatte"},
     }}},
    {"opposite", "OPPOSITE",
     {{
         {512, 510, 1471, "AWD", 91000, "orangeMetallic", "grayMatte"},
         {583, 612, 1408, "RWD", 11000, "redFadedMetallic", "grayMatte"},
         {657, 743, 1356, "RWD", 26412, "redFadedMetallic", "grayMatte"},
         {888, 970, 1299, "RWD", 34612, "redFadedMetallic", "whiteMatte"},
         {580, 580, 1408, "AWD", 12485, "spaceBlueFadedMetallic", "blackMatte"},
         {655, 641, 1356, "AWD", 26412, "spaceBlueFadedMetallic", "blackMatte"},
         {764, 760, 1299, "AWD", 34612, "spaceBlueFadedMetallic", "blackMatte"},
     }}},
    {"modelG", "MODEL G",
     {{
         {599, 633, 1734, "AWD", 74000, "whiteMetallic", "grayMatte"},
         {671, 752, 1680, "RWD", 9800, "turquoiseMatte", "blackMatte"},
         {777, 811, 1573, "RWD", 21200, "justBlueFadedMetallic", "deepGrayMatte"},
         {1700, 2000, 1399, "AWD", 31563, "silverChrome", "deepGrayMatte"},
         {671, 748, 1680, "AWD", 9800, "grayMetallic", "grayMatte"},
         {777, 773, 1573, "AWD", 21200, "grayMatte", "grayMatte"},
         {900, 900, 1399, "AWD", 32563, "goldChrome", "blackMatte"},
     }}},
}};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run and callers need no
// copy.
const std::array<catalogueBase, kBaseCarCount>& carCatalogue() { return kCatalogue; }

// Looks up in two steps, first the base car and then the exact key among its seven variants. The
// result points into the constant table, so it stays valid and must not be freed; its text fields
// are views of string literals.
const catalogueEntry* findCatalogueEntry(std::string_view key) {
    const std::string base = carKeyBase(key);
    for (const catalogueBase& car : kCatalogue) {
        // Comparing bases first means the seven variant keys are built for the matching car alone,
        // not for all 14.
        if (car.key != base) continue;
        const auto keys = keysOfBase(car.key);
        // The position of the key selects the row: for the base "sharp", a match at i = 4 gives
        // racing stage 1 with 250 hp and a price of 7500. Reordering the rows without keysOfBase
        // would hand out another variant's figures.
        for (int i = 0; i < kKeysPerBase; ++i)
            if (keys[i] == key) return &car.variants[i];
    }
    // Reached when no base matches, and also when the base is known but the full key is none of
    // its seven, so callers must test for null even with a valid base.
    return nullptr;
}

// Key i of the base at position b lands at index b * 7 + i: "sharp" is the second base (b = 1), so
// its keys take indices 7 to 13, and the last of the 98 keys has index 97.
std::vector<std::string> catalogueKeys() {
    std::vector<std::string> keys;
    for (const catalogueBase& car : kCatalogue)
        for (std::string& k : keysOfBase(car.key)) keys.push_back(std::move(k));
    return keys;
}

// Collects the paints by walking the rows in table order. The first car contributes
// "whiteMetallic" and "grayMatte"; its other six rows add nothing, and neither does the first row
// of "sharp", whose second row then makes "justBlueMetallic" the third name.
std::vector<std::string> cataloguePaintNames() {
    std::vector<std::string> names;
    auto add = [&](std::string_view n) {
        // A linear search keeps the order of first use, which a sorted set would lose. It stays
        // cheap because there are just 196 candidates (98 rows with two paints) and far fewer
        // distinct names.
        if (std::find(names.begin(), names.end(), n) == names.end()) names.emplace_back(n);
    };
    for (const catalogueBase& car : kCatalogue)
        for (const catalogueEntry& e : car.variants) {
            // Body before rim settles the order when one row brings two new names: the first row
            // of "kanjo" adds "skyBlueFadedMetallic" ahead of "grayMetallic".
            add(e.bodyPaint);
            add(e.rimPaint);
        }
    return names;
}

// Writes one entry per key into each of the nine tables, so they all cover the same 98 keys and a
// key found in one of them has its counterpart in the others.
void fillCarCatalogue(coreTables& t) {
    for (const catalogueBase& car : kCatalogue) {
        const auto keys = keysOfBase(car.key);
        for (int i = 0; i < kKeysPerBase; ++i) {
            const std::string& key = keys[i];
            const catalogueEntry& e = car.variants[i];
            // All seven variants of a base share one display name, so the name cannot serve to
            // identify a variant. The tables own their text, hence the conversion from string_view
            // here and for the drive and the paints.
            t.car_name.set(key, std::string(car.displayName));
            t.horse_power.set(key, e.horsePower);
            t.torque.set(key, e.torque);
            t.weight.set(key, e.weight);
            t.wheel_drive.set(key, std::string(e.wheelDrive));
            t.car_price.set(key, e.price);
            // Every key gets an entry, true for the starting car and false for the other 97. A
            // first start saves this table as it stands; a later start loads the stored purchases
            // over it.
            t.purchased_cars.set(key, key == kStartingCar);
            // The two paint tables have no value in the factory records, so what is set here is
            // what a first start saves and what loadCarsSettings falls back to. Without these
            // entries both tables would have no defaults at all.
            t.carColors_Data.set(key, std::string(e.bodyPaint));
            t.wheelsColorOnCars_Data.set(key, std::string(e.rimPaint));
        }
    }
}

}  // namespace game
