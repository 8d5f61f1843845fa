// Registers the car-setup data of the assets folder with the resource store: every paint preset
// (carPaintSettings/<finish>/<name>.json), every wheel preset (wheelsToSet/<name>.json), then the
// 98 factory records built from factory_tuning.json under "defaultParameters/<car key>".
#pragma once
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/resources.h"

namespace content {

/// File holding the per-base factory tuning and stage rules, relative to the assets folder.
inline constexpr const char* kFactoryTuningFile = "factory_tuning.json";

/// Reads and parses one JSON file; throws std::runtime_error naming the file when it cannot.
nlohmann::json readJsonFile(const std::filesystem::path& file);

/// Registers paints, wheels and factory records from `assetsRoot`, in that order (wheels refer to
/// paints, records to both). A preset whose name does not match its file, or that lies outside
/// the folder its name selects, is a content error: throws std::runtime_error.
void registerCarSetupAssets(engine::Resources& store, const std::filesystem::path& assetsRoot);

}  // namespace content
