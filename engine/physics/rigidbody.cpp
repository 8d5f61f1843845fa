/*
 * Velocity, impulse and sleep calls are forwarded to the world of the joined scene, with the
 * handle looked up through body() on each call instead of being stored here. While physicsScene is
 * null or the handle is empty, reads give zero or false and writes do nothing, so a velocity set
 * then is dropped, not kept for later.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (physicsScene) physicsScene->remove(*this);
}

BodyId Rigidbody::body() { return physicsScene ? physicsScene->bodyOf(*this) : BodyId{}; }

PhysicsWorld* Rigidbody::world() { return physicsScene ? &physicsScene->world() : nullptr; }

Vector3 Rigidbody::velocity() {
    BodyId id = body();
    return id ? physicsScene->world().linearVelocity(id) : Vector3{};
}

void Rigidbody::setVelocity(const Vector3& v) {
    // The world takes both velocities in one call, so the current angular one is read back and
    // passed along unchanged.
    if (BodyId id = body()) physicsScene->world().setVelocities(id, v, physicsScene->world().angularVelocity(id));
}

Vector3 Rigidbody::angularVelocity() {
    BodyId id = body();
    return id ? physicsScene->world().angularVelocity(id) : Vector3{};
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (BodyId id = body()) physicsScene->world().setVelocities(id, physicsScene->world().linearVelocity(id), w);
}

void Rigidbody::addImpulse(const Vector3& impulse, const Vector3& worldPoint) {
    if (BodyId id = body()) physicsScene->world().applyImpulse(id, impulse, worldPoint);
}

bool Rigidbody::isSleeping() {
    BodyId id = body();
    return id && physicsScene->world().isSleeping(id);
}

void Rigidbody::refresh() {
    if (physicsScene) physicsScene->remake(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsScene* ps = PhysicsScene::of(gameObject())) ps->add(*this);
}

void Rigidbody::onDisable() {
    if (physicsScene) physicsScene->remove(*this);
}

}  // namespace engine
