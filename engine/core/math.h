// Vectors, quaternions and poses of the world: metres, y up. A rotation of y degrees about the
// vertical turns the forward direction +z toward +x, and a positive rotation about x pitches the
// nose down; Euler angles compose as yaw * pitch * roll (z first, then x, then y).
#pragma once
#include <cmath>
#include <algorithm>

namespace engine {

/// Degrees to radians.
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
/// Radians to degrees.
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

/// Three 32-bit floats: a position in metres, a direction or Euler angles in degrees.
struct Vector3 {
    float x = 0, y = 0, z = 0;  ///< components
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3& o) const = default;
    /// Length in the vector's units.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction, or zero for a zero vector.
    Vector3 normalized() const { float l = length(); return l > 1e-9f ? *this / l : Vector3{}; }
};
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
/// Dot product.
constexpr float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Cross product.
constexpr Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// Linear blend from a (t=0) to b (t=1).
constexpr Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
/// Distance between two points in metres.
inline float distance(const Vector3& a, const Vector3& b) { return (a - b).length(); }

/// Two floats: screen positions in pixels, anchors as fractions.
struct Vector2 {
    float x = 0, y = 0;  ///< components
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2& o) const = default;
};

/// Rotation quaternion x, y, z, w (unit length).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;  ///< components
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion& o) const = default;
    /// The identity rotation.
    static constexpr Quaternion identity() { return {}; }
    /// Rotation of `degrees` about a unit axis.
    static Quaternion angleAxis(float degrees, const Vector3& axis) {
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        Vector3 a = axis.normalized();
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    /// Rotation from Euler angles in degrees: roll z first, then pitch x, then yaw y.
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    /// Rotation from Euler angles in degrees held in a vector.
    static Quaternion euler(const Vector3& e) { return euler(e.x, e.y, e.z); }
    /// Euler angles in degrees (each in [0, 360)) that `euler` turns back into this rotation.
    Vector3 eulerAngles() const;
    /// The inverse rotation.
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    /// Same rotation scaled to unit length.
    Quaternion normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-9f ? Quaternion{x / l, y / l, z / l, w / l} : Quaternion{};
    }
};
/// Composition: first b, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// Rotates a vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
}

inline Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

inline Vector3 Quaternion::eulerAngles() const {
    // Decompose R = Ry * Rx * Rz: the forward axis gives yaw and pitch, the right axis the roll.
    Vector3 f = *this * Vector3{0, 0, 1};
    Vector3 up = *this * Vector3{0, 1, 0};
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float yaw, roll;
    if (std::abs(f.y) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        Vector3 r = *this * Vector3{1, 0, 0};
        roll = std::atan2(r.y, up.y);
    } else {
        Vector3 r = *this * Vector3{1, 0, 0};
        yaw = std::atan2(-r.z, r.x);
        roll = 0;
    }
    auto wrap = [](float d) { d = std::fmod(d, 360.0f); return d < 0 ? d + 360.0f : d; };
    return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
}

/// Four floats red, green, blue, alpha in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;  ///< channels
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color& o) const = default;
};

}  // namespace engine
