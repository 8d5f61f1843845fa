// The vehicle controller as the location code sees it.
#pragma once

namespace engine {
class VehicleController;
}

namespace game {

/// The vehicle-physics package's controller component on every car template.
using vehicleController = engine::VehicleController;

}  // namespace game
