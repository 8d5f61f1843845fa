/*
 * Pure arithmetic for the run's rewards, with no state and no access to the scene.
 */
#include "game/location/run_rewards.h"

#include <algorithm>
#include <limits>

namespace game {

// Limits are tested in turn, so they should ascend. With limits 60, 70 and 80, a time of 60 is
// first and 60.5 is second. A NaN time fails each test and gives none.
runPlace placeForTime(float t, float firstPlaceTime, float secondPlaceTime, float thirdPlaceTime) {
    if (t <= firstPlaceTime) return runPlace::first;
    if (t <= secondPlaceTime) return runPlace::second;
    if (t <= thirdPlaceTime) return runPlace::third;
    return runPlace::none;
}

std::int32_t prizeForPlace(runPlace p, std::int32_t first, std::int32_t second, std::int32_t third) {
    switch (p) {
        case runPlace::first: return first;
        case runPlace::second: return second;
        case runPlace::third: return third;
        case runPlace::none: break;
    }
    return 0;
}

// 14 points give 2 credits; fewer than 5 give none.
std::int32_t driftRewardOf(std::int32_t driftPts) { return driftPts / 5; }

std::int32_t increaseOf(std::int32_t total) { return total / 2; }

std::int32_t addCredits(std::int32_t a, std::int32_t b) {
    // Widening before the addition matters, because a 32-bit signed overflow would be undefined:
    // 2147483647 + 1 is clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
