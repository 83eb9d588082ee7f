#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

/// Space is left-handed: x right, y up, z away from the camera. Angles are degrees unless a name says otherwise.
/// Vectors start at zero and rotations at the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Unlike `std::clamp`, defined when `low` is above `high`: the low bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
template <class T>
requires std::is_class_v<T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <class T>
requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Conversions to int saturate, and give 0 for NaN. Rounding takes halves to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);
/// `value` brought into [0, count), also when negative; 0 when `count` is not positive.
int Wrap(int value, int count);

bool Approximately(float a, float b);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that arrives in about `smoothTime`; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// The zero vector for a length of 1e-5 or less.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// The unit vector at an angle counter-clockwise from +x, and its inverse.
Vec2 DirectionAt(float degrees);
float HeadingOf(Vec2 direction);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Takes +z to `forward`, with +y as near `up` as it can be; the identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale);
/// The rotation of a matrix that may also scale.
Quat RotationOf(const Mat4& matrix);
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Extents() const { return Size() / 2.f; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
