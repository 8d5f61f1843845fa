#include "engine/vehicle/tyre.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TyreCurve::evaluate(float slip) const {
    float s = std::abs(slip);
    if (!(s == s)) return 0.0f;
    float se = std::max(extremumSlip, 1e-4f);
    float sa = std::max(asymptoteSlip, se + 1e-4f);
    float f;
    if (s <= se) {
        float u = s / se;
        f = extremumValue * u * (2.0f - u);
    } else if (s < sa) {
        float w = (s - se) / (sa - se);
        f = extremumValue + (asymptoteValue - extremumValue) * (3.0f * w * w - 2.0f * w * w * w);
    } else {
        f = asymptoteValue;
    }
    return std::max(f, 0.0f);
}

TyreCurve defaultForwardCurve() { return {0.15f, 1.0f, 0.6f, 1.0f}; }
TyreCurve defaultSidewaysCurve() { return {0.2f, 1.0f, 0.5f, 0.75f}; }

float slipAngle(float vForward, float vSide) {
    return std::atan2(vSide, std::max(std::abs(vForward), kSlipSpeedFloor));
}

float slipRatio(float surfaceSpeed, float vForward) {
    return (surfaceSpeed - vForward) / std::max(std::abs(vForward), kSlipSpeedFloor);
}

CombinedGrip combinedGrip(const TyreCurve& forward, const TyreCurve& sideways, float ratio, float angle) {
    float k = ratio / std::max(forward.extremumSlip, 1e-4f);
    float a = angle / std::max(sideways.extremumSlip, 1e-4f);
    float rho = std::sqrt(k * k + a * a);
    if (!(rho > 1e-6f)) return {};
    CombinedGrip g;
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
    if (!(ratio > 0)) {
        g.sideways = circle.sideways;
        return g;
    }
    float past = std::clamp(std::abs(angle) / std::max(sideways.extremumSlip, 1e-4f) - 1.0f, 0.0f, 1.0f);
    g.blend = past * past * (3.0f - 2.0f * past);
    g.forwardDriven = forward.evaluate(ratio);
    g.sideways = sideways.evaluate(angle) * (1.0f - g.blend) + circle.sideways * g.blend;
    return g;
}

}  // namespace engine
