// The garage's rules without widgets: the dealership's tuning ladder, captions, the variant
// buttons' colour scheme, config arguments and captions, tree bands and tuning ranges.
#include <gtest/gtest.h>

#include "game/car_setup/tuning_core.h"
#include "game/garage/dealership_rules.h"
#include "game/garage/map_rules.h"
#include "game/garage/settings_rules.h"

namespace {

using game::carPurchaseOutcome;

// The rules are plain functions, so the tests feed them values and compare results without opening
// a garage scene. Each ladderCase describes one press of the buy button: what is owned, the money,
// the car shown, the current car and the expected decision. Together the rows fix the order of the
// checks: ownership comes before price, a missing stock car before a missing stage, and the ladder
// before the wallet. The later tests cover what the decision leads to on screen, how config
// arguments are split, and how slider values and stages map to levels and ranges.
struct ladderCase {
    const char* what;
    // Names are keys of purchased_cars; an empty list still leaves the stock hachiroku owned.
    std::vector<const char*> owned;  // owned besides the catalogue's starting ownership
    std::int32_t wallet;
    const char* visible;
    const char* current;
    carPurchaseOutcome outcome;
    // Stays 0 unless the outcome is needStage, where it is the stage directly below the visible
    // one.
    int neededStage;
};

TEST(DealershipRules, TuningLadderAndWallet) {
    // The outcome "nothing" covers two situations: too little money, as with 18439 against a price
    // of 18440, and a car that is already current. The row with an empty wallet and no stock car
    // still expects needStock, which shows that the ladder is checked first.
    const ladderCase cases[] = {
        {"stock exact price", {}, 24280, "kanjo", "hachiroku", carPurchaseOutcome::purchase, 0},
        {"stock one credit short", {}, 24279, "kanjo", "hachiroku", carPurchaseOutcome::nothing, 0},
        {"variant without stock, rich", {}, 1000000, "kanjo_stage_1_drift", "hachiroku", carPurchaseOutcome::needStock, 0},
        {"stage 2 without stock or stage 1", {}, 0, "kanjo_stage_2_drift", "hachiroku", carPurchaseOutcome::needStock, 0},
        {"stage 1 exact price", {}, 4500, "hachiroku_stage_1_drift", "hachiroku", carPurchaseOutcome::purchase, 0},
        {"stage 1 one short", {}, 4499, "hachiroku_stage_1_drift", "hachiroku", carPurchaseOutcome::nothing, 0},
        {"stage 2 without stage 1", {}, 1000000, "hachiroku_stage_2_drift", "hachiroku", carPurchaseOutcome::needStage, 1},
        {"stage 3 racing without stage 2", {"hachiroku_stage_1_racing"}, 1000000, "hachiroku_stage_3_racing", "hachiroku",
         carPurchaseOutcome::needStage, 2},
        {"stage 2 drift needs drift, not racing", {"hachiroku_stage_1_racing"}, 1000000, "hachiroku_stage_2_drift", "hachiroku",
         carPurchaseOutcome::needStage, 1},
        {"stage 2 with stage 1, short", {"hachiroku_stage_1_drift"}, 18439, "hachiroku_stage_2_drift", "hachiroku",
         carPurchaseOutcome::nothing, 0},
        {"stage 2 with stage 1, exact", {"hachiroku_stage_1_drift"}, 18440, "hachiroku_stage_2_drift", "hachiroku",
         carPurchaseOutcome::purchase, 0},
        {"owned other car", {"kanjo"}, 0, "kanjo", "hachiroku", carPurchaseOutcome::selectOwned, 0},
        {"current car", {}, 1000000, "hachiroku", "hachiroku", carPurchaseOutcome::nothing, 0},
    };
    for (const auto& c : cases) {
        // A new set of tables for each row keeps one row's purchases from changing the next.
        game::coreTables t;
        for (const char* k : c.owned) t.purchased_cars.set(k, true);
        const auto d = game::decideCarPurchase(t, c.wallet, c.visible, c.current);
        EXPECT_EQ(d.outcome, c.outcome) << c.what;
        EXPECT_EQ(d.neededStage, c.neededStage) << c.what;
        // The price is reported with every outcome tested here, including refusals and cars
        // already owned.
        EXPECT_EQ(d.price, t.car_price.at(c.visible)) << c.what;
    }
}

TEST(DealershipRules, UnknownKeyFails) {
    game::coreTables t;
    // An unknown key throws rather than passing for a car that is not owned yet.
    EXPECT_THROW(game::decideCarPurchase(t, 0, "bogus", "hachiroku"), std::out_of_range);
}

TEST(DealershipRules, SpecificationCaptions) {
    EXPECT_EQ(game::torqueCaption(144), "144 N\xE2\x8B\x85m");  // U+22C5, not the middle dot
    EXPECT_EQ(game::horsePowerCaption(125), "125 HP");
    EXPECT_EQ(game::weightCaption(1040), "1040 KG");
}

TEST(DealershipRules, MapPageCaptions) {
    // The final flag tells whether the mode label is shown; it is false for a stock car, whose
    // mode text is empty.
    EXPECT_EQ(game::mapPageCaptions("typeS_stage_2_racing"), (game::mapPageCarCaptions{"TYPES", "STAGE 2", "RACING", true}));
    EXPECT_EQ(game::mapPageCaptions("hachiroku"), (game::mapPageCarCaptions{"HACHIROKU", "STOCK", "", false}));
    EXPECT_EQ(game::mapPageCaptions("gearGrinder_stage_1_drift").name, "GEARGRINDER");
    // The underscore rules out a stock key, yet stage number and mode are missing, so there is no
    // sensible caption to return.
    EXPECT_THROW(game::mapPageCaptions("odd_stage"), std::invalid_argument);
}

// A look holds whether the button can be pressed, its background and its text colour, in that
// order. An empty optional means that this property is left as it is, so a state can change some
// properties without knowing the others.
TEST(DealershipRules, VariantSchemeStates) {
    const game::garageColours k;
    using game::variantButtonLook;
    // The three names of the stock state give one result.
    for (const char* name : {"stock_button", "car_card", "buy_button"}) {
        const auto s = game::variantButtonScheme(name, k);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->looks[game::kStockButton], (variantButtonLook{std::nullopt, k.selected_bg_color, game::kBlack})) << name;
        EXPECT_EQ(s->looks[game::kDriftButton], (variantButtonLook{true, k.unselected_bg_color, game::kWhite})) << name;
        // A stock car has no stages to choose, so these buttons are switched off as well as
        // recoloured.
        for (int i = game::kStage1Button; i <= game::kStage3Button; ++i)
            EXPECT_EQ(s->looks[i], (variantButtonLook{false, k.stage_disabled_bg_color, k.disabled_text_color})) << name;
        EXPECT_TRUE(s->highlighted.empty());
    }
    const auto drift = game::variantButtonScheme("drift", k);
    ASSERT_TRUE(drift);
    EXPECT_EQ(drift->looks[game::kDriftButton], (variantButtonLook{std::nullopt, game::kDriftRed, game::kBlack}));
    EXPECT_EQ(drift->looks[game::kRacingButton], (variantButtonLook{std::nullopt, k.unselected_bg_color, game::kWhite}));
    // Stage 1 comes up selected together with the mode, and the stage buttons become pressable
    // again.
    EXPECT_EQ(drift->looks[game::kStage1Button], (variantButtonLook{true, k.selected_bg_color, game::kBlack}));
    EXPECT_EQ(drift->looks[game::kStage2Button], (variantButtonLook{true, k.unselected_bg_color, game::kWhite}));
    const auto racing = game::variantButtonScheme("racing", k);
    ASSERT_TRUE(racing);
    // The racing state gives its own button no text colour, where the drift state sets black.
    EXPECT_EQ(racing->looks[game::kRacingButton], (variantButtonLook{std::nullopt, game::kRacingBlue, std::nullopt}));
    EXPECT_EQ(racing->looks[game::kDriftButton], (variantButtonLook{std::nullopt, k.unselected_bg_color, game::kWhite}));
    const auto stage = game::variantButtonScheme("stage_2_button", k);
    ASSERT_TRUE(stage);
    // The pressed stage is passed on by name, while stage 1 gets the plain unselected look.
    EXPECT_EQ(stage->highlighted, "stage_2_button");
    EXPECT_EQ(stage->looks[game::kDriftButton], variantButtonLook{});  // the mode buttons stay as they are
    EXPECT_EQ(stage->looks[game::kStockButton], (variantButtonLook{std::nullopt, k.unselected_bg_color, game::kWhite}));
    EXPECT_EQ(stage->looks[game::kStage1Button], (variantButtonLook{true, k.unselected_bg_color, game::kWhite}));
    // State names are case-sensitive, and an unknown or empty one yields no scheme instead of a
    // default.
    EXPECT_FALSE(game::variantButtonScheme("Drift", k));
    EXPECT_FALSE(game::variantButtonScheme("", k));
}

TEST(MapRules, ConfigEntryArgument) {
    // The text splits at commas into map, config and index, so spaces inside the map name are
    // kept.
    EXPECT_EQ(game::parseConfigEntry("FUJI MOUNT,config_3_rev,6"), (game::configEntryArgument{"FUJI MOUNT", "config_3_rev", 6}));
    EXPECT_EQ(game::parseConfigEntry("DRIFT SCHOOL,creditsForDrift_20,1").config_index, 1);
    // All three parts are required and the index must be a whole number to its last character.
    // std::stoi alone would read "6a" as 6 and throw std::out_of_range for 99999999999, while this
    // parser must throw std::invalid_argument for both.
    for (const char* bad : {"FUJI MOUNT,config_3", "FUJI MOUNT", "FUJI MOUNT,config_3,x", "FUJI MOUNT,config_3,", "FUJI MOUNT,config_3,6a",
                            "FUJI MOUNT,config_3,99999999999"})
        EXPECT_THROW(game::parseConfigEntry(bad), std::invalid_argument) << bad;
}

TEST(MapRules, Captions) {
    EXPECT_EQ(game::configOfferCaption("FUJI MOUNT", "config_3_rev"), "BUY CONFIG 3 REV");
    // Ticket numbers are not taken from the config name: creditsForDrift_20 is ticket 1 and
    // creditsForDrift_7 is ticket 2.
    EXPECT_EQ(game::configOfferCaption("DRIFT SCHOOL", "creditsForDrift_20"), "BUY TICKET 1");
    EXPECT_EQ(game::configOfferCaption("DRIFT SCHOOL", "creditsForDrift_7"), "BUY TICKET 2");
    // Underscores turn into spaces before upper-casing; freeRide has none, so it stays one word.
    EXPECT_EQ(game::mapAndConfigCaption("FUJI MOUNT", "freeRide"), "FUJI MOUNT | FREERIDE");
    EXPECT_EQ(game::mapAndConfigCaption("VELOCITY HILL", "config_2_rev"), "VELOCITY HILL | CONFIG 2 REV");
    EXPECT_EQ(game::mapAndConfigCaption("DRIFT SCHOOL", "creditsForDrift_20"), "DRIFT SCHOOL | CREDITSFORDRIFT 20");
}

TEST(SettingsRules, TreeBands) {
    // Each band is a quarter wide and includes its upper edge: 0.25 is still low, 0.26 is medium.
    const std::pair<float, const char*> cases[] = {{0.0f, "low"}, {0.25f, "low"}, {0.26f, "medium"}, {0.5f, "medium"},
                                                   {0.51f, "high"}, {0.75f, "high"}, {0.76f, "ultra"}, {1.0f, "ultra"}};
    for (auto [v, level] : cases) EXPECT_EQ(game::treesLevelForSliderValue(v), level) << v;
    // Past the end of the slider there is no level; the value is not clamped to ultra.
    EXPECT_FALSE(game::treesLevelForSliderValue(1.01f));
    // Medium sits on the upper edge of its band, so the inclusive edge is what lets 0.5 lead back
    // to medium.
    EXPECT_EQ(game::sliderValueOfTreesLevel("medium"), 0.5f);
    EXPECT_EQ(game::captionOfTreesLevel("ultra"), "ULTRA");
    EXPECT_FALSE(game::sliderValueOfTreesLevel("Medium"));
    // Every level's own slider value selects it again.
    for (const char* level : {"low", "medium", "high", "ultra"})
        EXPECT_EQ(game::treesLevelForSliderValue(*game::sliderValueOfTreesLevel(level)), level);
}

// A stock key counts as stage 0, which makes the result usable directly as the argument of
// tuningRangesOf.
TEST(TuningRanges, StageByKey) {
    EXPECT_EQ(game::tuningStageOf("sharp_stage_2_racing"), 2);
    EXPECT_EQ(game::tuningStageOf("kanjo_stage_3_drift"), 3);
    EXPECT_EQ(game::tuningStageOf("hachiroku"), 0);
    EXPECT_EQ(game::tuningStageOf("hachiroku_stage_1_drift"), 1);
}

TEST(TuningRanges, TableValues) {
    EXPECT_FLOAT_EQ(game::tuningRangesOf(0)[game::kRearSpringSlider].max, 50000);
    EXPECT_FLOAT_EQ(game::tuningRangesOf(3)[game::kRearSpringSlider].max, 80000);
    // Rear and front differ at the same stage, 0.28 against 0.26, so swapping the two sliders
    // would fail here.
    EXPECT_FLOAT_EQ(game::tuningRangesOf(1)[game::kRearDistanceSlider].max, 0.28f);
    EXPECT_FLOAT_EQ(game::tuningRangesOf(1)[game::kFrontDistanceSlider].max, 0.26f);
    EXPECT_FLOAT_EQ(game::tuningRangesOf(2)[game::kMaxSteerAngleSlider].min, 26);
    EXPECT_FLOAT_EQ(game::tuningRangesOf(3)[game::kAntiRollRearSlider].max, 7000);
    // Ranges only widen with the stage, apart from the steering sensitivity, which never changes.
    for (int stage = 1; stage <= 3; ++stage)
        for (int i = 0; i < game::kTuningSliderCount; ++i) {
            // Widening means that the minimum may only fall and the maximum may only rise. The
            // comparisons allow equality because a range may stay the same between stages.
            EXPECT_LE(game::tuningRangesOf(stage)[i].min, game::tuningRangesOf(stage - 1)[i].min) << stage << "/" << i;
            EXPECT_GE(game::tuningRangesOf(stage)[i].max, game::tuningRangesOf(stage - 1)[i].max) << stage << "/" << i;
        }
    // Valid stages are 0 to 3; a higher one throws instead of falling back to the widest range.
    EXPECT_THROW(game::tuningRangesOf(4), std::out_of_range);
}

}  // namespace
