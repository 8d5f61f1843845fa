// Colliders: shapes on game objects that the scene's physics world holds while the component is
// enabled and its object active.
//
// Which body a collider becomes follows from where it sits:
//   - under a rigid body (on its object or a child without a nearer rigid body), a solid box is
//     one part of that body;
//   - anywhere else a solid collider is a static body of its own;
//   - the trigger boxes of one object together form one trigger volume, also under a rigid body
//     (they follow the object then). Only boxes can be triggers.
// Shapes are read from the object's transform (scale included) when the body is built; after
// changing a field of a live collider call refresh(). A moved static or trigger object is
// followed at the next physics step. An object kept across scene loads leaves the physics with
// its scene; switching it off and on again joins the next scene's.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsScene;
class Rigidbody;

/// Base of the colliders.
class Collider : public Component {
public:
    ~Collider() override;
    /// True for a trigger volume: no contact response, reports what enters and leaves it.
    bool isTrigger = false;
    /// The rigid body this collider belongs to: the nearest enabled one on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    /// Tells the physics that a field of this collider changed.
    void refresh();
    /// Joins the physics of its scene.
    void onEnable() final;
    /// Leaves it.
    void onDisable() final;

    // Engine use --------------------------------------------------------------------------
    /// Number of this collider in its physics scene (the user handle of its shape); 0 when out.
    std::uint64_t physicsId = 0;
    /// The physics scene it joined, or null.
    PhysicsScene* physicsScene = nullptr;
};

/// A box: centre in the object's frame and full size along its axes, metres.
class BoxCollider : public Collider {
public:
    /// Centre in the object's frame, metres.
    Vector3 center;
    /// Full size along the object's axes, metres (scaled by the object's scale).
    Vector3 size{1, 1, 1};
};

/// A static triangle mesh (roads, terrain), in the object's frame; never a trigger.
class MeshCollider : public Collider {
public:
    /// The triangles; shared with whoever built them.
    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace engine
