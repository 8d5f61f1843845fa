/*
 * Scores a timed run frame by frame from the flag and angle that the physics steps leave behind. A
 * frame scores only with the flag set, enough speed and the gate open; otherwise the bar goes idle
 * and the carried fraction is dropped.
 */
#include "game/location/drift_points.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "game/common/static_resets.h"
#include "game/location/run_rewards.h"
#include "game/location/vehicle_link.h"

namespace game {

bool drift_points::drifting = false;

namespace {
// Registers the reset during static initialisation, before any component exists.
const bool registered = registerStaticReset(&drift_points::resetStatics);
}

void drift_points::resetStatics() { drifting = false; }

void drift_points::start() {
    (void)registered;
    drift_angle_line->color = idleLineColor;
}

void drift_points::update() {
    // The player vehicle is read only once the flag is set, as the scoring has always done.
    if (drifting) {
        vehicleController& car = activePlayerVehicle();
        float speed = speedKmh(car);
        if (speed >= kScoringSpeedKmh && access_to_drifting) {
            driftAngle = std::abs(vehicleDriftAngleOf(car));
            // Angle 0.5 at 90 km/h gives 0.5 / 10 x 90 = 4.5, cut to 4 points per 1/60 s.
            driftPoints = addCredits(driftPoints, pay_.pay(timedRunPointsPerFrame(driftAngle, speed), engine::Time::deltaTime()));
            drift_points_text->text = std::to_string(driftPoints) + " PTS";
            switch (angleBandOf(driftAngle)) {
                case angleBand::good: drift_angle_line->color = goodAngleColor; break;
                case angleBand::over: drift_angle_line->color = overAngleColor; break;
                case angleBand::low: break;  // keeps its colour
            }
            // Skips the idle branch below, which would wipe the fraction just carried.
            return;
        }
    }
    pay_.drop();
    drift_angle_line->color = idleLineColor;
}

}  // namespace game
