/*
 * Feeds each car's wheel slip to the drift scoring through the vehicle controller's global step
 * hook. The flag goes to the scoring class, the angle to the car itself.
 */
#include "game/location/drift_check.h"

#include <stdexcept>

#include "engine/vehicle/vehicle_controller.h"
#include "game/location/drift_points.h"
#include "game/location/drift_scoring.h"

namespace game {

void driftCheckStep(engine::VehicleController& car) {
    engine::WheelCollider* wheel = car.rearRightWheel.wheelCollider.get();
    if (!wheel) throw std::runtime_error("the car has no rear-right wheel collider");
    engine::WheelHit hit;
    wheel->getGroundHit(hit);  // all zeros off the ground
    driftCheckResult r = driftCheck(hit.sidewaysSlip, car.speed());
    drift_points::drifting = r.drifting;
    car.vehicleDriftAngle = r.vehicleDriftAngle;
}

// Assigning the hook, not adding to it, keeps repeated calls harmless.
void installDriftCheck() { engine::VehicleController::globalStepHook = &driftCheckStep; }

}  // namespace game
