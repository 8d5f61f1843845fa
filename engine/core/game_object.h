// Game objects, the nodes of a scene tree: each owns its transform, components and children, and
// its active flag decides which of them get callbacks.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

/// A node of a scene: name, tag, active flag, transform, components and children.
class GameObject : public Object {
public:
    /// A detached object (not yet in a scene); it wakes when attached to a live scene.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    /// Object name.
    std::string name;
    /// Tag ("Untagged" by default).
    std::string tag = "Untagged";
    /// Set by content for scenery that never moves once built (roads, trigger volumes): the
    /// physics then takes its pose once instead of following it every step.
    bool isStatic = false;
    /// The object's own active flag.
    bool activeSelf() const { return active_; }
    /// Active and every parent active.
    bool activeInHierarchy() const;
    /// Sets the own active flag; components are told onEnable/onDisable as the hierarchy changes.
    void setActive(bool on);
    /// Position, rotation and scale.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// Parent, or null for a root.
    GameObject* parent() const { return parent_; }
    /// Children in order.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Components in order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Attaches a new child and returns it; it wakes at once when this object is live.
    GameObject* addChild(std::unique_ptr<GameObject> child);
    /// Creates an empty child named `childName`.
    GameObject* addChild(const std::string& childName) { return addChild(std::make_unique<GameObject>(childName)); }
    /// Moves this object under `newParent` (null: to the scene root), keeping its world pose when
    /// `keepWorld`.
    void setParent(GameObject* newParent, bool keepWorld = true);
    /// Adds a component; on a live, active object it wakes (and is enabled) before this returns.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attachComponent(std::move(c));
        return raw;
    }
    /// First component of type T (or derived), or null.
    template <typename T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyQueued()) return t;
        return nullptr;
    }
    /// First component of type T on this object or its descendants (depth first), or null.
    /// Inactive descendants are searched only when `includeInactive`.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && parent_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// Every component of type T on this object and its descendants.
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    /// First component of type T on this object or its parents, or null.
    template <typename T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    /// Child found by a '/'-separated path of names below this object, or null.
    GameObject* find(const std::string& path) const;
    /// Direct child at `i`.
    GameObject* child(std::size_t i) const { return children_.at(i).get(); }
    /// Number of direct children.
    std::size_t childCount() const { return children_.size(); }
    /// True when the object sits in a live scene or the persistent list (its components wake).
    bool isLive() const;
    /// The scene that holds it, or null (persistent or detached).
    Scene* scene() const;
    /// Path of names from the root, '/'-separated (for logs).
    std::string path() const;

    // Engine bookkeeping ---------------------------------------------------------------
    /// Engine use: the scene of a root object (children ask their root).
    Scene* ownerScene = nullptr;
    /// Engine use: a root in the persistent list.
    bool persistent = false;
    /// Engine use: wakes components of this object and its active descendants.
    void wakeTree();
    /// Engine use: delivers onEnable/onDisable after an activity change.
    void refreshActivity();
    /// Engine use: takes a child out of this object, returning ownership.
    std::unique_ptr<GameObject> detachChild(GameObject* c);
    /// Engine use: removes a destroyed component.
    void eraseComponent(Component* c);
    /// Engine use: sets the parent pointer.
    void setParentPointer(GameObject* p) { parent_ = p; }

private:
    void attachComponent(std::unique_ptr<Component> c);
    template <typename T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyQueued()) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->collect<T>(out, includeInactive);
    }

    bool active_ = true;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
