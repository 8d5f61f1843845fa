/*
 * Turns a car key into a tuning stage, and a stage into its fifteen slider ranges, held in a
 * constant table. The stage is the table's row number and each row follows the order of
 * tuningSliderIndex, so the table and that enum must change together. From one stage to the next
 * every range widens, except steering sensitivity, which stays at 1 to 5.
 */
#include "game/common/tuning_ranges.h"

#include <stdexcept>

namespace game {

namespace {

using rangeTable = std::array<tuningRange, kTuningSliderCount>;

// Stock and stages 1 to 3. Every front and rear pair is equal except the stage-1 rear suspension
// travel, which reaches 0.28 against the front's 0.26.
constexpr std::array<rangeTable, 4> kRanges = {{
    {{{0, 0.01f}, {0, 0.01f}, {0.18f, 0.23f}, {0.18f, 0.23f}, {-2, 2}, {-2, 2},
      {30000, 50000}, {30000, 50000}, {1000, 2000}, {1000, 2000}, {1500, 2300}, {35, 42}, {1, 5},
      {1000, 2000}, {1000, 2000}}},
    {{{0, 0.02f}, {0, 0.02f}, {0.15f, 0.26f}, {0.15f, 0.28f}, {-3, 4}, {-3, 4},
      {25000, 58000}, {25000, 58000}, {900, 2800}, {900, 2800}, {1250, 2650}, {30, 45}, {1, 5},
      {800, 2300}, {800, 2300}}},
    {{{0, 0.04f}, {0, 0.04f}, {0.1f, 0.3f}, {0.1f, 0.3f}, {-3.5f, 5.5f}, {-3.5f, 5.5f},
      {20000, 64000}, {20000, 64000}, {700, 3800}, {700, 3800}, {1000, 3200}, {26, 50}, {1, 5},
      {650, 3800}, {650, 3800}}},
    {{{0, 0.06f}, {0, 0.06f}, {0.05f, 0.4f}, {0.05f, 0.4f}, {-5, 10}, {-5, 10},
      {10000, 80000}, {10000, 80000}, {300, 6500}, {300, 6500}, {300, 5000}, {20, 70}, {1, 5},
      {250, 7000}, {250, 7000}}},
}};

}  // namespace

// The first match wins and nothing after the digit is checked: "x_stage_2_drift" gives 2,
// "x_stage_10_drift" gives 1, and "x_stage_4_drift" falls through to the stock ranges.
int tuningStageOf(std::string_view visibleCar) {
    if (visibleCar.find("stage_1") != std::string_view::npos) return 1;
    if (visibleCar.find("stage_2") != std::string_view::npos) return 2;
    if (visibleCar.find("stage_3") != std::string_view::npos) return 3;
    return 0;
}

const std::array<tuningRange, kTuningSliderCount>& tuningRangesOf(int stage) {
    // Tested before the cast, since a negative stage would become a huge index and operator[] does
    // not check bounds.
    if (stage < 0 || stage > 3) throw std::out_of_range("tuning stage outside 0..3");
    return kRanges[static_cast<std::size_t>(stage)];
}

}  // namespace game
