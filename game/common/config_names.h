// Map display names and config names, and the mode of a run, which is never stored: every
// component decides it from the selected config name each time.
#pragma once
#include <array>
#include <string_view>

namespace game {

// Map display names, also the keys of the map tables and the scene names of the locations.
inline constexpr std::string_view kFujiMount = "FUJI MOUNT";         ///< map 0, owned from the start
inline constexpr std::string_view kTrainingBase = "TRAINING BASE";   ///< map 1, owned, free ride only
inline constexpr std::string_view kRavikCity = "RAVIK CITY";         ///< map 2
inline constexpr std::string_view kVelocityHill = "VELOCITY HILL";   ///< map 3
inline constexpr std::string_view kDriftSchool = "DRIFT SCHOOL";     ///< map 4, free ride and tickets
/// Display name the scene loader takes for the garage.
inline constexpr std::string_view kGarage = "GARAGE";

/// The five maps in table order (the order of `map_name_cost`, `purchased_maps` and the map page).
inline constexpr std::array<std::string_view, 5> kMapOrder = {kFujiMount, kTrainingBase, kRavikCity,
                                                              kVelocityHill, kDriftSchool};

/// Config name of free ride, present on every map.
inline constexpr std::string_view kFreeRide = "freeRide";
/// Word that marks a drift-school ticket ("creditsForDrift_20", "creditsForDrift_7").
inline constexpr std::string_view kCreditsForDrift = "creditsForDrift";

/// Free ride: the config name equals "freeRide" exactly.
bool isFreeRide(std::string_view config);
/// Drift school: not free ride, and the name contains "creditsForDrift".
bool isDriftSchool(std::string_view config);
/// Timed run: every other config name.
bool isTimedRun(std::string_view config);

}  // namespace game
