// The tyres of the variants, from assets/cars/tyres.json: how much side grip each stage's tyres
// have. Forward grip is the same performance road tyre on every car.
#pragma once
#include <array>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/physics/wheel.h"
#include "game/common/car_key.h"

namespace content {

/// File holding the tyre grades, relative to the assets folder.
inline constexpr const char* kCarTyresFile = "cars/tyres.json";

/// Peak side grip (friction coefficient) of the stock car and of each drift and racing stage.
struct tyreGrades {
    float stock = 1;                ///< the stock car's
    std::array<float, 3> drift{};   ///< drift stages 1 to 3
    std::array<float, 3> racing{};  ///< racing stages 1 to 3

    /// The sideways curve of `variant`'s tyres: the engine's default curve scaled to its peak.
    engine::TyreCurve sideways(const game::carVariant& variant) const;
};

/// Parses the file's contents. Throws std::runtime_error on a missing field, a stage list that is
/// not three long, or a peak outside 0.5 to 2.
tyreGrades tyreGradesFromJson(const nlohmann::json& j);

/// Reads and parses `assetsRoot`/cars/tyres.json.
tyreGrades loadTyreGrades(const std::filesystem::path& assetsRoot);

}  // namespace content
