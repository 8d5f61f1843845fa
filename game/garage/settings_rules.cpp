/*
 * Looks tree-density levels up in one table, by slider value in one direction and by exact,
 * case-sensitive level name in the other.
 */
#include "game/garage/settings_rules.h"

#include <array>

namespace game {

namespace {

struct treesBand {
    std::string_view level;    // stored level name
    std::string_view caption;  // label text
    float sliderValue;         // value the slider shows for the level
    float upperBound;          // highest slider value that selects the level
};

// The bounds must ascend, because the search takes the first band whose bound the value does not
// exceed: 0.3 passes "low" and selects "medium", which is then shown at 0.5.
constexpr std::array<treesBand, 4> kTreesBands = {{
    {"low", "LOW", 0.0f, 0.25f},
    {"medium", "MEDIUM", 0.5f, 0.5f},
    {"high", "HIGH", 0.75f, 0.75f},
    {"ultra", "ULTRA", 1.0f, 1.0f},
}};

const treesBand* bandOf(std::string_view level) {
    for (const auto& b : kTreesBands)
        if (b.level == level) return &b;
    return nullptr;
}

}  // namespace

std::optional<std::string> treesLevelForSliderValue(float value) {
    for (const auto& b : kTreesBands)
        if (value <= b.upperBound) return std::string(b.level);
    // NaN ends here too, since each comparison with it is false.
    return std::nullopt;
}

std::optional<float> sliderValueOfTreesLevel(std::string_view level) {
    if (const auto* b = bandOf(level)) return b->sliderValue;
    return std::nullopt;
}

std::optional<std::string> captionOfTreesLevel(std::string_view level) {
    if (const auto* b = bandOf(level)) return std::string(b->caption);
    return std::nullopt;
}

}  // namespace game
