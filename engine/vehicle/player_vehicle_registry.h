// Which car the player drives in the loaded scene. Every vehicle controller that wakes names
// itself (the last one wins); the chase camera and the game's drift scoring ask here.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class VehicleController;

/// The player-vehicle registry of one scene.
class PlayerVehicleRegistry : public SceneExtension {
public:
    /// The active player vehicle of the loaded scene, or null.
    static VehicleController* activePlayerVehicle();
    /// Names `v` the active player vehicle of the loaded scene.
    static void setActivePlayerVehicle(VehicleController* v);
    /// Forgets `v` when it is the active player vehicle.
    static void release(VehicleController* v);

    /// The active vehicle of this scene.
    Ref<VehicleController> active;
};

}  // namespace engine
