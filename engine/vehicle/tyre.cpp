/*
 * Turns wheel speeds into slips and slips into available friction coefficients. The result of
 * tyreGrip() is only half resolved: forwardAfter() needs the side grip in use, so the sideways
 * force comes first.
 */
#include "engine/vehicle/tyre.h"

#include <algorithm>
#include <cmath>

namespace engine {

float slipAngle(float vForward, float vSide) {
    return std::atan2(vSide, std::max(std::abs(vForward), kSlipSpeedFloor));
}

float slipRatio(float surfaceSpeed, float vForward) {
    return (surfaceSpeed - vForward) / std::max(std::abs(vForward), kSlipSpeedFloor);
}

TyreCurve performanceTyreForward() { return {0.1f, 1.35f, 0.8f, 1.0f}; }

CombinedGrip combinedGrip(const TyreCurve& forward, const TyreCurve& sideways, float ratio, float angle) {
    float k = ratio / std::max(forward.extremumSlip, 1e-4f);
    float a = angle / std::max(sideways.extremumSlip, 1e-4f);
    float rho = std::sqrt(k * k + a * a);
    // Without slip there is no direction to share grip between, and the divisions by rho would
    // fail.
    if (!(rho > 1e-6f)) return {};
    CombinedGrip g;
    // With k = 3 and a = 4, rho is 5, so forward gets 0.6 of its curve's value and sideways 0.8.
    g.forward = forward.evaluate(rho * forward.extremumSlip) * std::abs(k) / rho;
    g.sideways = sideways.evaluate(rho * sideways.extremumSlip) * std::abs(a) / rho;
    return g;
}

float TyreGrip::forwardAfter(float sideUse) const {
    float u = std::clamp(std::abs(sideUse), 0.0f, 1.0f);
    return forwardDriven * std::sqrt(1.0f - u * u) * (1.0f - blend) + forwardCircle * blend;
}

TyreGrip tyreGrip(const TyreCurve& forward, const TyreCurve& sideways, float ratio, float angle) {
    CombinedGrip circle = combinedGrip(forward, sideways, ratio, angle);
    TyreGrip g;
    g.forwardCircle = circle.forward;
    // The default blend of 1 stays here, so forwardAfter() returns the circle's value alone.
    if (!(ratio > 0)) {
        g.sideways = circle.sideways;
        return g;
    }
    float past = std::clamp(std::abs(angle) / std::max(sideways.extremumSlip, 1e-4f) - 1.0f, 0.0f, 1.0f);
    // Smoothstep has no slope at either end, so grip changes without a kink; 1.5 extrema give a
    // blend of 0.5.
    g.blend = past * past * (3.0f - 2.0f * past);
    g.forwardDriven = forward.evaluate(ratio);
    g.sideways = sideways.evaluate(angle) * (1.0f - g.blend) + circle.sideways * g.blend;
    return g;
}

}  // namespace engine
