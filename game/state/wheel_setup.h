// The wheel preset: one wheel set the player can preview and buy, with its own rim paint.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "game/state/car_paint_core.h"

namespace game {

/// Wheel preset, a data asset under "wheelsToSet/<wheelName>".
struct wheelSetup : engine::DataAsset {
    std::string wheelName;  ///< name of the set; also its resource name and the stored value
    /// Wheel model shown on all four wheel objects. Held as the mesh's resource name until the
    /// renderer's meshes exist; the applier then resolves it.
    std::string wheelMesh;
    const carPaintCore* wheelColor = nullptr;  ///< the set's own rim paint (owned by the resource store)
    std::int32_t price = 2500;                 ///< price of the set, credits
};

}  // namespace game
