// The tuning stages and the workshop's slider ranges of each: the bounds within which a car's
// tuning can be set. The workshop sets its sliders from them; the start-up load brings stored
// tuning back into them.
#pragma once
#include <array>
#include <string_view>

namespace game {

/// The fifteen workshop sliders, in the order ranges and values are set.
enum tuningSliderIndex {
    kFrontTrackWidthSlider, kRearTrackWidthSlider, kFrontDistanceSlider, kRearDistanceSlider,
    kFrontCamberSlider, kRearCamberSlider, kFrontSpringSlider, kRearSpringSlider,
    kFrontDampingSlider, kRearDampingSlider, kBrakeTorqueSlider, kMaxSteerAngleSlider,
    kSteeringSensetivitySlider, kAntiRollFrontSlider, kAntiRollRearSlider,
    kTuningSliderCount
};

/// A slider range: minimum and maximum in the slider's own units.
struct tuningRange {
    float min;  ///< smallest value
    float max;  ///< largest value
};

/// The tuning stage whose ranges a previewed key gets: substring tests in the order "stage_1",
/// "stage_2", "stage_3"; anything else is the stock car (0). Drift and racing share a stage.
int tuningStageOf(std::string_view visibleCar);

/// The ranges of the fifteen sliders for a stage 0 (stock) to 3, by tuningSliderIndex.
const std::array<tuningRange, kTuningSliderCount>& tuningRangesOf(int stage);

}  // namespace game
