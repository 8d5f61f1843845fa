// The tyres of the variants: the grades file read into the side grip each variant gets, its
// errors, and the templates fitting what the file says.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/game/car_fixture.h"
#include "content/cars/car_tyres.h"
#include "engine/physics/wheel_collider.h"
#include "game/common/car_key.h"

namespace testing_support {
namespace {

struct TyreCase {
    const char* key;
    float peak;  // side grip peak the game's own file gives the key
};

class TyreGrades : public ::testing::TestWithParam<TyreCase> {};

TEST_P(TyreGrades, EachVariantGetsItsStagesSideGrip) {
    const content::tyreGrades grades = content::loadTyreGrades(SLIPANGLE_ASSETS_DIR);
    const engine::TyreCurve c = grades.sideways(*game::parseCarKey(GetParam().key));
    const engine::TyreCurve road = engine::defaultSidewaysCurve();
    EXPECT_FLOAT_EQ(c.extremumValue, GetParam().peak);
    // Only the height changes: the slips of the peak and the slide stay the road tyre's, and a
    // slide keeps the same share of the peak.
    EXPECT_FLOAT_EQ(c.extremumSlip, road.extremumSlip);
    EXPECT_FLOAT_EQ(c.asymptoteSlip, road.asymptoteSlip);
    EXPECT_FLOAT_EQ(c.asymptoteValue / c.extremumValue, road.asymptoteValue / road.extremumValue);
}

INSTANTIATE_TEST_SUITE_P(GameFile, TyreGrades,
                         ::testing::Values(TyreCase{"hachiroku", 1.0f}, TyreCase{"hachiroku_stage_3_drift", 1.0f},
                                           TyreCase{"kanjo_stage_1_racing", 1.07f}, TyreCase{"kanjo_stage_2_racing", 1.13f},
                                           TyreCase{"hachiroku_stage_3_racing", 1.2f}));

TEST(TyreGradesFile, RefusesWhatItCannotUse) {
    const auto withPeaks = [](nlohmann::json peaks) { return nlohmann::json{{"sidewaysPeak", std::move(peaks)}}; };
    const nlohmann::json good = {{"stock", 1.0}, {"drift", {1.0, 1.0, 1.0}}, {"racing", {1.1, 1.2, 1.3}}};
    EXPECT_NO_THROW(content::tyreGradesFromJson(withPeaks(good)));
    std::vector<nlohmann::json> bad;
    bad.push_back(nlohmann::json::object());  // no grades at all
    nlohmann::json noRacing = good;
    noRacing.erase("racing");
    bad.push_back(withPeaks(noRacing));
    nlohmann::json twoStages = good;
    twoStages["drift"] = {1.0, 1.0};
    bad.push_back(withPeaks(twoStages));
    nlohmann::json tooLow = good;
    tooLow["stock"] = 0.1;
    bad.push_back(withPeaks(tooLow));
    nlohmann::json tooHigh = good;
    tooHigh["racing"] = {1.1, 1.2, 9.0};
    bad.push_back(withPeaks(tooHigh));
    nlohmann::json notNumbers = good;
    notNumbers["racing"] = {"soft", "medium", "hard"};
    bad.push_back(withPeaks(notNumbers));
    for (const nlohmann::json& j : bad) {
        SCOPED_TRACE(j.dump());
        EXPECT_THROW(content::tyreGradesFromJson(j), std::runtime_error);
    }
}

class TyreTemplates : public CarSceneTest {};

TEST_F(TyreTemplates, EveryWheelOfAVariantRunsOnItsTyres) {
    for (const TyreCase& c : {TyreCase{"hachiroku", 1.0f}, TyreCase{"hachiroku_stage_3_racing", 1.2f}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<engine::GameObject> car = templateOf(c.key)();
        auto wheels = car->getComponentsInChildren<engine::WheelCollider>();
        ASSERT_EQ(wheels.size(), 4u);
        for (auto* w : wheels) EXPECT_FLOAT_EQ(w->sidewaysFriction.extremumValue, c.peak);
    }
}

}  // namespace
}  // namespace testing_support
