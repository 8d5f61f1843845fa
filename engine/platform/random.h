// The game's random numbers: uniform whole numbers in a half-open range, from one generator for
// the process that tests can seed for repeatable runs.
#pragma once
#include <cstdint>

namespace engine {

/// A uniform random whole number in [minInclusive, maxExclusive). When the range is empty
/// (maxExclusive == minInclusive) the result is minInclusive; when it is reversed it is drawn from
/// (maxExclusive, minInclusive], mirrored the same way.
int randomRange(int minInclusive, int maxExclusive);

/// Restarts the generator from `seed` (tests; the process starts from a random seed).
void setRandomSeed(std::uint32_t seed);

}  // namespace engine
