/*
 * Turns a drift-school visit into wallet credits. The start fixes the exchange rate from the
 * selected config, so it must run before the first frame is scored. Each late update adds the
 * frame's points to the visit's total and derives the credits from that total again. Hiding the
 * panel moves the credits not yet paid into the game state's wallet.
 */
#include "game/common/instance.h"
#include "game/location/credits_for_drift.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/common/money_text.h"
#include "game/location/core_of_location.h"
#include "game/location/run_rewards.h"
#include "game/location/vehicle_link.h"
#include "game/state/core.h"

namespace game {

namespace {
core& gameState() { return required(core::Instance(), "no game state"); }
}  // namespace

void CreditsForDrift::start() {
    drift_angle_line->color = idleLineColor;
    pointsPerCredit = pointsPerCreditOf(gameState().selected_config);
}

void CreditsForDrift::lateUpdate() {
    core_of_location* run = core_of_location::Instance();
    if (!run) throw std::runtime_error("no run controller");
    // Leaves before anything is touched, so the points, the carried fraction and the bar's colour
    // survive a pause.
    if (run->isPause) return;
    try {
        vehicleController& car = activePlayerVehicle();
        float speed = speedKmh(car);
        if (speed >= kScoringSpeedKmh) {
            driftAngle = std::abs(vehicleDriftAngleOf(car));
            // At angle 0.5 and 90 km/h the rate is 0.5 / 6 x 90 = 7.5, cut to 7.
            driftPoints = addCredits(driftPoints, pay_.pay(driftSchoolPointsPerFrame(driftAngle, speed), engine::Time::deltaTime()));
            drift_points_text->text = std::to_string(driftPoints) + " PTS";
            switch (angleBandOf(driftAngle)) {
                case angleBand::good: drift_angle_line->color = goodAngleColor; break;
                case angleBand::over: drift_angle_line->color = overAngleColor; break;
                case angleBand::low: drift_angle_line->color = idleLineColor; break;
            }
        } else {
            pay_.drop();
            drift_angle_line->color = idleLineColor;
        }
    } catch (const std::exception&) {
        // No car this frame (or a missing widget): nothing scored, the credits still refresh.
    }
    // Dividing the whole total, not this frame's points, keeps remainders: at 100 points per
    // credit, 250 points give 2 credits and 300 give 3.
    earnedCredits = creditsFromPoints(driftPoints, pointsPerCredit);
    credits->text = plainCreditsText(earnedCredits);
}

void CreditsForDrift::onDisable() {
    core& state = gameState();
    // Only what was not paid yet: a panel shown and hidden again must not pay the visit twice.
    std::int32_t due = earnedCredits - paidCredits_;
    engine::logLine("Previos - " + std::to_string(state.wallet));
    state.wallet = addCredits(state.wallet, due);
    // Must follow the payment: hidden at 5 credits and again at 8, the panel pays 5, then 3.
    paidCredits_ = earnedCredits;
    engine::logLine(std::to_string(due));
}

}  // namespace game
