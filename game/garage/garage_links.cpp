#include "game/garage/garage_links.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace game {

void requestTestDriveAdvert() { throw std::runtime_error("the advertising controller is not available"); }

bool garageEnterAdvertPending() { return false; }

void showGarageEnterAdvert() {}

void loadSceneThroughLoader(const std::string& displayName) {
    // Until the animated loader is wired here, the location's scene loads directly.
    engine::Engine::current().loadScene(displayName);
}

}  // namespace game
