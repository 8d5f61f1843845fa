// Transforms: where a game object stands relative to its parent (position, rotation, scale), and
// its pose in the world through the chain of parents.
#pragma once
#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a game object relative to its parent (metres, degrees).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    /// Position relative to the parent, metres.
    Vector3 localPosition;
    /// Rotation relative to the parent.
    Quaternion localRotation;
    /// Scale relative to the parent.
    Vector3 localScale{1, 1, 1};

    /// The object this transform places.
    GameObject& gameObject() const { return owner_; }
    /// The parent's transform, or null for a root.
    Transform* parent() const;
    /// World position, metres.
    Vector3 position() const;
    /// Sets the world position, metres.
    void setPosition(const Vector3& p);
    /// World rotation.
    Quaternion rotation() const;
    /// Sets the world rotation.
    void setRotation(const Quaternion& q);
    /// Sets world position and rotation together.
    void setPositionAndRotation(const Vector3& p, const Quaternion& q) { setPosition(p); setRotation(q); }
    /// Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void setLocalEulerAngles(const Vector3& e) { localRotation = Quaternion::euler(e); }
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// Turns by Euler angles in degrees about the object's own axes.
    void rotate(const Vector3& eulerDegrees) { localRotation = (localRotation * Quaternion::euler(eulerDegrees)).normalized(); }
    /// Turns by `degrees` about a world axis through the object's pivot.
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// World direction of local +z.
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    /// World direction of local +x.
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    /// World direction of local +y.
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    /// Local point to world, metres.
    Vector3 transformPoint(const Vector3& local) const;
    /// World point to local, metres.
    Vector3 inverseTransformPoint(const Vector3& world) const;
    /// Local direction to world (rotation only).
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    /// World direction to local (rotation only).
    Vector3 inverseTransformDirection(const Vector3& world) const { return rotation().inverse() * world; }
    /// World scale (product of local scales along the chain; rotation ignored).
    Vector3 lossyScale() const;
    /// Turns the object so its forward axis points at `target`, up toward world +y.
    void lookAt(const Vector3& target);

private:
    GameObject& owner_;
};

/// Rotation whose forward axis is `forward` and up axis leans toward `up`.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

}  // namespace engine
