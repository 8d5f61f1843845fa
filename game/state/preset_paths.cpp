/*
 * Builds resource paths by joining strings: paints go through a table of finish words, wheel sets
 * and factory records through one fixed folder each.
 */
#include "game/state/preset_paths.h"

#include <array>
#include <utility>

namespace game {

std::optional<std::string> paintFolderFor(std::string_view colorName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRules = {{
        {"FadedMetallic", "carPaintSettings/fadedMetallic/"},
        {"Metallic", "carPaintSettings/metallic/"},
        {"Matte", "carPaintSettings/matteFilm/"},
        {"Chrome", "carPaintSettings/chrome/"},
    }};
    // A name with two finish words takes the earlier row, so one holding both "Matte" and "Chrome"
    // lands in the matte folder.
    for (const auto& [word, folder] : kRules)
        if (colorName.find(word) != std::string_view::npos) return std::string(folder);
    return std::nullopt;
}

std::optional<std::string> paintPresetPath(std::string_view colorName) {
    auto folder = paintFolderFor(colorName);
    if (!folder) return std::nullopt;
    // The folders in the table end in a slash, so the name follows directly.
    return *folder + std::string(colorName);
}

std::string wheelPresetPath(std::string_view wheelName) {
    return std::string(kWheelPresetFolder) + "/" + std::string(wheelName);
}

std::string factoryRecordPath(std::string_view carKey) {
    return std::string(kFactoryRecordFolder) + "/" + std::string(carKey);
}

}  // namespace game
