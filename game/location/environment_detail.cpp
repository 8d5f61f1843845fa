/*
 * Turns a quality level into a per-piece list of on, off or keep, always exactly count entries
 * long. Two of the tables compare the tree level with fixed strings and pick a list of indices,
 * while the third splits the list at index 2 and uses two levels. Nothing is applied to the scene
 * here; the caller gets the list back. The comparisons are exact, so a level in another letter
 * case counts as unlisted.
 */
#include "game/location/environment_detail.h"

#include <algorithm>
#include <initializer_list>

namespace game {

namespace {

// Only the listed indices active, all others inactive.
envActivity onlyThese(std::size_t count, std::initializer_list<std::size_t> active) {
    envActivity a(count, false);
    // The tables may name indices beyond a shorter list: with count 12, index 26 is skipped
    // instead of written out of bounds.
    for (std::size_t i : active)
        if (i < count) a[i] = true;
    return a;
}

// Sizing without a value leaves each entry as nullopt, which is not the same as false.
envActivity unchanged(std::size_t count) { return envActivity(count); }

}  // namespace

envActivity fujiMountDetail(const std::string& treesValue, std::size_t count) {
    if (treesValue == "low") {
        envActivity a(count, false);
        for (std::size_t i = 0; i < count && i <= 6; ++i) a[i] = true;
        // Piece 7 is the one left alone: with count 10, pieces 0 to 6 are on, 7 keeps its state,
        // and 8 and 9 are off.
        if (count > 7) a[7] = std::nullopt;
        return a;
    }
    if (treesValue == "medium") return onlyThese(count, {0, 2, 3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 26, 28, 30});
    if (treesValue == "high") return onlyThese(count, {10, 11, 12, 13, 14, 15, 16, 17, 18, 26, 29, 30});
    if (treesValue == "ultra") return envActivity(count, true);
    return unchanged(count);
}

envActivity ravikCityDetail(const std::string& treesValue, std::size_t count) {
    if (treesValue == "low") return onlyThese(count, {1, 2, 5, 6, 8, 14, 21, 23, 27, 29, 31, 32});
    if (treesValue == "medium")
        return onlyThese(count, {1, 2, 5, 6, 8, 12, 13, 14, 21, 23, 27, 28, 29, 30, 31, 32});
    if (treesValue == "high")
        return onlyThese(count, {1, 2, 5, 6, 8, 10, 12, 13, 14, 16, 18, 21, 23, 27, 28, 29, 30, 31, 32});
    if (treesValue == "ultra") return envActivity(count, true);
    return unchanged(count);
}

envActivity trainingBaseDetail(const std::string& treesValue, const std::string& graphicsQualityLevel,
                               std::size_t count) {
    envActivity a(count);
    // Stays nullopt when neither test below matches, so an unlisted level leaves the first two
    // pieces as they are.
    std::optional<bool> trees;
    if (treesValue == "low" || treesValue == "medium" || treesValue == "high") trees = false;
    if (treesValue == "ultra") trees = true;
    // The min keeps the loop inside a list of fewer than two pieces.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, count); ++i) a[i] = trees;
    std::optional<bool> rest;
    if (graphicsQualityLevel == "low" || graphicsQualityLevel == "medium") rest = false;
    if (graphicsQualityLevel == "high" || graphicsQualityLevel == "ultra") rest = true;
    for (std::size_t i = 2; i < count; ++i) a[i] = rest;
    return a;
}

}  // namespace game
