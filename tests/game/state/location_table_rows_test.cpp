// Every config of the five maps as a freshly constructed game state holds it, against the
// location tables written out here by hand: per config its price, starting ownership, spawn
// position and rotation and, for the timed runs, the three place times, the three prizes and the
// allowed segments, in config-index order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/state/core_tables.h"

namespace {

using game::OrderedMap;

// One hand-written expectation. A row's place in its array is the config's index, since the test
// builds the expected key order by walking the rows, so a row moved or inserted in the wrong place
// fails even when its values are right.
struct configRow {
    const char* name;
    // Also decides how the row is tested: a non-empty string puts the config in the timed key list
    // and turns on the comparison of times, prizes and segments. The text is compared whole, so
    // "11,14,18" must match character for character, without added spaces.
    const char* placeTimes;   // "t1,t2,t3" seconds; empty for free ride and tickets
    const char* prizes;       // "p1,p2,p3" credits; empty for free ride and tickets
    // Compared only where the map has a price table. Training Base has none, so the 0 in its row
    // is not checked against anything.
    std::int32_t price;       // credits
    bool owned;               // at the first start
    engine::Vector3 position; // metres
    // Degrees, while the game state holds quaternions; expectedRotation converts the pair before
    // the comparison. The two turns do not commute, so swapping the order gives another rotation
    // whenever both angles are non-zero.
    float pitchDeg;           // about the world x axis, applied first
    float yawDeg;             // about the vertical, applied second
    // Both ends of a range belong to it. The list goes through expandRanges before it is compared,
    // so the short form here never has to equal the stored text.
    const char* segments;     // allowed segments as ranges ("58-60,74-79"); empty for free ride and tickets
};

// FUJI MOUNT
const configRow kFujiMount[] = {
    {"freeRide", "", "", 0, true, {-490.23f, 465.27f, 668.3204f}, 1.457f, 145.464f, ""},
    {"config_1", "11,14,18", "200,140,100", 0, true, {-490.23f, 465.27f, 668.3204f}, 1.457f, 145.464f, "0-4"},
    {"config_1_rev", "11,14,18", "250,200,120", 2000, false, {-641.6449f, 461.2698f, 442.6969f}, 1.444f, 85.608f, "0-4"},
    {"config_2", "20,25,34", "400,320,240", 4300, false, {-722.4891f, 467.028f, 358.1854f}, -1.337f, 195.631f, "6-12"},
    {"config_2_rev", "21,26,35", "460,350,270", 4800, false, {-279.1104f, 459.21f, 65.22f}, -4.79f, -34.954f, "6-12"},
    {"config_3", "33,40,48", "570,485,340", 8200, false, {-649.13f, 401.47f, 7.63f}, 0.0f, 121.398f, "14-24"},
    {"config_3_rev", "34,43,50", "600,500,380", 8600, false, {-120.354f, 334.543f, -287.05f}, -2.877f, 137.075f, "14-24"},
    {"config_4", "28,37,42", "810,650,490", 13000, false, {-127.318f, 334.063f, -279.022f}, 3.026f, -40.78f, "24-36"},
    {"config_4_rev", "29,38,43", "840,700,530", 13500, false, {-683.33f, 272.34f, -375.3f}, -9.114f, -147.04f, "24-36"},
    {"config_5", "33,38,47", "960,710,500", 17800, false, {-704.598f, 283.75f, -350.896f}, 1.118f, -141.283f, "34-43"},
    {"config_5_rev", "34,40,50", "1000,750,540", 18400, false, {-127.871f, 205.454f, -555.652f}, -5.845f, 19.005f, "34-43"},
    {"config_6", "65,75,85", "1400,1000,750", 23500, false, {162.329f, 208.917f, -385.566f}, 3.281f, 38.698f, "53-72"},
    {"config_6_rev", "65,75,85", "1500,1150,900", 23750, false, {488.27f, 47.88f, -787.5f}, 0.0f, 0.0f, "53-72"},
    {"config_7", "30,33,46", "1800,1500,1100", 26000, false, {-63.6f, 200.4f, -571.88f}, -3.069f, 11.628f, "44-54"},
    {"config_7_rev", "32,36,48", "1900,1580,1300", 26800, false, {-125.22f, 200.01f, -615.79f}, 0.0f, 156.272f, "44-54"},
    {"config_8", "96,108,120", "2400,1850,1500", 29150, false, {-543.449f, 424.043f, 58.771f}, 2.552f, -118.885f, "13-41"},
    {"config_8_rev", "97,110,123", "2500,1950,1700", 29400, false, {-204.479f, 221.962f, -445.625f}, -5.9f, -114.709f, "13-41"},
    {"config_9", "65,70,75", "3200,2700,2000", 35200, false, {-289.964f, 460.258f, 80.347f}, 2.941f, 144.467f, "12-25"},
    {"config_9_rev", "67,72,78", "3400,2900,2550", 35650, false, {-252.87f, 326.12f, -217.44f}, -2.168f, 86.492f, "12-25"},
    {"config_10", "240,270,300", "4000,3500,3000", 40000, false, {-486.2f, 464.89f, 663.13f}, 1.137f, 147.867f, "0-72"},
    {"config_10_rev", "255,280,300", "4300,3550,3150", 41500, false, {488.07f, 47.906f, -782.88f}, 0.0f, 0.91f, "0-72"},
};

// TRAINING BASE
const configRow kTrainingBase[] = {
    {"freeRide", "", "", 0, true, {11.0f, 2.0f, 30.0f}, 0.0f, 0.0f, ""},
};

// RAVIK CITY
const configRow kRavikCity[] = {
    {"freeRide", "", "", 0, true, {537.14f, 444.85f, -237.1f}, -1.088f, 28.145f, ""},
    {"config_1", "14,20,28", "240,150,100", 0, true, {537.14f, 444.85f, -237.1f}, -1.088f, 28.145f, "0-6"},
    {"config_1_rev", "15,21,30", "270,180,130", 2500, false, {670.52f, 399.24f, -62.34f}, 0.0f, 183.353f, "0-6"},
    {"config_2", "32,40,50", "350,270,190", 6000, false, {-404.912f, 442.987f, -247.659f}, -3.287f, 80.257f, "16-26"},
    {"config_2_rev", "34,43,55", "380,300,230", 6800, false, {-15.707f, 431.624f, -12.875f}, -9.569f, 155.474f, "16-26"},
    {"config_3", "29,37,50", "470,350,290", 9200, false, {543.94f, 407.903f, 456.468f}, 2.234f, -56.389f, "58-60,74-79"},
    {"config_3_rev", "29,37,50", "500,380,300", 9500, false, {-173.063f, 394.953f, 470.123f}, 1.563f, 80.47301f, "58-60,74-79"},
    {"config_4", "23,31,51", "650,430,330", 12800, false, {-44.508f, 415.289f, 38.332f}, 2.764f, -71.97401f, "11-15"},
    {"config_4_rev", "23,31,51", "700,480,350", 13200, false, {343.595f, 395.465f, -64.085f}, 2.153f, -60.363f, "11-15"},
    {"config_5", "28,33,40", "870,610,500", 15500, false, {685.851f, 399.776f, -43.558f}, -2.694f, 62.018f, "81-90"},
    {"config_5_rev", "27,33,40", "900,640,550", 16800, false, {677.525f, 437.634f, 518.37f}, -5.716f, 92.494f, "81-90"},
    {"config_6", "40,44,53", "1100,850,600", 20000, false, {655.19f, 436.58f, 535.967f}, -1.337f, -26.587f, "62-73"},
    {"config_6_rev", "41,46,57", "1250,930,650", 22650, false, {5.788f, 454.37f, 667.356f}, 1.36f, 72.133f, "62-73"},
    {"config_7", "33,37,47", "1570,1260,990", 25000, false, {-83.53f, 451.11f, 756.26f}, -3.044f, 179.114f, "49-59,62,74"},
    {"config_7_rev", "33,38,51", "1700,1300,1020", 26000, false, {25.798f, 383.96f, 454.207f}, -1.255f, 80.733f, "49-59,62,74"},
    {"config_8", "44,49,60", "2400,1800,1500", 30000, false, {537.14f, 444.85f, -237.1f}, -1.088f, 28.145f, "0-15"},
    {"config_8_rev", "45,48,60", "2600,2000,1600", 31000, false, {-30.22092f, 401.023f, 57.48671f}, 1.596f, 134.217f, "0-15"},
    {"config_9", "100,105,120", "3200,2600,2000", 36000, false, {650.7692f, 436.6204f, 542.2717f}, -3.032f, -7.652f, "41-52,59-79"},
    {"config_9_rev", "100,105,120", "3300,2700,2200", 37500, false, {578.6488f, 409.7366f, 440.8806f}, 1.682f, -67.622f, "41-52,59-79"},
};

// VELOCITY HILL
const configRow kVelocityHill[] = {
    {"freeRide", "", "", 0, true, {-488.85f, 320.6f, -834.65f}, 0.0f, 6.3f, ""},
    {"config_1", "25,31,45", "200,140,100", 0, true, {-321.8104f, 308.48f, -609.4999f}, 1.195f, 49.424f, "2-11"},
    {"config_1_rev", "25,31,45", "230,170,140", 4000, false, {-372.8f, 268.85f, -457.39f}, -5.04f, 91.397f, "2-11"},
    {"config_2", "23,30,51", "340,240,180", 7200, false, {-508.75f, 214.84f, -274.66f}, 3.447f, -26.821f, "19-24"},
    {"config_2_rev", "24,33,56", "370,270,200", 8000, false, {-251.0762f, 152.2441f, 244.0643f}, -4.682f, -123.725f, "19-24"},
    {"config_3", "39,43,50", "500,350,280", 14000, false, {-154.6268f, 117.254f, 291.2664f}, 6.701f, 11.109f, "30-44"},
    {"config_3_rev", "41,45,55", "540,400,330", 15000, false, {480.5774f, 32.78431f, 658.8267f}, -5.505f, -136.034f, "30-44"},
    {"config_4", "45,50,60", "700,500,400", 23000, false, {-514.7514f, 260.4903f, -468.4833f}, 1.565f, -118.383f, "12-23"},
    {"config_4_rev", "48,54,75", "780,580,490", 25000, false, {-502.9503f, 183.71f, 35.3103f}, -5.971f, -95.188f, "12-23"},
    {"config_5", "60,70,90", "1400,1100,850", 30000, false, {-518.6418f, 185.1209f, 33.77301f}, 4.185f, 83.825f, "22-42"},
    {"config_5_rev", "67,83,120", "1700,1400,1000", 33000, false, {320.5853f, 52.54898f, 442.3191f}, -4.671f, -159.989f, "22-42"},
    {"config_6", "74,83,120", "2300,1610,1250", 40000, false, {-185.0891f, 134.9063f, 412.4867f}, 4.339f, -164.676f, "26-47"},
    {"config_6_rev", "75,87,120", "2500,1700,1380", 43000, false, {687.299f, 4.081022f, 698.2806f}, -3.333f, -51.552f, "26-47"},
    {"config_7", "175,185,230", "3300,2500,1800", 50000, false, {-488.8507f, 320.578f, -819.4005f}, 0.0f, 7.153f, "0-47"},
    {"config_7_rev", "176,185,240", "3400,2700,2000", 55000, false, {687.682f, 3.934f, 697.801f}, -4.068f, -50.45f, "0-47"},
};

// DRIFT SCHOOL
const configRow kDriftSchool[] = {
    {"freeRide", "", "", 0, true, {-67.0f, 0.729f, -69.0f}, 0.0f, 21.0f, ""},
    {"creditsForDrift_20", "", "", 5000, false, {-67.0f, 0.729f, -69.0f}, 0.0f, 21.0f, ""},
    {"creditsForDrift_7", "", "", 18000, false, {-67.0f, 0.729f, -69.0f}, 0.0f, 21.0f, ""},
};
// "58-60,74" as the game stores it: "58,59,60,74".
std::string expandRanges(const std::string& ranges) {
    // Stays empty for an empty input, and its emptiness later tells the first number, which takes
    // no comma, from the rest.
    std::string out;
    std::size_t at = 0;
    // One pass per comma-separated part, with `at` on the part's first character. For "58-60,74"
    // the first comma is at 5, so the part is "58-60" and `at` becomes 6; the second pass takes
    // "74" with the comma set to 8, and `at` = 9 ends the loop.
    while (at < ranges.size()) {
        std::size_t comma = ranges.find(',', at);
        // The last part has no comma behind it, so the end of the string stands in for one.
        // Without this, npos + 1 would wrap to 0 and the loop would start over from the first part
        // for ever.
        if (comma == std::string::npos) comma = ranges.size();
        const std::string part = ranges.substr(at, comma - at);
        const std::size_t dash = part.find('-');
        // Without a dash, substr(0, npos) is the whole part, so a single number parses here too. A
        // part with no number in front makes stoi throw, which fails the test.
        const int from = std::stoi(part.substr(0, dash));
        // A part without a dash is a range of one: "74" gives from = to = 74.
        const int to = dash == std::string::npos ? from : std::stoi(part.substr(dash + 1));
        // Inclusive at both ends, so "58-60" adds three numbers. A range whose end lies below its
        // start adds nothing, so the rows have to be written rising.
        for (int i = from; i <= to; ++i) {
            if (!out.empty()) out += ',';
            out += std::to_string(i);
        }
        at = comma + 1;
    }
    return out;
}

// The rotation of a car turned `pitchDeg` about the world x axis and then `yawDeg` about the
// vertical: the product of the two half-angle rotations, worked out by hand.
engine::Quaternion expectedRotation(float pitchDeg, float yawDeg) {
    // Half a degree in radians: a quaternion is built from half the turn angle, so one factor does
    // both the halving and the conversion. The work is done in double and rounded to float once,
    // at the end.
    const double h = 3.14159265358979323846 / 360.0;
    const double sx = std::sin(pitchDeg * h), cx = std::cos(pitchDeg * h);
    const double sy = std::sin(yawDeg * h), cy = std::cos(yawDeg * h);
    // Yaw (0, sy, 0, cy) times pitch (sx, 0, 0, cx), the right-hand factor acting first. The
    // opposite order would flip the sign of z and leave the other three as they are. For pitch 0
    // and yaw 21 the half angle is 10.5 degrees and the result is about (0, 0.1822, 0, 0.9833).
    return {static_cast<float>(cy * sx), static_cast<float>(sy * cx), static_cast<float>(-sy * sx),
            static_cast<float>(cy * cx)};
}

// Expects two unit quaternions. A negative dot product means they lie on opposite sides of the
// sphere, so `got` is negated before the components are compared; otherwise an equal rotation
// stored with the other sign would fail.
void expectSameRotation(const engine::Quaternion& got, const engine::Quaternion& want) {
    // q and -q are one rotation.
    const float sign = got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w < 0 ? -1.0f : 1.0f;
    // The tolerance leaves room for float rounding but still catches a wrong table angle. An angle
    // off by 0.001 degree moves the quaternion by about 8.7e-6, of which at least one component
    // must carry 4.3e-6 or more.
    EXPECT_NEAR(sign * got.x, want.x, 2e-6f);
    EXPECT_NEAR(sign * got.y, want.y, 2e-6f);
    EXPECT_NEAR(sign * got.z, want.z, 2e-6f);
    EXPECT_NEAR(sign * got.w, want.w, 2e-6f);
}

// One map's rows and the game state's tables that must hold them; null where the map has none.
struct mapCase {
    // Used as the trace label in failure messages; no table is looked up by it.
    const char* map;
    // A view of one of the arrays above, not a copy; they have static lifetime, so it stays valid
    // for the whole test.
    std::span<const configRow> rows;
    // The pointers borrow from the coreTables object in the test, which must outlive the case.
    const OrderedMap<std::int32_t>* cost;
    const OrderedMap<bool>* owned;
    // Position and rotation are read without a null check, so a new map must supply both.
    const OrderedMap<engine::Vector3>* position;
    const OrderedMap<engine::Quaternion>* rotation;
    // Times, prizes and segments go together: a map whose rows contain place times must set all
    // three, because the per-row checks dereference them on the strength of the row alone.
    const OrderedMap<std::string>* times;
    const OrderedMap<std::string>* prizes;
    const OrderedMap<std::string>* segments;
};

TEST(LocationTableRows, EveryConfigOfEveryMapMatchesTheTables) {
    // Must be declared before the cases, which keep addresses of its members. Nothing is loaded or
    // changed after construction, so the checks see the starting values.
    const game::coreTables t;
    const mapCase cases[] = {
        {"FUJI MOUNT", kFujiMount, &t.fuji_mount_configs_cost, &t.fuji_mount_purchased_configs,
         &t.fuji_mount_configs_position, &t.fuji_mount_configs_rotation, &t.fuji_mount_configs_time,
         &t.fuji_mount_prize_reward, &t.fuji_mount_allowed_colliders},
        {"TRAINING BASE", kTrainingBase, nullptr, nullptr, &t.training_base_configs_position,
         &t.training_base_configs_rotation, nullptr, nullptr, nullptr},
        {"RAVIK CITY", kRavikCity, &t.ravik_city_configs_cost, &t.ravik_city_purchased_configs,
         &t.ravik_city_configs_position, &t.ravik_city_configs_rotation, &t.ravik_city_configs_time,
         &t.ravik_city_prize_reward, &t.ravik_city_allowed_colliders},
        {"VELOCITY HILL", kVelocityHill, &t.velocity_hill_configs_cost, &t.velocity_hill_purchased_configs,
         &t.velocity_hill_configs_position, &t.velocity_hill_configs_rotation, &t.velocity_hill_configs_time,
         &t.velocity_hill_prize_reward, &t.velocity_hill_allowed_colliders},
        {"DRIFT SCHOOL", kDriftSchool, &t.driftSchool_configs_cost, &t.driftSchool_purchased_configs,
         &t.driftSchool_configs_position, &t.driftSchool_configs_rotation, nullptr, nullptr, nullptr},
    };
    for (const mapCase& m : cases) {
        // The expected key lists: `all` for tables with an entry per config, `timed` for those
        // that leave out free ride and the tickets.
        std::vector<std::string> all, timed;
        for (const configRow& r : m.rows) {
            all.push_back(r.name);
            // The first character of an empty literal is the terminating zero, so this is true
            // just for rows that have place times.
            if (*r.placeTimes) timed.push_back(r.name);
        }
        SCOPED_TRACE(m.map);
        // Every table of the map holds exactly its configs, in config-index order.
        EXPECT_EQ(m.position->keys(), all);
        // Whole key lists are compared, so a missing, surplus or misplaced config fails. The check
        // is not fatal: the value checks below still run.
        EXPECT_EQ(m.rotation->keys(), all);
        if (m.cost) { EXPECT_EQ(m.cost->keys(), all); }
        if (m.owned) { EXPECT_EQ(m.owned->keys(), all); }
        // Compared with `timed`, so a free ride entry that strayed into this table would fail as a
        // surplus key.
        if (m.times) { EXPECT_EQ(m.times->keys(), timed); }
        if (m.prizes) { EXPECT_EQ(m.prizes->keys(), timed); }
        if (m.segments) { EXPECT_EQ(m.segments->keys(), timed); }
        for (const configRow& r : m.rows) {
            SCOPED_TRACE(r.name);
            // at() throws std::out_of_range for a name the table lacks, which ends the test there;
            // the key mismatch has already been reported above by then.
            EXPECT_EQ(m.position->at(r.name), r.position);
            expectSameRotation(m.rotation->at(r.name), expectedRotation(r.pitchDeg, r.yawDeg));
            if (m.cost) { EXPECT_EQ(m.cost->at(r.name), r.price); }
            if (m.owned) { EXPECT_EQ(m.owned->at(r.name), r.owned); }
            // Leaves untimed rows before the three dereferences below. This is what keeps Training
            // Base and Drift School, whose pointers are null, away from them.
            if (!*r.placeTimes) continue;
            EXPECT_EQ(m.times->at(r.name), r.placeTimes);
            EXPECT_EQ(m.prizes->at(r.name), r.prizes);
            // Expanded by the helper in this file and not by game::expandSegmentRanges, so a
            // mistake in the game's expansion cannot appear on both sides and cancel out.
            EXPECT_EQ(m.segments->at(r.name), expandRanges(r.segments));
        }
    }
}

}  // namespace
