// Where the car-setup records live among the application's resources. A paint preset's folder
// follows from the finish word in its name; "FadedMetallic" is tested before "Metallic" because
// every faded-metallic name also contains "Metallic".
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Resource folder holding every factory record.
inline constexpr std::string_view kFactoryRecordFolder = "defaultParameters";
/// Resource folder holding every wheel preset.
inline constexpr std::string_view kWheelPresetFolder = "wheelsToSet";
/// Resource folder holding the four paint-finish folders.
inline constexpr std::string_view kPaintPresetFolder = "carPaintSettings";

/// The paint folder for a paint name, first rule that holds ("carPaintSettings/fadedMetallic/",
/// ".../metallic/", ".../matteFilm/", ".../chrome/"), or nullopt when the name has no finish word.
/// Case-sensitive.
std::optional<std::string> paintFolderFor(std::string_view colorName);

/// Full resource path of a paint preset (folder + name), or nullopt as for `paintFolderFor`.
std::optional<std::string> paintPresetPath(std::string_view colorName);

/// Resource path of a wheel preset: "wheelsToSet/" + name.
std::string wheelPresetPath(std::string_view wheelName);

/// Resource path of a factory record: "defaultParameters/" + car key.
std::string factoryRecordPath(std::string_view carKey);

}  // namespace game
