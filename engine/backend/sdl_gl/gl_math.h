// 4x4 matrices for the renderer, column-major as OpenGL takes them. This is also the one place
// where the world's handedness meets OpenGL's: the world has x right, y up and z forward (a yaw
// turns +z toward +x), while an OpenGL eye looks down -z. viewMatrix() mirrors z after moving the
// world into the camera's frame, so everything else keeps world conventions.
#pragma once
#include <cmath>

#include "engine/core/math.h"

namespace engine::glr {

/// A column-major 4x4 matrix: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< identity by default
    /// Entry at row r, column c.
    float& at(int r, int c) { return m[c * 4 + r]; }
    /// Entry at row r, column c.
    float at(int r, int c) const { return m[c * 4 + r]; }
};

/// a * b: first b, then a.
inline Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 o;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(r, k) * b.at(k, c);
            o.at(r, c) = s;
        }
    return o;
}

/// Transforms a point (w = 1) and divides by w.
inline Vector3 transformPoint(const Mat4& a, const Vector3& p) {
    float x = a.at(0, 0) * p.x + a.at(0, 1) * p.y + a.at(0, 2) * p.z + a.at(0, 3);
    float y = a.at(1, 0) * p.x + a.at(1, 1) * p.y + a.at(1, 2) * p.z + a.at(1, 3);
    float z = a.at(2, 0) * p.x + a.at(2, 1) * p.y + a.at(2, 2) * p.z + a.at(2, 3);
    float w = a.at(3, 0) * p.x + a.at(3, 1) * p.y + a.at(3, 2) * p.z + a.at(3, 3);
    return std::abs(w) > 1e-12f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

/// Rotation matrix of a unit quaternion.
inline Mat4 rotationMatrix(const Quaternion& q) {
    Vector3 cx = q * Vector3{1, 0, 0}, cy = q * Vector3{0, 1, 0}, cz = q * Vector3{0, 0, 1};
    Mat4 o;
    o.at(0, 0) = cx.x; o.at(1, 0) = cx.y; o.at(2, 0) = cx.z;
    o.at(0, 1) = cy.x; o.at(1, 1) = cy.y; o.at(2, 1) = cy.z;
    o.at(0, 2) = cz.x; o.at(1, 2) = cz.y; o.at(2, 2) = cz.z;
    return o;
}

/// Object-to-world matrix from a world position, rotation and scale.
inline Mat4 modelMatrix(const Vector3& p, const Quaternion& q, const Vector3& s) {
    Mat4 o = rotationMatrix(q);
    for (int r = 0; r < 3; ++r) {
        o.at(r, 0) *= s.x;
        o.at(r, 1) *= s.y;
        o.at(r, 2) *= s.z;
    }
    o.at(0, 3) = p.x; o.at(1, 3) = p.y; o.at(2, 3) = p.z;
    return o;
}

/// World to OpenGL eye space for an eye at `p` turned by `q` (looking along its +z): the inverse
/// pose, then z mirrored so the eye looks down -z.
inline Mat4 viewMatrix(const Vector3& p, const Quaternion& q) {
    Mat4 inv = rotationMatrix(q.inverse());
    Vector3 t = q.inverse() * (-p);
    inv.at(0, 3) = t.x; inv.at(1, 3) = t.y; inv.at(2, 3) = t.z;
    Mat4 mirror;
    mirror.at(2, 2) = -1;
    return mirror * inv;
}

/// Perspective projection: vertical field of view in degrees, width / height, clip distances.
inline Mat4 perspective(float fovDeg, float aspect, float nearZ, float farZ) {
    float f = 1.0f / std::tan(fovDeg * kDeg2Rad * 0.5f);
    Mat4 o;
    o.at(0, 0) = f / aspect;
    o.at(1, 1) = f;
    o.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
    o.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
    o.at(3, 2) = -1;
    o.at(3, 3) = 0;
    return o;
}

/// Orthographic projection of the box [l, r] x [b, t] x [-n, -f] of eye space.
inline Mat4 orthographic(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}

}  // namespace engine::glr
