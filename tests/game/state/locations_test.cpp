// The map and config tables as the game state holds them after construction.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/common/comma_list.h"
#include "game/common/config_names.h"
#include "game/state/core_tables.h"
#include "game/state/locations.h"

namespace {

using game::OrderedMap;

// The tables of one map; null where the map has none.
struct MapTables {
    // More than a label: expectedConfigs compares it with "DRIFT SCHOOL" to choose that map's own
    // config names.
    std::string map;
    const OrderedMap<std::string>* times;
    const OrderedMap<std::string>* prizes;
    const OrderedMap<std::int32_t>* cost;
    const OrderedMap<bool>* owned;
    const OrderedMap<engine::Vector3>* position;
    const OrderedMap<engine::Quaternion>* rotation;
    const OrderedMap<std::string>* segments;
    // Fixes the expected key count, 1 + 2N with free ride in front: 10 pairs on Fuji Mount give 21
    // configs, the last at index 20. It is 0 for maps without timed runs.
    int timedPairs;  // number N of config_N / config_N_rev pairs
};

// googletest builds a new fixture for each test, so each one starts from newly constructed tables.
class LocationsTest : public ::testing::Test {
protected:
    game::coreTables t;
    std::vector<MapTables> maps() const {
        // The pointers lead into the fixture's own `t` and are valid as long as the fixture is.
        // The order of the maps matters too: the rotation test pairs this list with the game's
        // catalogue by index.
        return {
            {"FUJI MOUNT", &t.fuji_mount_configs_time, &t.fuji_mount_prize_reward, &t.fuji_mount_configs_cost,
             &t.fuji_mount_purchased_configs, &t.fuji_mount_configs_position, &t.fuji_mount_configs_rotation,
             &t.fuji_mount_allowed_colliders, 10},
            {"TRAINING BASE", nullptr, nullptr, nullptr, nullptr, &t.training_base_configs_position,
             &t.training_base_configs_rotation, nullptr, 0},
            {"RAVIK CITY", &t.ravik_city_configs_time, &t.ravik_city_prize_reward, &t.ravik_city_configs_cost,
             &t.ravik_city_purchased_configs, &t.ravik_city_configs_position, &t.ravik_city_configs_rotation,
             &t.ravik_city_allowed_colliders, 9},
            {"VELOCITY HILL", &t.velocity_hill_configs_time, &t.velocity_hill_prize_reward,
             &t.velocity_hill_configs_cost, &t.velocity_hill_purchased_configs, &t.velocity_hill_configs_position,
             &t.velocity_hill_configs_rotation, &t.velocity_hill_allowed_colliders, 7},
            {"DRIFT SCHOOL", nullptr, nullptr, &t.driftSchool_configs_cost, &t.driftSchool_purchased_configs,
             &t.driftSchool_configs_position, &t.driftSchool_configs_rotation, nullptr, 0},
        };
    }
};

// Config names of a map in config-index order.
std::vector<std::string> expectedConfigs(const MapTables& m) {
    // These names do not follow the config_N pattern. The 20 ticket comes before the 7 ticket, at
    // index 1.
    if (m.map == "DRIFT SCHOOL") return {"freeRide", "creditsForDrift_20", "creditsForDrift_7"};
    std::vector<std::string> names = {"freeRide"};
    // Each number adds the forward run and then its reverse, so config_n lands at index 2n - 1 and
    // config_n_rev at 2n; config_9_rev is therefore 18.
    for (int n = 1; n <= m.timedPairs; ++n) {
        names.push_back("config_" + std::to_string(n));
        names.push_back("config_" + std::to_string(n) + "_rev");
    }
    return names;
}

// Keeps the incoming order, so the result can be compared directly with the keys of the timed
// tables.
std::vector<std::string> timedOnly(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (game::isTimedRun(n)) out.push_back(n);
    return out;
}

TEST_F(LocationsTest, MapsInOrderWithPricesAndOwnership) {
    const std::vector<std::string> order = {"FUJI MOUNT", "TRAINING BASE", "RAVIK CITY", "VELOCITY HILL", "DRIFT SCHOOL"};
    EXPECT_EQ(t.map_name_cost.keys(), order);
    EXPECT_EQ(t.purchased_maps.keys(), order);
    // The constant is checked against the same list as the two tables, so an index means the same
    // map in all three.
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(game::kMapOrder[i], order[i]);
    EXPECT_TRUE(t.purchased_maps.at("FUJI MOUNT"));
    EXPECT_TRUE(t.purchased_maps.at("TRAINING BASE"));
    EXPECT_FALSE(t.purchased_maps.at("RAVIK CITY"));
    EXPECT_FALSE(t.purchased_maps.at("VELOCITY HILL"));
    EXPECT_FALSE(t.purchased_maps.at("DRIFT SCHOOL"));
    EXPECT_EQ(t.map_name_cost.at("FUJI MOUNT"), 0);
    EXPECT_EQ(t.map_name_cost.at("TRAINING BASE"), 0);
    EXPECT_EQ(t.map_name_cost.at("RAVIK CITY"), 5000);
    EXPECT_EQ(t.map_name_cost.at("VELOCITY HILL"), 30000);
    EXPECT_EQ(t.map_name_cost.at("DRIFT SCHOOL"), 10000);
    // The dearest map stands fourth.
    int dearest = 0;
    // The strict comparison keeps the earlier map on a tie. With prices 0, 0, 5000, 30000, 10000
    // the index goes from 0 to 2 to 3 and stays there.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (t.map_name_cost.valueAt(i) > t.map_name_cost.valueAt(dearest)) dearest = static_cast<int>(i);
    EXPECT_EQ(dearest, 3);
}

TEST_F(LocationsTest, EveryConfigIsInEveryTableOfItsMapInIndexOrder) {
    for (const MapTables& m : maps()) {
        SCOPED_TRACE(m.map);
        const std::vector<std::string> all = expectedConfigs(m);
        const std::vector<std::string> timed = timedOnly(all);
        // Null tables are skipped, while position and rotation below are required of each map.
        if (m.cost) { EXPECT_EQ(m.cost->keys(), all); }
        if (m.owned) { EXPECT_EQ(m.owned->keys(), all); }
        EXPECT_EQ(m.position->keys(), all);
        EXPECT_EQ(m.rotation->keys(), all);
        if (m.times) { EXPECT_EQ(m.times->keys(), timed); }
        if (m.prizes) { EXPECT_EQ(m.prizes->keys(), timed); }
        if (m.segments) { EXPECT_EQ(m.segments->keys(), timed); }
    }
    EXPECT_EQ(t.training_base_configs_position.size(), 1u);
    // Zero-based positions spelled out as numbers, independent of expectedConfigs: twice the pair
    // number for a reverse run, so 20, 18 and 14.
    EXPECT_EQ(t.fuji_mount_configs_cost.indexOf("config_10_rev"), 20);
    EXPECT_EQ(t.ravik_city_purchased_configs.indexOf("config_9_rev"), 18);
    EXPECT_EQ(t.velocity_hill_configs_position.indexOf("config_7_rev"), 14);
    EXPECT_EQ(t.driftSchool_configs_cost.indexOf("creditsForDrift_7"), 2);
    EXPECT_EQ(t.driftSchool_configs_cost.indexOf("creditsForDrift_20"), 1);
}

TEST_F(LocationsTest, StartingOwnershipAndPrices) {
    for (const MapTables& m : maps()) {
        // Training Base has no price table. For the other maps an ownership table must exist
        // beside the prices, since it is dereferenced below without a check.
        if (!m.cost) continue;
        SCOPED_TRACE(m.map);
        for (const std::string& c : m.cost->keys()) {
            // Ownership and a zero price have to agree: these two names are owned and cost 0,
            // anything else is locked and costs more than 0. Drift School has no config_1, so
            // there the rule covers free ride alone.
            const bool free = c == "freeRide" || c == "config_1";
            EXPECT_EQ(m.owned->at(c), free) << c;
            if (free) {
                EXPECT_EQ(m.cost->at(c), 0) << c;
            } else {
                EXPECT_GT(m.cost->at(c), 0) << c;
            }
        }
    }
    // The loop above checks no more than the sign of a locked config's price, so a few amounts are
    // pinned exactly.
    EXPECT_EQ(t.fuji_mount_configs_cost.at("config_1_rev"), 2000);
    EXPECT_EQ(t.ravik_city_configs_cost.at("config_1_rev"), 2500);
    EXPECT_EQ(t.velocity_hill_configs_cost.at("config_1_rev"), 4000);
    EXPECT_EQ(t.driftSchool_configs_cost.at("creditsForDrift_20"), 5000);
    EXPECT_EQ(t.driftSchool_configs_cost.at("creditsForDrift_7"), 18000);
}

TEST_F(LocationsTest, ListsParseAndRiseOrFall) {
    for (const MapTables& m : maps()) {
        if (!m.times) continue;
        SCOPED_TRACE(m.map);
        for (const std::string& c : m.times->keys()) {
            const auto times = game::splitCommaInts(m.times->at(c));
            // Fatal on purpose of the indexing below: a shorter list would be read past its end. A
            // failure here also leaves the remaining configs and maps unchecked.
            ASSERT_EQ(times.size(), 3u) << c;
            // Strictly rising, so two places can never share a time limit: "11,14,18" passes,
            // "11,11,18" would not.
            EXPECT_LT(times[0], times[1]) << c;
            EXPECT_LT(times[1], times[2]) << c;
            const auto prizes = game::splitCommaInts(m.prizes->at(c));
            ASSERT_EQ(prizes.size(), 3u) << c;
            // Prizes run the other way from times, as in "200,140,100": the shortest time stands
            // beside the largest prize.
            EXPECT_GT(prizes[0], prizes[1]) << c;
            EXPECT_GT(prizes[1], prizes[2]) << c;
            const auto segs = game::splitCommaInts(m.segments->at(c));
            ASSERT_FALSE(segs.empty()) << c;
            // Starting at 1 lets a list of one segment pass. The strict comparison rules out
            // repeated segments as well as unordered ones.
            for (std::size_t i = 1; i < segs.size(); ++i) EXPECT_LT(segs[i - 1], segs[i]) << c;
            // A config and its twin share one segment list.
            if (c.ends_with("_rev")) {
                // Dropping the four characters of "_rev" turns "config_1_rev" into "config_1". The
                // twin must exist, or at() throws.
                EXPECT_EQ(m.segments->at(c), m.segments->at(c.substr(0, c.size() - 4))) << c;
            }
        }
    }
}

TEST_F(LocationsTest, SegmentListsCoverTheSceneNumbering) {
    // `last` is the highest segment number of the map, itself included; `unused` holds the numbers
    // below it that no config may list.
    struct Case { const OrderedMap<std::string>* lists; int last; std::set<int> unused; };
    // Ravik City skips 80 and 27 to 40, which is 15 numbers; of 0 to 90 that leaves 76 that its
    // configs have to cover between them.
    std::set<int> ravikGaps = {80};
    for (int i = 27; i <= 40; ++i) ravikGaps.insert(i);
    const Case cases[] = {{&t.fuji_mount_allowed_colliders, 72, {}},
                          {&t.ravik_city_allowed_colliders, 90, ravikGaps},
                          {&t.velocity_hill_allowed_colliders, 47, {}}};
    for (const Case& c : cases) {
        // A set, because configs overlap: on Fuji Mount config_10 runs through 0-72 and repeats
        // the segments of the shorter runs.
        std::set<int> used;
        for (const auto& [name, list] : *c.lists)
            for (int s : game::splitCommaInts(list)) used.insert(s);
        std::set<int> expected;
        for (int i = 0; i <= c.last; ++i)
            if (!c.unused.count(i)) expected.insert(i);
        // Equality works both ways: it fails for a segment no config uses, for one above `last`,
        // and for a listed number that should be a gap.
        EXPECT_EQ(used, expected) << "last segment " << c.last;
    }
}

TEST_F(LocationsTest, EdgeCaseRows) {
    EXPECT_EQ(t.ravik_city_configs_time.at("config_9"), "100,105,120");
    EXPECT_EQ(t.ravik_city_prize_reward.at("config_9"), "3200,2600,2000");
    // Two ranges meet with a single comma between 60 and 74, and the numbers in the gap do not
    // appear.
    EXPECT_EQ(t.ravik_city_allowed_colliders.at("config_3"), "58,59,60,74,75,76,77,78,79");
    EXPECT_EQ(t.ravik_city_allowed_colliders.at("config_7"), "49,50,51,52,53,54,55,56,57,58,59,62,74");
    EXPECT_EQ(t.fuji_mount_allowed_colliders.at("config_1"), "0,1,2,3,4");
    EXPECT_EQ(t.training_base_configs_position.at("freeRide"), engine::Vector3(11, 2, 30));
    // With both angles 0 the sines are 0 and the cosines 1, so the rotation can be compared with
    // identity directly, without a tolerance.
    EXPECT_EQ(t.training_base_configs_rotation.at("freeRide"), engine::Quaternion::identity());
    EXPECT_EQ(t.fuji_mount_configs_rotation.at("config_6_rev"), engine::Quaternion::identity());
    EXPECT_EQ(t.fuji_mount_configs_position.at("config_10"), engine::Vector3(-486.2f, 464.89f, 663.13f));
    EXPECT_EQ(t.velocity_hill_configs_position.at("config_6_rev"), engine::Vector3(687.299f, 4.081022f, 698.2806f));
}

TEST_F(LocationsTest, SharedSpawnPoses) {
    for (const char* m : {"FUJI MOUNT", "RAVIK CITY"}) {
        // Both branches are members of the same type, so these are references into the fixture and
        // no table is copied.
        const auto& pos = std::string(m) == "FUJI MOUNT" ? t.fuji_mount_configs_position : t.ravik_city_configs_position;
        const auto& rot = std::string(m) == "FUJI MOUNT" ? t.fuji_mount_configs_rotation : t.ravik_city_configs_rotation;
        EXPECT_EQ(pos.at("freeRide"), pos.at("config_1")) << m;
        EXPECT_EQ(rot.at("freeRide"), rot.at("config_1")) << m;
    }
    // Velocity Hill is the exception: its free ride starts somewhere other than config_1, so the
    // rule above must not be extended to it.
    EXPECT_NE(t.velocity_hill_configs_position.at("freeRide"), t.velocity_hill_configs_position.at("config_1"));
    EXPECT_EQ(t.ravik_city_configs_position.at("config_8"), t.ravik_city_configs_position.at("freeRide"));
    for (const char* c : {"creditsForDrift_20", "creditsForDrift_7"}) {
        EXPECT_EQ(t.driftSchool_configs_position.at(c), engine::Vector3(-67, 0.729f, -69)) << c;
        EXPECT_EQ(t.driftSchool_configs_rotation.at(c), t.driftSchool_configs_rotation.at("freeRide")) << c;
    }
}

// Forward and up of a car turned x degrees about the world x axis, then y about the vertical.
void expectPose(const engine::Quaternion& q, float xDeg, float yDeg, const std::string& what) {
    // The checks below turn the car's axes and compare directions, so q and -q pass alike and no
    // sign has to be aligned.
    const float x = xDeg * engine::kDeg2Rad, y = yDeg * engine::kDeg2Rad;
    const engine::Vector3 forward = q * engine::Vector3{0, 0, 1};
    // Forward alone would leave roll about that axis unnoticed; the up vector settles it.
    const engine::Vector3 up = q * engine::Vector3{0, 1, 0};
    // The cos(x) factor comes from pitching before yawing; in the opposite order forward.x would
    // be plain sin(y). For x = 0 and y = 21 degrees forward is about (0.358, 0, 0.934) and up is
    // (0, 1, 0).
    EXPECT_NEAR(forward.x, std::cos(x) * std::sin(y), 1e-5f) << what;
    EXPECT_NEAR(forward.y, -std::sin(x), 1e-5f) << what;  // positive x pitches the nose down
    EXPECT_NEAR(forward.z, std::cos(x) * std::cos(y), 1e-5f) << what;
    EXPECT_NEAR(up.x, std::sin(x) * std::sin(y), 1e-5f) << what;
    EXPECT_NEAR(up.y, std::cos(x), 1e-5f) << what;
    EXPECT_NEAR(up.z, std::sin(x) * std::cos(y), 1e-5f) << what;
    // The length is checked on its own, to a tighter bound than the directions, so a quaternion
    // that has drifted from unit length is reported as such.
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    EXPECT_NEAR(len, 1.0f, 1e-6f) << what;
}

TEST_F(LocationsTest, RotationsAreBuiltFromTheAuthoredEulerAngles) {
    const std::vector<MapTables> tables = maps();
    const auto catalogue = game::locationCatalogue();
    // Fatal, because the loop uses one index for both lists; the maps must also stand in the same
    // order in each.
    ASSERT_EQ(catalogue.size(), tables.size());
    // The angles come from the game's own catalogue, so this loop proves the conversion to
    // quaternions but not the angles themselves. The literal rows after it cover that for a
    // sample.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        for (const game::configRow& c : catalogue[i].configs)
            expectPose(tables[i].rotation->at(std::string(c.name)), c.pitchDeg, c.yawDeg,
                       tables[i].map + " " + std::string(c.name));
    // Rows checked against the authored numbers directly.
    expectPose(t.fuji_mount_configs_rotation.at("freeRide"), 1.457f, 145.464f, "fuji freeRide");
    expectPose(t.fuji_mount_configs_rotation.at("config_4_rev"), -9.114f, -147.04f, "fuji config_4_rev");
    expectPose(t.ravik_city_configs_rotation.at("config_3_rev"), 1.563f, 80.47301f, "ravik config_3_rev");
    expectPose(t.velocity_hill_configs_rotation.at("config_3"), 6.701f, 11.109f, "velocity config_3");
    expectPose(t.driftSchool_configs_rotation.at("freeRide"), 0, 21, "drift school");
}

TEST_F(LocationsTest, UnknownConfigLookupFails) {
    // Fuji Mount ends at pair 10, so this is the first number past the end.
    EXPECT_THROW(t.fuji_mount_configs_cost.at("config_11"), std::out_of_range);
    // A config the map does have, but not in this table: free ride has no place times, and asking
    // for them throws instead of giving an empty string.
    EXPECT_THROW(t.fuji_mount_configs_time.at("freeRide"), std::out_of_range);
    EXPECT_THROW(t.driftSchool_configs_cost.at("creditsForDrift_5"), std::out_of_range);
}

TEST(SegmentRanges, ExpandsAndRejectsMalformedRanges) {
    EXPECT_EQ(game::expandSegmentRanges("0-4"), "0,1,2,3,4");
    EXPECT_EQ(game::expandSegmentRanges("58-60,74-79"), "58,59,60,74,75,76,77,78,79");
    EXPECT_EQ(game::expandSegmentRanges("49-59,62,74"), "49,50,51,52,53,54,55,56,57,58,59,62,74");
    EXPECT_EQ(game::expandSegmentRanges("7"), "7");
    // An empty list is valid input and gives an empty result, unlike an empty part between two
    // commas, which is rejected below.
    EXPECT_EQ(game::expandSegmentRanges(""), "");
    // In order: a falling range, a repeated number, a part that goes back into an earlier range, a
    // non-digit, a missing end, a missing start, an empty part and a stray space.
    for (const char* bad : {"5-3", "3,3", "4-6,5", "a", "1-", "-2", "1,,2", "1 -2"})
        EXPECT_THROW(game::expandSegmentRanges(bad), std::invalid_argument) << bad;
}

}  // namespace
