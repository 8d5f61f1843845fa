// How the game finds its singletons: a cached reference while its object lives, else a search by
// type; and `required`, for callers that cannot go on without one.
#pragma once
#include <stdexcept>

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

/// `p` itself, or a failure naming `what` is missing; the guard logs it and the callback ends
/// there, as a missing singleton does anywhere in the game.
template <typename T>
T& required(T* p, const char* what) {
    if (!p) throw std::runtime_error(what);
    return *p;
}

}  // namespace game
