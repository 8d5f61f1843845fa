// Scenes: a named tree of root objects with a build index, the per-scene services of other
// modules (the physics world), and the build list's entries that fill a fresh scene.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

/// Per-scene service of another engine module (the physics world): stepped with the fixed step.
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
    /// Runs after every component's fixedUpdate, once per physics step (seconds).
    virtual void fixedStep(float dt) {}
};

/// A loaded scene: a name, a build index and its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    /// Scene name.
    const std::string& name() const { return name_; }
    /// Position in the build list.
    int buildIndex() const { return buildIndex_; }
    /// Root objects in order.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// Adds a root object; it wakes at once unless the scene is being built.
    GameObject* addRoot(std::unique_ptr<GameObject> obj);
    /// Creates an empty root object.
    GameObject* createRoot(const std::string& name) { return addRoot(std::make_unique<GameObject>(name)); }
    /// Takes a root out of the scene, returning ownership.
    std::unique_ptr<GameObject> detachRoot(GameObject* obj);
    /// Root or descendant found by '/'-separated path from a root's name, or null.
    GameObject* find(const std::string& path) const;
    /// The scene's extension of type T, created on first use.
    template <typename T>
    T& extension() {
        auto& slot = extensions_[std::type_index(typeid(T))];
        if (!slot) { slot = std::make_unique<T>(); extensionOrder_.push_back(slot.get()); }
        return static_cast<T&>(*slot);
    }
    /// The extension of type T when it exists, else null.
    template <typename T>
    T* findExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Extensions in creation order.
    const std::vector<SceneExtension*>& extensions() const { return extensionOrder_; }
    /// True while the builder is filling the scene (objects wake after it).
    bool building = false;

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
    std::vector<SceneExtension*> extensionOrder_;
};

/// One entry of the build list: a scene name and the function that fills a fresh scene.
struct SceneDefinition {
    std::string name;                        ///< scene name
    std::function<void(Scene&)> build;       ///< fills the scene with its objects
};

}  // namespace engine
