// The 3D physics world of one scene: static roads and terrain (triangle meshes with smoothed
// normals, boxes), rigid bodies built from boxes, kinematic bodies, trigger volumes and ray casts.
//
// One call to step() is one fixed step of the game (0.02 s). It runs the listeners' per-step work,
// then `substeps()` equal substeps, each giving the listeners their substep work (the vehicle's tyre
// impulses) before the simulation integrates. Afterwards it finds which bodies overlap which
// triggers and reports enters and exits from the difference to the step before, in a stable order.
// A box that crossed a trigger entirely within one step (a car at 300 km/h moves 1.67 m a step)
// still counts as inside it for that step: the segment its centre travelled is tested too. All the
// boxes of one trigger body form one volume; the boxes of the other body count one by one.
//
// Removing a body drops its trigger pairs without exit events. Build a fresh world for a fresh
// scene; with the same calls in the same order a world behaves the same on every run.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics_types.h"

namespace engine {

/// Collision data of a static triangle mesh (smoothed normals, search tree, seam information):
/// costly to build for a whole terrain, so it is built once and shared by every world using it.
struct PreparedMesh;

/// Work that runs inside every physics step (the vehicle model implements it).
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    /// Runs once at the start of each step, before any substep; dt is the step in seconds.
    virtual void beforePhysicsStep(float dt) {}
    /// Runs at the start of each substep, before the world integrates it; h in seconds.
    virtual void physicsSubstep(float h) {}
};

/// The physics of one scene.
class PhysicsWorld {
public:
    /// An empty world with gravity (0, -9.81, 0) and four substeps per step.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in m/s^2.
    Vector3 gravity() const;
    /// Changes gravity for every dynamic body.
    void setGravity(const Vector3& g);
    /// Number of equal substeps in each step (1 or more).
    int substeps() const { return substeps_; }
    /// Sets the number of substeps per step (clamped to 1..16).
    void setSubsteps(int n);

    /// Adds a body made of boxes (any type; a trigger's boxes form one volume). Returns its handle.
    BodyId addBoxBody(const BodyDesc& desc, const std::vector<BoxShape>& boxes);
    /// Adds a static triangle mesh (desc.type is taken as Static). Returns its handle.
    BodyId addStaticMesh(const BodyDesc& desc, const TriangleMesh& mesh);
    /// Adds a static triangle mesh prepared before (desc.type is taken as Static).
    BodyId addStaticMesh(const BodyDesc& desc, std::shared_ptr<const PreparedMesh> mesh);
    /// Builds the collision data of `mesh`; throws on a mesh without triangles or a bad index.
    static std::shared_ptr<const PreparedMesh> prepareMesh(const TriangleMesh& mesh);
    /// Replaces the boxes of a box body, keeping its pose, velocity and (for a dynamic body) mass.
    void setBoxes(BodyId id, const std::vector<BoxShape>& boxes);
    /// Removes a body; its trigger pairs vanish without events. Unknown handles are ignored.
    void removeBody(BodyId id);
    /// True while the handle names a body of this world.
    bool contains(BodyId id) const;
    /// Number of bodies in the world.
    std::size_t bodyCount() const;

    /// Kind of the body.
    BodyType type(BodyId id) const;
    /// Tag given at creation.
    const std::string& tag(BodyId id) const;
    /// Changes the body's tag.
    void setTag(BodyId id, const std::string& tag);
    /// User handle given at creation.
    std::uint64_t user(BodyId id) const;

    /// Pose of the body's own frame (not of its centre of mass).
    Pose pose(BodyId id) const;
    /// Moves the body's frame at once (a teleport: no sweep, trigger tests restart from here).
    void setPose(BodyId id, const Pose& pose);
    /// Mass in kg (0 for static, kinematic and trigger bodies).
    float mass(BodyId id) const;
    /// Centre of mass in the body's own frame, metres.
    Vector3 localCenterOfMass(BodyId id) const;
    /// Motion state of the body (zeros of velocity and mass for non-dynamic ones).
    RigidState rigidState(BodyId id) const;
    /// Linear velocity of the centre of mass, m/s.
    Vector3 linearVelocity(BodyId id) const;
    /// Angular velocity, rad/s.
    Vector3 angularVelocity(BodyId id) const;
    /// Sets both velocities of a dynamic body (and wakes it when either is non-zero).
    void setVelocities(BodyId id, const Vector3& linear, const Vector3& angular);
    /// Velocity of the body's material at a world point, m/s.
    Vector3 velocityAt(BodyId id, const Vector3& worldPoint) const;
    /// Applies an impulse (N s) at a world point of a dynamic body; velocities change at once.
    void applyImpulse(BodyId id, const Vector3& impulse, const Vector3& worldPoint);

    /// True while a dynamic body sleeps (the simulation leaves it alone).
    bool isSleeping(BodyId id) const;
    /// Puts a dynamic body to sleep (velocities zeroed) or wakes it.
    void setSleeping(BodyId id, bool sleeping);
    /// Whether the simulation may put the body to sleep by itself when it comes to rest.
    void setAutoSleep(BodyId id, bool allowed);
    /// Number of touching contact points between this body and other non-trigger bodies.
    int contactCount(BodyId id) const;

    /// The nearest hit of the segment from..to on any non-trigger body except `ignore`.
    std::optional<RaycastHit> raycast(const Vector3& from, const Vector3& to, BodyId ignore = {}) const;

    /// Adds work that runs inside every step; listeners run in the order they were added.
    void addStepListener(PhysicsStepListener* listener);
    /// Removes a listener added before; unknown ones are ignored.
    void removeStepListener(PhysicsStepListener* listener);

    /// One fixed step of dt seconds: listeners, substeps, then trigger events.
    void step(float dt);
    /// Trigger events of the last step: exits first, then enters, each ordered by trigger, body, box.
    const std::vector<TriggerEvent>& triggerEvents() const { return events_; }
    /// Number of steps taken so far.
    std::uint64_t stepCount() const { return steps_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int substeps_ = 4;
    std::uint64_t steps_ = 0;
    std::vector<TriggerEvent> events_;
    std::vector<PhysicsStepListener*> listeners_;
    void findTriggerEvents();
};

}  // namespace engine
