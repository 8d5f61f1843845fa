/*
 * Evaluates grip curves piecewise: rise, smooth fall, flat tail.
 */
#include "engine/physics/wheel.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TyreCurve::evaluate(float slip) const {
    float s = std::abs(slip);
    if (!(s == s)) return 0.0f;
    // Without this floor a zero extremumSlip would divide 0 by 0 at zero slip.
    float se = std::max(extremumSlip, 1e-4f);
    float sa = std::max(asymptoteSlip, se + 1e-4f);
    float f;
    if (s <= se) {
        float u = s / se;
        f = extremumValue * u * (2.0f - u);
    } else if (s < sa) {
        // Default sideways curve at slip 0.35: w = 0.5, so f = 1 - 0.25 x 0.5 = 0.875.
        float w = (s - se) / (sa - se);
        f = extremumValue + (asymptoteValue - extremumValue) * (3.0f * w * w - 2.0f * w * w * w);
    } else {
        f = asymptoteValue;
    }
    return std::max(f, 0.0f);
}

TyreCurve defaultForwardCurve() { return {0.15f, 1.0f, 0.6f, 1.0f}; }
TyreCurve defaultSidewaysCurve() { return {0.2f, 1.0f, 0.5f, 0.75f}; }

}  // namespace engine
