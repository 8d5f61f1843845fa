/*
 * Keeps the player's vehicle with the active scene, so each scene has its own. Without an engine
 * or a scene, reads give null and writes do nothing.
 */
#include "engine/vehicle/player_vehicle_registry.h"

#include "engine/core/engine.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

namespace {
PlayerVehicleRegistry* current(bool create) {
    if (!Engine::exists()) return nullptr;
    Scene* s = Engine::current().activeScene();
    if (!s) return nullptr;
    return create ? &s->extension<PlayerVehicleRegistry>() : s->findExtension<PlayerVehicleRegistry>();
}
}  // namespace

VehicleController* PlayerVehicleRegistry::activePlayerVehicle() {
    PlayerVehicleRegistry* r = current(false);
    return r ? r->active.get() : nullptr;
}

void PlayerVehicleRegistry::setActivePlayerVehicle(VehicleController* v) {
    if (PlayerVehicleRegistry* r = current(true)) r->active = v;
}

void PlayerVehicleRegistry::release(VehicleController* v) {
    PlayerVehicleRegistry* r = current(false);
    // Another car may have taken the place since, and its entry must survive.
    if (r && r->active.get() == v) r->active = nullptr;
}

}  // namespace engine
