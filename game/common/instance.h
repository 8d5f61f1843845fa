#pragma once
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace game {

/// The instance accessor of the game's singletons: the cached component while its object lives,
/// otherwise the first active one found by type (cached again; null when there is none). A cached
/// component of an earlier scene is gone and so counts as absent.
template <typename T>
T* instanceOf(engine::Ref<T>& cache) {
    if (T* t = cache.get()) return t;
    if (!engine::Engine::exists()) return nullptr;
    T* found = engine::Engine::current().findObjectOfType<T>();
    cache = found;
    return found;
}

}  // namespace game
