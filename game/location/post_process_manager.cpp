/*
 * Switches the depth-of-field override by finding the scene's volume anew on each call, so no
 * pointer to a volume outlives its scene. The only shared state is the static instance, set on
 * wake and cleared by resetStatics.
 */
#include "game/location/post_process_manager.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/post_process.h"
#include "game/common/instance.h"
#include "game/common/static_resets.h"

namespace game {

engine::Ref<postProcessManager> postProcessManager::instance;

namespace {
// Initialising this constant is what registers the reset; its value carries no meaning.
const bool registered = registerStaticReset(&postProcessManager::resetStatics);
}

void postProcessManager::resetStatics() { instance = nullptr; }

postProcessManager* postProcessManager::Instance() { return instanceOf(instance); }

void postProcessManager::awake() {
    (void)registered;
    instance = this;
}

void postProcessManager::setDepthOfFieldActive(bool active) {
    auto* volume = engine::Engine::current().findObjectOfType<engine::PostProcessVolume>();
    if (!volume) throw std::runtime_error("the location has no post-processing volume");
    // Each link of the chain is tested separately, so the exception tells which part of the scene
    // setup is absent.
    if (!volume->profile) throw std::runtime_error("the post-processing volume has no profile");
    auto* dof = volume->profile->tryGetSettings<engine::DepthOfField>();
    if (!dof) throw std::runtime_error("the post-processing profile has no depth-of-field override");
    dof->active = active;
}

}  // namespace game
