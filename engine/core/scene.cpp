/*
 * Keeps a scene's root objects: addRoot takes ownership, detachRoot hands it back, and both mark
 * the current engine dirty if there is one.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"

namespace engine {

Scene::~Scene() {
    // Objects go before the extensions they may be registered with (the physics world).
    roots_.clear();
    extensionOrder_.clear();
    extensions_.clear();
}

GameObject* Scene::addRoot(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    raw->ownerScene = this;
    raw->setParentPointer(nullptr);
    roots_.push_back(std::move(obj));
    if (Engine::exists()) Engine::current().markDirty();
    // Waking comes last, so code run by it already finds the object in roots_ with its scene set.
    if (!building) raw->wakeTree();
    return raw;
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject* obj) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == obj) {
            auto out = std::move(*it);
            roots_.erase(it);
            out->ownerScene = nullptr;
            if (Engine::exists()) Engine::current().markDirty();
            return out;
        }
    }
    return nullptr;
}

GameObject* Scene::find(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r.get();
        // Roots may share a name: if "A/B" is not under the first A, the search goes on to the
        // next A.
        if (GameObject* g = r->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

}  // namespace engine
