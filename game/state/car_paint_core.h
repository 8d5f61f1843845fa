// The paint preset: one paint the player can preview and buy for a car's body or rims. Painting a
// material with it sets four properties of the car's paint shader in a fixed order; the material
// side of that operation comes with the renderer's materials.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "game/common/color32.h"

namespace game {

/// Name of the paint shader's colour property, set first.
inline constexpr std::string_view kPaintColorProperty = "Color_C2BC5332";
/// Name of the paint shader's power property, set second.
inline constexpr std::string_view kPaintPowerProperty = "Vector1_D750DA70";
/// Name of the paint shader's multiply property, set third.
inline constexpr std::string_view kPaintMultiplyProperty = "Vector1_B2D0DF3D";
/// Name of the paint shader's smoothness property, set fourth.
inline constexpr std::string_view kPaintSmoothnessProperty = "Vector1_6F644E96";

/// Paint preset, a data asset under "carPaintSettings/<finish folder>/<colorName>".
struct carPaintCore : engine::DataAsset {
    std::string colorName;     ///< paint name ("redFadedMetallic"); also its resource name and the stored value
    color32 targetColor;       ///< paint colour
    float power = 0;           ///< paint shader's power property
    float multiply = 0;        ///< paint shader's multiply property
    float smoothness = 0;      ///< paint shader's smoothness property
    std::int32_t price = 500;  ///< price of applying it to the body or the rims, credits
};

}  // namespace game
