// A rigid body on a game object: the simulation moves the object (a car's chassis) and its solid
// colliders are the body's shape. The physics writes the object's world pose after every step;
// code that sets the pose itself teleports the body there.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsScene;
class PhysicsWorld;

/// A dynamic (or kinematic) body.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    /// Kilograms.
    float mass = 1;
    /// Centre of mass in the object's frame, metres.
    Vector3 centerOfMass;
    /// Full size (metres) of the box whose inertia the body takes; zero: the colliders' bounds.
    Vector3 inertiaBoxSize;
    /// Moved only by code (setting the transform), never by the simulation.
    bool isKinematic = false;
    /// Fraction of linear velocity lost per second.
    float drag = 0;
    /// Fraction of angular velocity lost per second.
    float angularDrag = 0.05f;

    /// Linear velocity of the centre of mass, m/s (zero while the body is not built).
    Vector3 velocity();
    /// Sets the linear velocity, m/s.
    void setVelocity(const Vector3& v);
    /// Angular velocity, rad/s.
    Vector3 angularVelocity();
    /// Sets the angular velocity, rad/s.
    void setAngularVelocity(const Vector3& w);
    /// Applies an impulse (N s) at a world point.
    void addImpulse(const Vector3& impulse, const Vector3& worldPoint);
    /// True while the simulation leaves the resting body alone.
    bool isSleeping();
    /// The body's handle in its scene's world, built on demand; empty outside a live scene.
    BodyId body();
    /// The world the body lives in, or null.
    PhysicsWorld* world();
    /// Tells the physics that mass, centre of mass, inertia or the kinematic flag changed (the body
    /// is rebuilt, keeping its velocity).
    void refresh();
    /// Joins the physics of its scene.
    void onEnable() final;
    /// Leaves it.
    void onDisable() final;

    // Engine use --------------------------------------------------------------------------
    /// The physics scene it joined, or null.
    PhysicsScene* physicsScene = nullptr;
};

}  // namespace engine
