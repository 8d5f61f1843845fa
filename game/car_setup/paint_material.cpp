/*
 * Copies a paint preset into one material's four shader properties; the preset is only read, and
 * the caller chooses which material changes.
 */
#include "game/car_setup/paint_material.h"

#include <string>

namespace game {

void paintMaterial(engine::Material& material, const carPaintCore& paint) {
    material.setColor(std::string(kPaintColorProperty), toColor(paint.targetColor));
    material.setFloat(std::string(kPaintPowerProperty), paint.power);
    material.setFloat(std::string(kPaintMultiplyProperty), paint.multiply);
    material.setFloat(std::string(kPaintSmoothnessProperty), paint.smoothness);
}

}  // namespace game
