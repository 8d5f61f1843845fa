/*
 * Enters and leaves the scene's physics as the component is switched on and off; a null
 * `physicsScene` means there is nothing to leave or refresh.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (physicsScene) physicsScene->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body does not end the search, so an enabled one further up still counts.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (Rigidbody* rb = g->getComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

void Collider::refresh() {
    if (physicsScene) physicsScene->markDirty();
}

void Collider::onEnable() {
    if (PhysicsScene* ps = PhysicsScene::of(gameObject())) ps->add(*this);
}

void Collider::onDisable() {
    if (physicsScene) physicsScene->remove(*this);
}

}  // namespace engine
