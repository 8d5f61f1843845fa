/*
 * Sorts a config name into exactly one of three modes: free ride is tested first, and timed run
 * takes whatever remains.
 */
#include "game/common/config_names.h"

namespace game {

bool isFreeRide(std::string_view config) { return config == kFreeRide; }

bool isDriftSchool(std::string_view config) {
    return !isFreeRide(config) && config.find(kCreditsForDrift) != std::string_view::npos;
}

bool isTimedRun(std::string_view config) { return !isFreeRide(config) && !isDriftSchool(config); }

}  // namespace game
