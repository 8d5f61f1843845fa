// The physics of one scene: a PhysicsWorld plus the bookkeeping that ties it to the scene's
// colliders and rigid bodies. It is a scene extension, so the engine steps it once per fixed step
// right after every component's fixedUpdate:
//   1. bodies are brought in line with the registered components (built, reshaped, removed),
//      moved static and trigger objects are followed, teleported rigid bodies are moved;
//   2. the world steps (the vehicle models run inside it);
//   3. every dynamic body's pose is written to its object;
//   4. trigger enters and exits are delivered, in the world's stable order, to the components of
//      the trigger's object (with the other collider) and to those of the other collider's object
//      and of its rigid body's object (with the trigger's collider).
// A fresh scene gets a fresh world.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class MeshCollider;
class Rigidbody;
class GameObject;
class Object;

/// Something that holds on to a scene's physics and must let go before it is destroyed.
class PhysicsSceneUser {
public:
    virtual ~PhysicsSceneUser() = default;
    /// The physics scene is being destroyed: drop everything that points into it.
    virtual void physicsSceneGone() = 0;
};

/// A ray hit with the collider it met.
struct ColliderHit {
    RaycastHit hit;              ///< point, normal, distance, body
    Collider* collider = nullptr;  ///< the collider met
};

/// The physics world of one scene and its link to the components.
class PhysicsScene : public SceneExtension {
public:
    PhysicsScene();
    ~PhysicsScene() override;
    /// The physics of the scene that holds `obj` (the loaded scene for persistent objects), created
    /// on first use; null when no scene is loaded.
    static PhysicsScene* of(const GameObject& obj);
    /// The world, with its bodies brought up to date first.
    PhysicsWorld& world();
    /// One fixed step (see the file note).
    void fixedStep(float dt) override;
    /// Nearest collider met by the ray from `origin` along `direction` within `maxDistance`
    /// metres (triggers are never met).
    std::optional<ColliderHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance);
    /// The collider behind a shape's user handle, or null.
    Collider* colliderOf(std::uint64_t user) const;
    /// The body of a registered rigid body (built on demand); empty when it is not registered.
    BodyId bodyOf(Rigidbody& rb);

    // Engine use: registration by the components -------------------------------------------
    /// A collider joins.
    void add(Collider& c);
    /// A collider leaves.
    void remove(Collider& c);
    /// A rigid body joins.
    void add(Rigidbody& rb);
    /// A rigid body leaves.
    void remove(Rigidbody& rb);
    /// Something changed: bodies are rebuilt before the world is next used.
    void markDirty() { dirty_ = true; }
    /// A rigid body's own settings changed: its body is made anew (velocity kept).
    void remake(Rigidbody& rb);
    /// Registers a holder to be told when this scene's physics goes.
    void addUser(PhysicsSceneUser* user);
    /// Removes a holder.
    void removeUser(PhysicsSceneUser* user);

private:
    enum class Kind { Rigid, Static, Trigger };
    struct Built {
        Kind kind = Kind::Static;
        // Registry identity (slot and generation) of the Rigidbody, the Collider or the trigger's
        // GameObject: never its address, which a component destroyed since the last step frees
        // for the next one.
        std::uint64_t key = 0;
        GameObject* object = nullptr;       // whose pose the body takes
        Rigidbody* rigidbody = nullptr;     // Kind::Rigid
        std::uint64_t firstCollider = 0;    // id of the collider that stands for the body
        BodyId id;
        std::vector<BoxShape> boxes;
        std::weak_ptr<const TriangleMesh> mesh;  // Kind::Static of a mesh collider: the mesh it was built from
        Pose pose;                          // the object's pose as last synced
        bool seen = false;
    };

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    std::unordered_map<std::uint64_t, Collider*> byId_;
    std::uint64_t nextId_ = 1;
    std::vector<Built> built_;
    // Positions in `built_` of the bodies whose object is not static (followed every step) and of
    // the rigid bodies (written back every step): a location has over a thousand static bodies.
    std::vector<std::size_t> followed_;
    std::vector<std::size_t> rigid_;
    // Position in `built_` of each owner's body (the first, should one owner hold two): found by
    // key, not by a walk of over a thousand entries.
    std::unordered_map<std::uint64_t, std::size_t> position_;
    bool indexed_ = false;  // false while `built_` may have changed since these were made
    std::vector<PhysicsSceneUser*> users_;
    bool dirty_ = false;

    // Brings the bodies up to date with the components, when something changed.
    void rebuild();
    // The steps of rebuild, in its order.
    void buildRigidBodies();
    void buildStaticBodies();
    void buildTriggers();
    void removeUnseen();
    // Marks the owner's box body seen, its boxes updated, or builds it.
    void keepOrAddBoxBody(Kind kind, std::uint64_t key, GameObject* object, Rigidbody* rb, std::uint64_t first,
                          const std::vector<BoxShape>& boxes, const BodyDesc& desc);
    // Marks the mesh collider's static body seen, or builds it (again, when its mesh changed).
    void keepOrAddMeshBody(MeshCollider& collider, const Pose& pose, const BodyDesc& desc);
    // Adds a body to `built_` and to the index of keys.
    void append(Built&& built);
    bool rigidOwnerQueued();
    void indexBodies();
    void indexKeys();
    Built* atKey(std::uint64_t key);
    void syncPoses();
    void writeBack();
    void deliverTriggers();
    Built* find(const Object& owner);
};

}  // namespace engine
