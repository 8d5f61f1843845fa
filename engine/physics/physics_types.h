// Plain value types of the physics world: body handles, shapes, descriptions, hits and trigger
// events. Metres, kilograms, seconds; world y up. Nothing here names the library underneath.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Handle of a body in one PhysicsWorld; 0 is "no body". Handles are never reused within a world,
/// so a higher value always means a body added later.
struct BodyId {
    std::uint32_t value = 0;  ///< 1-based creation number, 0 for none
    /// True when the handle names a body (it may have been removed since).
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const BodyId&) const = default;
};

/// What a body does in the simulation.
enum class BodyType {
    Static,     ///< never moves (roads, terrain, walls)
    Kinematic,  ///< moved by game code through setPose, pushes dynamic bodies
    Dynamic,    ///< moved by the simulation (cars, crates)
    Trigger,    ///< no contact response; reports bodies entering and leaving it
};

/// A position and rotation in the world (or in a parent frame).
struct Pose {
    Vector3 position;     ///< metres
    Quaternion rotation;  ///< unit quaternion
};

/// A box collider: centre and rotation in the body's own frame, half extents in metres. A body
/// made of several boxes reports each one separately when it meets a trigger, under the box's own
/// user handle and tag (or the body's, when the box has none).
struct BoxShape {
    Vector3 center;                          ///< local centre, metres
    Quaternion rotation;                     ///< local rotation
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};   ///< half size along each local axis, metres
    std::uint64_t user = 0;                  ///< user handle of this box (0: the body's)
    std::string tag;                         ///< tag of this box (empty: the body's)
};

/// An indexed triangle mesh in the body's own frame (static bodies only).
struct TriangleMesh {
    std::vector<Vector3> vertices;        ///< positions, metres
    std::vector<std::uint32_t> indices;   ///< three per triangle, counter-clockwise seen from above
};

/// Everything a body needs when it is created.
struct BodyDesc {
    BodyType type = BodyType::Static;  ///< role in the simulation
    Pose pose;                         ///< pose of the body's own frame in the world
    std::string tag;                   ///< game tag carried into trigger events ("car_collider")
    std::uint64_t user = 0;            ///< opaque handle of the owner (a collider component)
    float mass = 1.0f;                 ///< kilograms, dynamic bodies only
    Vector3 centerOfMass;              ///< centre of mass in the body's own frame, metres
    Vector3 inertiaBoxSize;            ///< full size (metres) of the box whose inertia the body takes; zero: the shapes' bounds
    float friction = 0.8f;             ///< Coulomb friction of the body's surfaces
    float restitution = 0.05f;         ///< bounciness 0..1
    float linearDamping = 0.0f;        ///< fraction of linear velocity lost per second
    float angularDamping = 0.05f;      ///< fraction of angular velocity lost per second
};

/// The nearest surface a ray met.
struct RaycastHit {
    Vector3 point;         ///< world point, metres
    Vector3 normal;        ///< surface normal; on meshes smoothed from the vertex normals
    float distance = 0;    ///< metres from the ray's start
    BodyId body;           ///< the body hit
    int part = 0;          ///< which box of that body (0 for a mesh)
    std::uint64_t user = 0;  ///< user handle of that box, or of the body when the box has none
};

/// Whether a body came into or left a trigger.
enum class TriggerPhase { Enter, Exit };

/// One trigger event of the last step.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;  ///< enter or exit
    BodyId trigger;                 ///< the trigger volume (all its boxes count as one volume)
    BodyId other;                   ///< the body that entered or left it
    int otherPart = 0;              ///< which box of the other body
    std::uint64_t triggerUser = 0;  ///< user handle of the trigger
    std::uint64_t otherUser = 0;    ///< user handle of that box (or of its body)
    std::string otherTag;           ///< tag of that box (or of its body)
};

/// Motion state of a dynamic body, as the vehicle model reads and writes it.
struct RigidState {
    Vector3 centerOfMass;        ///< world position of the centre of mass, metres
    Quaternion rotation;         ///< world rotation of the body
    Vector3 linearVelocity;      ///< m/s
    Vector3 angularVelocity;     ///< rad/s, world axes
    float inverseMass = 0;       ///< 1/kg, 0 for immovable bodies
    Vector3 inverseInertia;      ///< diagonal of the inverse inertia in the body's own axes, 1/(kg m^2)
};

}  // namespace engine
