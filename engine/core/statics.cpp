/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "engine/core/statics.h"

#include <vector>

namespace engine {

namespace {
// A function-local static is built on first use, so static initialisers elsewhere can register at
// any point.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool registerStaticReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetAllStatics() {
    for (auto& r : resets()) r();
}

}  // namespace engine
