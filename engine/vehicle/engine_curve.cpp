/*
 * Fixes the speeds of peak torque, peak power and redline once in the constructor; the queries
 * then only interpolate between them.
 */
#include "engine/vehicle/engine_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRpmToRadPerSecond = 2.0f * 3.14159265358979323846f / 60.0f;
}

EngineCurve::EngineCurve(float horsePower, float peakTorque, float idleRpm)
    : power_(std::max(horsePower, 0.0f) * kWattsPerHorsePower),
      torque_(std::max(peakTorque, 0.0f)),
      idleRpm_(std::clamp(idleRpm, 300.0f, 3000.0f)) {
    // The default 130 hp and 149 N m give 96941 W / 149 = 651 rad/s, about 6213 rpm, and so a
    // redline near 7145 rpm.
    float rpm = torque_ > 0 ? power_ / torque_ / kRpmToRadPerSecond : 0.0f;
    // An implausible pair (power without torque, or a peak below idle) still gives a usable engine.
    powerRpm_ = std::clamp(rpm, idleRpm_ + 1000.0f, 20000.0f);
    torqueRpm_ = std::max(0.6f * powerRpm_, idleRpm_ + 500.0f);
    maxRpm_ = 1.15f * powerRpm_;
}

float EngineCurve::torque(float rpm) const {
    // The negated test also gives zero torque for a NaN speed.
    if (!(rpm < maxRpm_)) return 0.0f;
    float u = std::clamp((rpm - idleRpm_) / (torqueRpm_ - idleRpm_), 0.0f, 1.0f);
    float shaped = torque_ * (0.6f + 0.4f * u * (2.0f - u));
    // Using at least the idle speed keeps the division below away from zero.
    float omega = std::max(rpm, idleRpm_) * kRpmToRadPerSecond;
    float w = std::clamp((rpm - powerRpm_) / (maxRpm_ - powerRpm_), 0.0f, 1.0f);
    float limit = power_ * (1.0f - 0.15f * w * w) / omega;
    return std::min(shaped, limit);
}

float EngineCurve::engineBraking(float rpm) const {
    float r = std::clamp(rpm / maxRpm_, 0.0f, 1.2f);
    return 0.12f * torque_ * r;
}

}  // namespace engine
