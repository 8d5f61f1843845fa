// The workshop's fifteen sliders on a real previewed car of every tuning stage, against the range
// table written out here by hand: each slider's minimum and maximum for the stock car and for
// stages 1, 2 and 3, drift and racing variants alike.
#include <array>
#include <string>

#include "workshop_fixture.h"

namespace {

using testing_support::WorkshopTest;

struct sliderRange {
    float min;
    float max;
};

// Per slider object, its range for the stock car and stages 1, 2 and 3.
struct sliderRow {
    const char* slider;
    std::array<sliderRange, 4> byStage;
};

const sliderRow kRanges[] = {
    {"frontTrackWidth", {{{0, 0.01f}, {0, 0.02f}, {0, 0.04f}, {0, 0.06f}}}},
    {"rearTrackWidth", {{{0, 0.01f}, {0, 0.02f}, {0, 0.04f}, {0, 0.06f}}}},
    {"frontDistance", {{{0.18f, 0.23f}, {0.15f, 0.26f}, {0.1f, 0.3f}, {0.05f, 0.4f}}}},
    {"rearDistance", {{{0.18f, 0.23f}, {0.15f, 0.28f}, {0.1f, 0.3f}, {0.05f, 0.4f}}}},
    {"frontCamberAngel", {{{-2, 2}, {-3, 4}, {-3.5f, 5.5f}, {-5, 10}}}},
    {"rearCamberAngel", {{{-2, 2}, {-3, 4}, {-3.5f, 5.5f}, {-5, 10}}}},
    {"frontSpring", {{{30000, 50000}, {25000, 58000}, {20000, 64000}, {10000, 80000}}}},
    {"rearSpring", {{{30000, 50000}, {25000, 58000}, {20000, 64000}, {10000, 80000}}}},
    {"frontDamping", {{{1000, 2000}, {900, 2800}, {700, 3800}, {300, 6500}}}},
    {"rearDamping", {{{1000, 2000}, {900, 2800}, {700, 3800}, {300, 6500}}}},
    {"brakeTorqueSlider", {{{1500, 2300}, {1250, 2650}, {1000, 3200}, {300, 5000}}}},
    {"maxSteerAngleSlider", {{{35, 42}, {30, 45}, {26, 50}, {20, 70}}}},
    {"steeringSensetivitySlider", {{{1, 5}, {1, 5}, {1, 5}, {1, 5}}}},
    {"antiRollFrontHorizontalSlider", {{{1000, 2000}, {800, 2300}, {650, 3800}, {250, 7000}}}},
    {"antiRollRearHorizontalSlider", {{{1000, 2000}, {800, 2300}, {650, 3800}, {250, 7000}}}},
};

TEST_F(WorkshopTest, EverySliderRangeOfEveryStageMatchesTheRangeTable) {
    struct previewCase {
        const char* key;
        int stage;  // 0 stock, 1 to 3
    };
    const previewCase cases[] = {
        {"hachiroku", 0},
        {"sharp_stage_1_drift", 1},           {"storm_stage_1_racing", 1},
        {"beatz_stage_2_drift", 2},           {"legacy_stage_2_racing", 2},
        {"gearGrinder_stage_3_drift", 3},     {"typeS_stage_3_racing", 3},
    };
    for (const previewCase& c : cases) {
        SCOPED_TRACE(c.key);
        openWorkshopOn(c.key);
        ASSERT_EQ(state().visible_car, c.key);
        for (const sliderRow& row : kRanges) {
            const sliderRange& want = row.byStage.at(static_cast<std::size_t>(c.stage));
            EXPECT_FLOAT_EQ(slider(row.slider).minValue(), want.min) << row.slider;
            EXPECT_FLOAT_EQ(slider(row.slider).maxValue(), want.max) << row.slider;
        }
    }
}

}  // namespace
