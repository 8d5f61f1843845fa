/*
 * Draws whole numbers from one process-wide generator, created on first use and shared by both
 * functions, so reseeding it affects every later draw.
 */
#include "engine/platform/random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

int randomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    if (maxExclusive > minInclusive)
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
    // Reversed bounds (5, 2) draw from 3 to 5.
    return std::uniform_int_distribution<int>(maxExclusive + 1, minInclusive)(generator());
}

void setRandomSeed(std::uint32_t seed) { generator().seed(seed); }

}  // namespace engine
