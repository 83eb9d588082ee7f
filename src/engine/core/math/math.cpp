/*
 * Implements the scalar, vector and rotation helpers of the engine's maths. Conversions to int all
 * end in `TruncateToInt`, and angle wrapping rests on `Repeat`. Rotations are built on `AngleAxis`
 * and `LookRotation`, which lean on `Normalized` returning exactly zero for a degenerate vector to
 * choose their fallbacks.
 */
#include "engine/core/math/math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float ZeroLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ZeroLength ? vector / length : Vector(0);
}

// Solves the spring exactly over the step instead of adding up forces, so a long step stays
// stable. A `deltaTime` of 0 returns `from` and leaves `velocity` unchanged.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The floor on `smoothTime` keeps zero or negative times from dividing by zero or reversing
    // the decay.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const T offset = from - to;
    const T drift = (velocity + offset * omega) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

}  // namespace

int TruncateToInt(double value) {
    // NaN would pass through `Clamp`, since both comparisons are false, and converting it to int
    // is undefined.
    if (std::isnan(value)) return 0;
    return int(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of any two ints exactly, so nothing overflows before the clamp.
    return TruncateToInt(double(a) + b);
}

int Wrap(int value, int count) {
    if (count <= 0) return 0;
    const int rest = value % count;
    // `%` takes the sign of `value`: -1 with a count of 5 leaves -1, which becomes 4.
    return rest < 0 ? rest + count : rest;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so nothing but zero is approximately zero. The equality test is
    // needed for two zeros, where the strict `<` fails.
    return a == b || std::abs(b - a) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // `floor` also wraps negatives: -10 over 360 gives 350. The clamp catches rounding that would
    // land just outside the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the peak and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxStep` is negative, which moves away from `to` and would
    // otherwise divide by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

float Angle(Vec3 from, Vec3 to) {
    if (SquaredLength(from) * SquaredLength(to) < 1e-30f) return 0;
    // Both arguments carry the same product of lengths, so the inputs need not be unit vectors.
    // `atan2` also stays accurate near 0 and 180, where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // `Sign` gives 1 for zero, so exactly opposite vectors yield +180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::Forward);
}

Vec2 DirectionAt(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

float HeadingOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * RadToDeg;
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first. `ToEuler` relies on this order when it reads the matrix.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is (cos x sin y, -sin x, cos x cos y), so this is the size of cos x, and x
    // comes out between -90 and 90 before wrapping.
    const float cosX = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, cosX), 0, 0);
    if (cosX > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same line.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    Vec3 degrees = radians * RadToDeg;
    // Brings -30 to 330, but tiny negatives from rounding to 0 rather than almost 360.
    for (int i = 0; i < 3; ++i) degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(0.f, degrees[i]);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so it cannot fix the roll; the plain turn from +z is
    // used.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = glm::cross(from, to);
    // Opposite vectors have no cross product to turn about, so a perpendicular axis is made from
    // `Up`, or from `Right` when `from` is itself nearly vertical. Equal directions keep the zero
    // axis and give the identity.
    const bool opposite = Normalized(axis) == Vec3(0) && glm::dot(from, to) < 0;
    if (opposite) axis = glm::cross(from, std::abs(from.y) > 0.9f ? Axis::Right : Axis::Up);
    return AngleAxis(Angle(from, to), axis);
}

Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Columns are the rotated axes times their scale, so a point is scaled, then rotated, then
    // moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(translation, 1)};
}

Quat RotationOf(const Mat4& matrix) {
    // Normalizing inside `LookRotation` removes positive scale; the x column is not read.
    return LookRotation(matrix[2], matrix[1]);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 reach(0);
    // Absolute values add up the widest span of the turned box without visiting its corners: a
    // unit cube turned 45 degrees about z reaches about 1.414 in x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(MultiplyPoint(matrix, Center()), reach);
}

}  // namespace Engine
