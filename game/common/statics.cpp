/*
 * Keeps reset callbacks in one process-wide list and runs them in the order they were registered.
 */
#include "game/common/statics.h"

#include <vector>

namespace game {

namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so a registration made during static initialization finds the list
    // ready.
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

}  // namespace game
