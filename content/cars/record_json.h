// Reading the car-setup presets from their data files (JSON). A paint preset is
//   {"colorName": "goldChrome", "targetColor": [212, 175, 55, 255], "power": 5, "multiply": 1.6,
//    "smoothness": 0.97, "price": 1500}
// and a wheel preset {"wheelName": "fiveSpoke", "wheelMesh": "wheels/fiveSpoke",
// "wheelColor": "silverChrome", "price": 3000}; a missing price takes the record's default.
#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/resources.h"
#include "game/state/car_paint_core.h"
#include "game/state/wheel_setup.h"

namespace content {

/// Parses a paint preset. Throws std::runtime_error on a missing field or a channel outside 0..255.
std::shared_ptr<game::carPaintCore> paintPresetFromJson(const nlohmann::json& j);

/// Parses a wheel preset; its rim paint is looked up by name in `store`, which must already hold
/// it under its paint folder. Throws std::runtime_error on a missing field or an unknown paint.
std::shared_ptr<game::wheelSetup> wheelPresetFromJson(const nlohmann::json& j, const engine::Resources& store);

/// The paint preset named `colorName` in `store`; throws std::runtime_error when the name has no
/// finish word or no preset lies at its path.
const game::carPaintCore& paintPresetByName(const engine::Resources& store, const std::string& colorName);

/// The wheel preset named `wheelName` in `store`; throws std::runtime_error when absent.
const game::wheelSetup& wheelPresetByName(const engine::Resources& store, const std::string& wheelName);

}  // namespace content
