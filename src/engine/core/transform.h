#pragma once

#include <cstdint>

#include "engine/core/math/math.h"

namespace Engine {

class Object;

/// Where an object is: local values count from its parent, the others from the world.
class Transform {
public:
    Object& object;

    Transform(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition2D(Vec2 position) { SetLocalPosition({position, localPosition.z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    /// Sets the rotation to a turn about z alone, counter-clockwise as the camera sees it.
    void SetLocalAngle(float degrees) { SetLocalRotation(AngleAxis(degrees, Axis::Forward)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Vec2 Position2D() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const { return Placed().scale; }
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetWorldScale(Vec3 scale);
    /// Moves by a world offset.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const { return Placed().matrix; }
    /// An axis that is scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its last reading whenever the world placement may have changed since, also through a parent.
    std::uint32_t Revision() const { return Placed().revision; }

private:
    friend class Object;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t revision = 0;
    };

    explicit Transform(Object& object) : object(object) {}
    const Placement& Placed() const {
        if (stale) Refresh();
        return placement;
    }
    void Refresh() const;
    void Invalidate();

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Placement placement;
    mutable bool stale = true;
};

}  // namespace Engine
