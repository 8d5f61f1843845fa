#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace game {

/// A colour written as four 8-bit channels (red, green, blue, opacity, each 0 to 255).
constexpr engine::Color colour32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace game
