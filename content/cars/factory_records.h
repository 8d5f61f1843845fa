// The factory records of all 98 car keys, built from one data file: per base car its stock values
// and wheel sets, plus per mode three stage rules that derive the tuned variants. A rule adds
// offsets (track width outward, suspension travel, camber, steering angle and sensitivity) and
// multiplies the springs, dampers, anti-roll forces and brake torque; results are rounded to tidy
// steps. The rim paint of each record is the catalogue's starting rim paint of its key.
#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/resources.h"
#include "game/car_setup/car_parameters.h"

namespace content {

/// Builds one factory record per catalogue key, in catalogue order, from `tuning` (the contents of
/// assets/factory_tuning.json). Wheel sets and rim paints are looked up in `store`, which must
/// already hold them. Throws std::runtime_error when a catalogue base has no data, the data names
/// a base the catalogue lacks or names twice, a mode lacks its three rules, or a preset is missing.
std::vector<std::shared_ptr<game::carDefaultParameters>> buildFactoryRecords(const nlohmann::json& tuning,
                                                                       const engine::Resources& store);

}  // namespace content
