// The drift check that the game adds to every car: once per physics step, right after the vehicle
// controller has updated its speed, it reads the rear-right wheel's sideways slip, sets the
// class-wide drifting flag of the scoring and stores the drift angle on the controller.
#pragma once

namespace engine {
class VehicleController;
}

namespace game {

/// The drift check of one car for one physics step.
void driftCheckStep(engine::VehicleController& car);

/// Makes every car run the drift check (idempotent).
void installDriftCheck();

}  // namespace game
