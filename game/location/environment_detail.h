// Which environment pieces of a location are active at the player's tree-density and graphics
// levels. Pieces are named by their index in the location's environment list; a level a table
// does not list changes nothing, and indices past the end of the list are ignored.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Per piece: true active, false inactive, nullopt keeps its state.
using envActivity = std::vector<std::optional<bool>>;

/// FUJI MOUNT at `treesValue` for a list of `count` pieces.
envActivity fujiMountDetail(const std::string& treesValue, std::size_t count);
/// RAVIK CITY at `treesValue` for a list of `count` pieces.
envActivity ravikCityDetail(const std::string& treesValue, std::size_t count);
/// TRAINING BASE: pieces 0 and 1 by `treesValue`, pieces 2 onward by `graphicsQualityLevel`.
envActivity trainingBaseDetail(const std::string& treesValue, const std::string& graphicsQualityLevel,
                               std::size_t count);

}  // namespace game
