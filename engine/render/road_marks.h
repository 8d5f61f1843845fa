// Road markings drawn by the renderer from per-vertex coordinates, so that a road's lines cost no
// geometry: a material with the road-markings keyword reads each vertex's texture coordinates as
// (code x step + metres across from the centre line, metres along the road). The code is the
// road's half width in quarter metres (so lines sit where that road's edges are); code 1 marks a
// kerb, striped along its length; code 0 (a skirt, a pad) has no markings. A triangle's three
// vertices share their code, so it survives interpolation across it.
#pragma once
#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// Material keyword that switches the markings on.
inline constexpr const char* kRoadMarkingsKeyword = "_ROAD_MARKINGS";
/// Spacing of the codes in the first coordinate, metres (wider than any road and its skirts).
inline constexpr float kRoadMarkStep = 100;
/// The code of a kerb.
inline constexpr int kKerbCode = 1;

/// The coordinates of a road vertex `lateral` metres right of the centre line of a road
/// `halfWidth` metres wide on each side, `along` metres from its start.
inline Vector2 roadMark(float lateral, float halfWidth, float along) {
    const float code = std::max(std::round(halfWidth * 4), 2.0f);
    return {code * kRoadMarkStep + lateral, along};
}

/// The coordinates of a kerb vertex `along` metres from its road's start.
inline Vector2 kerbMark(float along) { return {kKerbCode * kRoadMarkStep, along}; }

}  // namespace engine
