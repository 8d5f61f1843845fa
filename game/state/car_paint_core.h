// The paint preset: one paint the player can preview and buy for a car's body or rims. Painting a
// material with it sets four properties of the car's paint shader in a fixed order; the material
// side of that operation comes with the renderer's materials.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "engine/core/math.h"

namespace game {

/// A colour of four 8-bit channels red, green, blue, alpha (0..255).
struct color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;  ///< channels
    constexpr bool operator==(const color32&) const = default;
};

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

/// The colour property's value: each 8-bit channel divided by 255.
constexpr engine::Color paintColorOf(const color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace game
