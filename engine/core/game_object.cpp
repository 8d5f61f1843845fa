/*
 * Maintains the object tree and delivers the wake, enable and disable callbacks that follow from
 * its shape. Changes to children, components or the active flag mark the engine's walk lists
 * dirty. When the tree is live, refreshActivity then walks down and compares each component's
 * awoken and enabledNotified flags with the current activity, so repeated walks send no callback
 * twice.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// Objects may exist without an engine, and Engine::current() would throw then.
void dirty() {
    if (Engine::exists()) Engine::current().markDirty();
}
}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so a component never sees a half-gone subtree.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

// ownerScene and persistent are kept on the root only, so questions about either climb here first.
const GameObject* rootOf(const GameObject* g) {
    while (g->parent()) g = g->parent();
    return g;
}

bool GameObject::isLive() const {
    const GameObject* r = rootOf(this);
    if (r->persistent) return true;
    // While the scene is still building, nothing counts as live, which holds back awake; a
    // detached tree has no ownerScene and is not live either.
    return r->ownerScene && !r->ownerScene->building;
}

Scene* GameObject::scene() const { return rootOf(this)->ownerScene; }

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    dirty();
    if (isLive()) refreshActivity();
}

void GameObject::refreshActivity() {
    bool activeNow = activeInHierarchy();
    // A callback may add components and reallocate the vector, so the loop uses an index and
    // rereads the size.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (activeNow) {
            if (!c->awoken) {
                // Set before the call, so a nested refresh from inside awake cannot wake the
                // component again.
                c->awoken = true;
                c->guard("awake", [&] { c->awake(); });
            }
            if (c->enabled() && !c->enabledNotified) {
                c->enabledNotified = true;
                c->guard("onEnable", [&] { c->onEnable(); });
            }
        } else {
            // Only a component that was told onEnable gets onDisable, which keeps the two paired.
            if (c->enabledNotified) {
                c->enabledNotified = false;
                c->guard("onDisable", [&] { c->onDisable(); });
            }
            c->stopAllRoutines();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (!ch->active_) continue;  // its own flag keeps it inactive either way
        ch->refreshActivity();
    }
}

void GameObject::wakeTree() {
    if (!isLive() || !activeInHierarchy()) return;
    refreshActivity();
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->ownerScene = nullptr;
    children_.push_back(std::move(child));
    dirty();
    if (isLive()) raw->wakeTree();
    return raw;
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* c) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == c) {
            auto out = std::move(*it);
            // Ownership has already moved to `out`, so erasing the empty slot does not destroy the
            // child.
            children_.erase(it);
            out->parent_ = nullptr;
            dirty();
            return out;
        }
    }
    return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Pose and scene are read before detaching, because both depend on the old parent chain.
    Vector3 p = transform_.position();
    Quaternion q = transform_.rotation();
    std::unique_ptr<GameObject> self;
    Scene* sc = scene();
    if (parent_) self = parent_->detachChild(this);
    else if (ownerScene) self = ownerScene->detachRoot(this);
    else if (persistent && Engine::exists()) {
        // A persistent root keeps its place in the persistent list when given no new parent.
        return;
    }
    if (!self) return;
    if (newParent) newParent->addChild(std::move(self));
    else if (sc) sc->addRoot(std::move(self));
    if (keepWorld) transform_.setPositionAndRotation(p, q);
}

// For "Body/Wheel", `first` is "Body" and the recursion looks for "Wheel"; if one "Body" lacks it,
// the next sibling of that name is tried.
GameObject* GameObject::find(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name != first) continue;
        if (slash == std::string::npos) return ch.get();
        if (GameObject* g = ch->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void GameObject::attachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->attachTo(this);
    components_.push_back(std::move(c));
    dirty();
    if (isLive() && activeInHierarchy()) {
        raw->awoken = true;
        raw->guard("awake", [&] { raw->awake(); });
        // Activity is checked again because awake may have switched the object off or already
        // caused onEnable.
        if (raw->enabled() && !raw->enabledNotified && activeInHierarchy()) {
            raw->enabledNotified = true;
            raw->guard("onEnable", [&] { raw->onEnable(); });
        }
    }
}

void GameObject::eraseComponent(Component* c) {
    // The list owns its components, so erasing the entry also deletes `c`.
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    dirty();
}

}  // namespace engine
