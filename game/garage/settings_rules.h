// The settings page's value rules that need no widget: the tree-density bands of the slider and
// the level each value selects.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The tree level a slider value selects, bands in order: up to 0.25 "low", up to 0.5 "medium",
/// up to 0.75 "high", up to 1.0 "ultra"; above 1.0 none.
std::optional<std::string> treesLevelForSliderValue(float value);

/// The slider value shown for a level ("low" 0, "medium" 0.5, "high" 0.75, "ultra" 1), or none.
std::optional<float> sliderValueOfTreesLevel(std::string_view level);

/// The label of a level ("LOW", "MEDIUM", "HIGH", "ULTRA"), or none.
std::optional<std::string> captionOfTreesLevel(std::string_view level);

}  // namespace game
