// What a timed run earns: the place from the final time and the three limits (each limit counts
// as reached), the place prize, the drift reward (points / 5) and the half-again increase.
#pragma once
#include <cstdint>

namespace game {

/// Place of a time: first, second, third or none.
enum class runPlace { first, second, third, none };

/// The first place whose limit `t` (seconds) does not exceed; none above the third limit.
runPlace placeForTime(float t, float firstPlaceTime, float secondPlaceTime, float thirdPlaceTime);

/// The prize of a place in credits; 0 for none.
std::int32_t prizeForPlace(runPlace p, std::int32_t first, std::int32_t second, std::int32_t third);

/// Drift reward in credits: points / 5, truncating toward zero.
std::int32_t driftRewardOf(std::int32_t driftPts);

/// What the reward advert adds: total / 2, truncating toward zero.
std::int32_t increaseOf(std::int32_t total);

/// Adds credits (or points), saturating at the 32-bit limits: a rich player stays rich instead of
/// wrapping round to a debt.
std::int32_t addCredits(std::int32_t a, std::int32_t b);

}  // namespace game
