// Painting a material with a paint preset: the four properties of the car's paint shader, set in a
// fixed order (colour, power, multiply, smoothness). Callers pass a renderer's own material
// instance, so painting one car never changes another car that shares the source material.
#pragma once
#include "engine/render/material.h"
#include "game/state/car_paint_core.h"

namespace game {

/// Sets `material`'s colour property to the preset's colour (each channel / 255), then its power,
/// multiply and smoothness properties to the preset's values.
void paintMaterial(engine::Material& material, const carPaintCore& paint);

}  // namespace game
