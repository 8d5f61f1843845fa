// The car of the current scene as the scene flow sees it: the first object tagged "car" that is
// not already on its way out. Two taps in one frame (a script does that) can leave the garage's
// old preview car queued for destruction beside its replacement; removing the queued one again
// would leave the new car in view behind the loading panel.
#pragma once
#include "engine/core/engine.h"

namespace game {

/// The first active object tagged "car" not queued for destruction, or null.
inline engine::GameObject* liveSceneCar() { return engine::Engine::current().findLiveWithTag("car"); }

}  // namespace game
