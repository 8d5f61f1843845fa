// Settings of the vehicle package that hold for every car: the game writes them from the
// player's choices (the automatic gearbox) and every controller reads them each physics step.
#pragma once

namespace engine {

/// Class-wide settings of all vehicles.
struct VehicleGlobalSettings {
    /// True: the automatic chooses the gears; false: the driver shifts. Default true.
    static bool automaticGear;
};

}  // namespace engine
