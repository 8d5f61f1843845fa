// Car keys, comma lists, config modes and money captions shared by the game's subsystems.
#include <gtest/gtest.h>

#include <optional>

#include "game/common/car_key.h"
#include "game/common/comma_list.h"
#include "game/common/config_names.h"
#include "game/common/money_text.h"

namespace {

// These cases fix the exact spelling of short strings that carry meaning: car keys, integer lists,
// config names and money amounts. A car key is either a bare base, read as stage 0 with an empty
// mode, or a base with a stage from 1 to 3 and a mode. Parsing a key and building it again must
// give the same text. Key and list parsing refuse near misses, while the config check sorts
// unknown names into a default group.
TEST(CarKey, ParsesVariantsAndRejectsEverythingElse) {
    struct Case { const char* key; std::optional<game::carVariant> expected; };
    // Stage 0 is refused when written out, since a stock car is spelled as the bare base.
    // Two-digit stages, a capital in the mode or in "stage", a missing mode, trailing text and an
    // empty base fail too.
    const Case cases[] = {
        {"hachiroku", game::carVariant{"hachiroku", 0, ""}},
        {"kanjo_stage_2_racing", game::carVariant{"kanjo", 2, "racing"}},
        {"gearGrinder_stage_3_drift", game::carVariant{"gearGrinder", 3, "drift"}},
        {"kanjo_stage_4_racing", std::nullopt},
        {"kanjo_stage_0_drift", std::nullopt},
        {"kanjo_stage_12_drift", std::nullopt},
        {"kanjo_stage_1_Drift", std::nullopt},
        {"kanjo_stage_1", std::nullopt},
        {"kanjo_stage_1_drift_x", std::nullopt},
        {"kanjo_Stage_1_drift", std::nullopt},
        {"_stage_1_drift", std::nullopt},
        {"kanjo_", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(game::parseCarKey(c.key), c.expected) << c.key;
}

// Taking the base does no validation: it cuts at the first underscore, so "_x" gives an empty base
// although the parser rejects such a key.
TEST(CarKey, BaseAndTemplatePath) {
    EXPECT_EQ(game::carKeyBase("kanjo_stage_2_racing"), "kanjo");
    EXPECT_EQ(game::carKeyBase("hachiroku"), "hachiroku");
    EXPECT_EQ(game::carKeyBase("_x"), "");
    EXPECT_EQ(game::carTemplatePath("kanjo_stage_2_racing"), "Cars/kanjo/kanjo_stage_2_racing");
    EXPECT_EQ(game::carTemplatePath("hachiroku"), "Cars/hachiroku/hachiroku");
    EXPECT_EQ(game::carTemplatePath("hachiroku_stage_3_drift"), "Cars/hachiroku/hachiroku_stage_3_drift");
    // A special car's name is used whole, so its underscore does not split off a folder.
    EXPECT_EQ(game::specialCarTemplatePath("police_car"), "SpecialCars/police_car");
}

TEST(CarKey, SevenKeysPerBaseInCatalogueOrder) {
    const auto keys = game::keysOfBase("storm");
    const std::array<std::string, 7> expected = {"storm",
                                                 "storm_stage_1_drift",  "storm_stage_2_drift",  "storm_stage_3_drift",
                                                 "storm_stage_1_racing", "storm_stage_2_racing", "storm_stage_3_racing"};
    EXPECT_EQ(keys, expected);
    // The round trip includes the stock key: "storm" parses to stage 0 with no mode, and
    // variantKey must then add no suffix.
    for (const std::string& k : keys) {
        const auto v = game::parseCarKey(k);
        ASSERT_TRUE(v) << k;
        EXPECT_EQ(game::variantKey(v->base, v->stage, v->mode), k);
    }
}

TEST(CommaList, SplitsAndJoins) {
    EXPECT_EQ(game::splitCommaInts("11,14,18"), (std::vector<std::int32_t>{11, 14, 18}));
    EXPECT_EQ(game::splitCommaInts("7"), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(game::splitCommaInts("").empty());
    EXPECT_EQ(game::splitCommaInts("-3,0"), (std::vector<std::int32_t>{-3, 0}));
    EXPECT_EQ(game::joinCommaInts({58, 59, 60}), "58,59,60");
    EXPECT_EQ(game::joinCommaInts({}), "");
    EXPECT_EQ(game::splitCommaParts("240,270,300"), (std::vector<std::string>{"240", "270", "300"}));
    // An empty string is an empty list, but an empty part is an error. A minus sign is accepted
    // and a plus sign is not; 2147483648 is one more than a 32-bit signed integer holds.
    for (const char* bad : {"1,,2", "1, 2", " 1", "1,", ",1", "+1", "1.5", "x", "2147483648"})
        EXPECT_THROW(game::splitCommaInts(bad), std::invalid_argument) << bad;
}

// Exactly one mode holds for each config. Timed is what remains when the other two fail, so
// "FreeRide" with a capital and the empty name both count as timed.
TEST(ConfigNames, ModeOfARun) {
    struct Case { const char* config; bool free, school, timed; };
    const Case cases[] = {{"freeRide", true, false, false},
                          {"creditsForDrift_7", false, true, false},
                          {"creditsForDrift_20", false, true, false},
                          {"config_3", false, false, true},
                          {"config_3_rev", false, false, true},
                          {"FreeRide", false, false, true},
                          {"", false, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::isFreeRide(c.config), c.free) << c.config;
        EXPECT_EQ(game::isDriftSchool(c.config), c.school) << c.config;
        EXPECT_EQ(game::isTimedRun(c.config), c.timed) << c.config;
    }
}

// These amounts carry no thousands separator: 125000 stays in one piece.
TEST(MoneyText, PlainAmounts) {
    EXPECT_EQ(game::plainCreditsText(2500), "Cr. 2500");
    EXPECT_EQ(game::plainCreditsText(0), "Cr. 0");
    EXPECT_EQ(game::plainCreditsText(125000), "Cr. 125000");
    EXPECT_EQ(game::plainDollarText(1250), "$1250");
}

}  // namespace
