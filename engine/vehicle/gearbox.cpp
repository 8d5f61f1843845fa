/*
 * Holds a gear index, a direction and a countdown. A shift changes the gear at once and then runs
 * the countdown, so the ratio read during a shift is already the new one.
 */
#include "engine/vehicle/gearbox.h"

#include <algorithm>

namespace engine {

float Gearbox::totalRatio(int g) const {
    if (ratios.empty()) return finalDrive;
    // Negative gears must be raised to zero before the cast, which would otherwise turn them into
    // huge indices and pick the last gear.
    return ratios[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(g, 0)), 0, ratios.size() - 1)] * finalDrive;
}

float Gearbox::totalRatio() const { return direction_ < 0 ? reverseRatio * finalDrive : totalRatio(gear_); }

void Gearbox::startShift(int gear) {
    gear_ = gear;
    timer_ = std::max(shiftTime, 0.0f);
}

void Gearbox::shiftUp() {
    if (direction_ < 0) {
        setDirection(1);
        return;
    }
    if (gear_ + 1 < static_cast<int>(ratios.size())) startShift(gear_ + 1);
}

void Gearbox::shiftDown() {
    if (direction_ > 0 && gear_ > 0) startShift(gear_ - 1);
}

void Gearbox::setDirection(int direction) {
    direction_ = direction < 0 ? -1 : 1;
    gear_ = 0;
    timer_ = 0;
}

void Gearbox::update(float dt, bool automatic, float roadRpm, float wheelRpm, float maxRpm) {
    if (timer_ > 0) {
        timer_ -= dt;
        if (timer_ < 1e-4f) timer_ = 0;  // whole steps of the shift, free of rounding
        return;
    }
    if (!automatic || direction_ < 0 || ratios.empty()) return;
    // The table is public and may have shrunk, so the index is clamped before use.
    gear_ = std::clamp(gear_, 0, static_cast<int>(ratios.size()) - 1);
    bool up = roadRpm >= upshiftFraction * maxRpm ||
              (wheelRpm >= upshiftFraction * maxRpm && roadRpm >= holdFraction * maxRpm);
    float output = std::max(roadRpm, wheelRpm);
    // With a redline of 7000, second gear at 3000 rpm would give 3000 * 3.3 / 2.1 = 4714 in first,
    // under 4900, so it shifts down.
    if (up && gear_ + 1 < static_cast<int>(ratios.size())) {
        startShift(gear_ + 1);
    } else if (gear_ > 0 && output * ratios[gear_ - 1] / ratios[gear_] < downshiftFraction * maxRpm) {
        startShift(gear_ - 1);
    }
}

}  // namespace engine
