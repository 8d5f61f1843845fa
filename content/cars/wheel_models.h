// The rim models of the wheel sets and the tyre, from assets/cars/wheel_models.json. Each model is
// built for a wheel of radius 1 and width 1 turning about x, centred at the origin, and is the same
// on both faces, so one model serves the left and the right wheels; a car scales its wheel objects
// to its own tyre. The rim models go to the resource store under the names the wheel presets give
// as their `wheelMesh` ("wheels/fiveSpoke").
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace content {

/// File holding the rim models, relative to the assets folder.
inline constexpr const char* kWheelModelsFile = "cars/wheel_models.json";

/// The shape of one rim, in wheel radii.
struct rimShape {
    std::string mesh;      ///< resource name of the model ("wheels/fiveSpoke")
    int spokes = 0;        ///< number of spokes; 0 gives a closed disc
    float spokeWidth = 0;  ///< width of one spoke
    float rim = 0.7f;      ///< radius where the tyre's sidewall ends
    float dish = 0.1f;     ///< depth of the spoke face inside the lip
};

/// Builds the model of one rim.
std::shared_ptr<engine::Mesh> buildRimMesh(const rimShape& shape);

/// Builds the tyre: tread, shoulders and sidewalls down to `innerRadius`.
std::shared_ptr<engine::Mesh> buildTyreMesh(float innerRadius);

/// The rim shapes and tyre inner radius of the file's contents. Throws std::runtime_error on a
/// missing field, a negative spoke count, a rim outside the tyre's sidewall or a name given twice.
std::vector<rimShape> rimShapesFromJson(const nlohmann::json& j, float& tyreInnerRadius);

/// Builds every rim model of `assetsRoot`/cars/wheel_models.json into `store` under its name and
/// returns the tyre model.
std::shared_ptr<engine::Mesh> registerWheelModels(engine::Resources& store, const std::filesystem::path& assetsRoot);

}  // namespace content
