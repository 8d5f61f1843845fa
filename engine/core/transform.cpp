/*
 * Works out world poses on demand by recursing up the parents. Only local values are stored, so
 * moving a parent carries its children along with no update step, and each world read costs a walk
 * to the root.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const Vector3& pos) {
    Transform* p = parent();
    localPosition = p ? p->inverseTransformPoint(pos) : pos;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * localRotation).normalized() : localRotation;
}

void Transform::setRotation(const Quaternion& q) {
    Transform* p = parent();
    // Solves parent * local = q for local; normalizing keeps rounding errors from building up.
    localRotation = p ? (p->rotation().inverse() * q).normalized() : q;
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation((q * rotation()).normalized());
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and localPosition (5,0,0), local
    // (1,0,0) becomes (7,0,0) in the parent.
    Vector3 s{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = localRotation * s + localPosition;
    Transform* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    Transform* p = parent();
    // Undoes transformPoint in reverse, outermost parent first: (7,0,0) minus (5,0,0), divided by
    // 2, gives (1,0,0) again.
    Vector3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vector3 v = localRotation.inverse() * (inParent - localPosition);
    // An axis scaled to 0 has no inverse and yields 0 instead of infinity or NaN.
    auto safe = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe(v.x, localScale.x), safe(v.y, localScale.y), safe(v.z, localScale.z)};
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    Vector3 ps = p ? p->lossyScale() : Vector3{1, 1, 1};
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

void Transform::lookAt(const Vector3& target) {
    Vector3 d = target - position();
    // A target within about a millionth of a metre gives no usable direction, so the rotation
    // stays as it is.
    if (d.sqrLength() < 1e-12f) return;
    setRotation(lookRotation(d));
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    // The clamp keeps a rounded value just above 1 from making asin return NaN. Forward (0,1,0)
    // gives pitch -90, and (1,0,0) gives yaw 90.
    float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
    (void)up;
    return Quaternion::euler(pitch, yaw, 0);
}

}  // namespace engine
