/*
 * Keeps the location code apart from the vehicle controller's own members through thin functions.
 * Callers first obtain a controller, either the registered player vehicle or the one on a given
 * object, then pass it to the getters and setters. These hold no state and do not clamp or test
 * what they pass on. The functions that look up a component or record throw when it is absent,
 * with a message naming what was not found.
 */
#include "game/location/vehicle_link.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/player_vehicle_registry.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/car_setup/car_specs.h"

namespace game {

// Asks the registry on each call, so the result follows a change of the active vehicle; a
// reference kept by the caller does not.
vehicleController& activePlayerVehicle() {
    engine::VehicleController* v = engine::PlayerVehicleRegistry::activePlayerVehicle();
    if (!v) throw std::runtime_error("no active player vehicle");
    return *v;
}

// Looks only at the given object and does not consult the registry, so it also works for a car
// that is not the active one.
vehicleController& controllerOf(engine::GameObject& car) {
    auto* v = car.getComponent<engine::VehicleController>();
    if (!v) throw std::runtime_error("the car \"" + car.name + "\" has no vehicle controller");
    return *v;
}

float speedKmh(const vehicleController& v) { return v.speed(); }
float vehicleDriftAngleOf(const vehicleController& v) { return v.vehicleDriftAngle; }
float maxEngineRpmOf(const vehicleController& v) { return v.maxEngineRpm(); }
float currentEngineRpmOf(const vehicleController& v) { return v.currentEngineRpm(); }
std::int32_t currentGearOf(const vehicleController& v) { return v.currentGear(); }
std::int32_t directionOf(const vehicleController& v) { return v.direction(); }
bool changingGearOf(const vehicleController& v) { return v.changingGear(); }
bool neutralOf(const vehicleController& v) { return v.neutral; }
// Reads the same field that setBrake writes, so a call after setBrake in the same frame already
// sees the new value.
float brakeInputOf(const vehicleController& v) { return v.brakeInput; }
float handbrakeInputOf(const vehicleController& v) { return v.handbrakeInput; }

void setGas(vehicleController& v, float gas) { v.gasInput = gas; }
void setBrake(vehicleController& v, float brake) { v.brakeInput = brake; }
void setSteering(vehicleController& v, float steering) { v.steerInput = steering; }
void setHandbrake(vehicleController& v, float handbrake) { v.handbrakeInput = handbrake; }
// Writes only the flag; the gear is left to shiftUp and shiftDown.
void setNeutral(vehicleController& v, bool neutral) { v.neutral = neutral; }
void shiftUp(vehicleController& v) { v.shiftUp(); }
void shiftDown(vehicleController& v) { v.shiftDown(); }

// The pointer is passed on without a test here, unlike the component lookups in this group of
// functions.
engine::MeshRenderer* carLightsRendererOf(const vehicleController& v) { return v.car_lights_material.get(); }
std::int32_t carLightsMatIndexOf(const vehicleController& v) { return v.car_lights_mat_index; }

// Returns a reference to the object's own tag, so copy it if it has to outlive the collider's
// object.
const std::string& colliderTagOf(const engine::Collider& c) { return c.gameObject().tag; }

// All three values are overwritten together; a caller who wants to change one must pass the
// current values of the others.
void setChaseCamera(engine::GameObject& cameraObject, float distance, float height, float pitchDeg) {
    auto* cam = cameraObject.getComponent<engine::ChaseCamera>();
    if (!cam) throw std::runtime_error("\"" + cameraObject.name + "\" has no chase camera");
    cam->distance = distance;
    cam->height = height;
    cam->pitchAngle = pitchDeg;
}

void carCameraValues(float& distance, float& height, float& pitchDeg) {
    game::car_specs* specs = game::car_specs::Instance();
    if (!specs) throw std::runtime_error("no car specification in the scene");
    if (!specs->defParameters) throw std::runtime_error("the car specification has no factory record");
    // The outputs are written only after both checks have passed, so on an exception the caller's
    // variables keep their values.
    distance = specs->defParameters->cameraDistance;
    height = specs->defParameters->cameraHeight;
    pitchDeg = specs->defParameters->cameraPitchAngle;
}

}  // namespace game
