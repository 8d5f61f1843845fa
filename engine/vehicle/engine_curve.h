// Engine torque against engine speed, built from the catalogue's two numbers: peak power
// P = hp x 745.7 W and peak torque T_max. Peak power falls at rpm_P = (P / T_max) x 60 / 2 pi;
// full-throttle torque is min(T_max x shape(rpm), P(rpm) / omega), where the shape rises from 0.6
// at idle to 1 at 0.6 rpm_P and the power limit P(rpm) is P up to rpm_P and eases to 0.85 P at the
// redline (1.15 rpm_P). So peak torque is exactly T_max and peak power exactly P, reached at rpm_P.
#pragma once

namespace engine {

/// Watts per horsepower.
constexpr float kWattsPerHorsePower = 745.7f;

/// Full-throttle torque curve of one engine.
class EngineCurve {
public:
    /// Curve of an engine of `horsePower` hp and `peakTorque` N m idling at `idleRpm`.
    EngineCurve(float horsePower = 130, float peakTorque = 149, float idleRpm = 900);
    /// Peak power in watts.
    float peakPower() const { return power_; }
    /// Peak torque in N m.
    float peakTorque() const { return torque_; }
    /// Engine speed of peak power, rpm.
    float peakPowerRpm() const { return powerRpm_; }
    /// Redline: the highest engine speed that gives torque, rpm.
    float maxRpm() const { return maxRpm_; }
    /// Idle speed, rpm.
    float idleRpm() const { return idleRpm_; }
    /// Full-throttle torque at `rpm` in N m; 0 at and above the redline.
    float torque(float rpm) const;
    /// Drag torque of the closed throttle at `rpm` in N m (positive number, opposes rotation).
    float engineBraking(float rpm) const;

private:
    float power_, torque_, idleRpm_, powerRpm_, torqueRpm_, maxRpm_;
};

}  // namespace engine
