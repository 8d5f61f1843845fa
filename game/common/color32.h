// The game's colour of four 8-bit channels, as the paints, the garage's widgets and the location's
// dashboard and drift line write it, and its one conversion to the engine's float colour.
#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace game {

/// A colour of four 8-bit channels red, green, blue, alpha (0..255).
struct color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;  ///< channels
    constexpr bool operator==(const color32&) const = default;
};

/// The engine's colour of an 8-bit colour: each channel divided by 255.
constexpr engine::Color toColor(const color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace game
