// The vehicle controller as the location code sees it: the few members the driving controls,
// the dashboard and the drift scoring read and write, in one place.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// The vehicle-physics package's controller component on every car template.
using vehicleController = engine::VehicleController;

/// The controller of the active player vehicle (the run's car); throws when none is registered.
vehicleController& activePlayerVehicle();
/// The controller on `car` (the object tagged "car"); throws when it has none.
vehicleController& controllerOf(engine::GameObject& car);

/// Speed of the car, km/h.
float speedKmh(const vehicleController& v);
/// Signed drift angle the drift check wrote in the last physics step.
float vehicleDriftAngleOf(const vehicleController& v);
/// Maximum engine speed, rpm.
float maxEngineRpmOf(const vehicleController& v);
/// Current engine speed, rpm.
float currentEngineRpmOf(const vehicleController& v);
/// Current gear, zero-based.
std::int32_t currentGearOf(const vehicleController& v);
/// 1 driving forward, -1 in reverse.
std::int32_t directionOf(const vehicleController& v);
/// True while a gear change is under way.
bool changingGearOf(const vehicleController& v);
/// The neutral flag as the controls last wrote it.
bool neutralOf(const vehicleController& v);
/// Current brake input (the value the controls wrote last frame).
float brakeInputOf(const vehicleController& v);
/// Current handbrake input.
float handbrakeInputOf(const vehicleController& v);

/// Writes this frame's gas input 0..1.
void setGas(vehicleController& v, float gas);
/// Writes this frame's brake input 0..1.
void setBrake(vehicleController& v, float brake);
/// Writes this frame's steering input (-1 left .. 1 right; not limited here).
void setSteering(vehicleController& v, float steering);
/// Writes this frame's handbrake input 0..1.
void setHandbrake(vehicleController& v, float handbrake);
/// Writes the neutral flag.
void setNeutral(vehicleController& v, bool neutral);
/// Shifts one gear up.
void shiftUp(vehicleController& v);
/// Shifts one gear down.
void shiftDown(vehicleController& v);

/// The renderer that carries the brake-light material (`car_lights_material`).
engine::MeshRenderer* carLightsRendererOf(const vehicleController& v);
/// Index of the brake-light material in that renderer's list (`car_lights_mat_index`).
std::int32_t carLightsMatIndexOf(const vehicleController& v);

/// The game tag of a collider that entered or left a trigger ("car_collider" on the car's body).
const std::string& colliderTagOf(const engine::Collider& c);

/// Sets the chase camera on `cameraObject`: distance and height in metres, pitch in degrees;
/// throws when the object has no chase camera.
void setChaseCamera(engine::GameObject& cameraObject, float distance, float height, float pitchDeg);
/// The chase-camera values of the scene's car from its factory record (`car_specs.Instance`'s
/// `defParameters`); throws when there is no car specification or no record.
void carCameraValues(float& distance, float& height, float& pitchDeg);

}  // namespace game
