#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace Engine {

/// A 3D shape in its object's local space. There is no 3D simulation: only `Physics3D::Raycast` meets it.
class Collider3D : public Component {
public:
    bool isTrigger = false;

    /// How many times `ray.direction` lies between the origin and the surface, both in local space.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

class MeshCollider3D final : public Collider3D {
public:
    std::vector<Vec3> vertices;
    /// Three indices a triangle; either side of one stops a ray.
    std::vector<std::uint32_t> triangles;
    bool convex = false;

    std::optional<float> Intersect(const Ray& ray) const override;
};

/// Marks a group of 3D colliders as one body. It moves nothing.
class Rigidbody3D final : public Component {
public:
    bool isKinematic = false;
};

struct Hit3D {
    Collider3D* collider;
    Vec3 point;
    float distance;
};

namespace Physics3D {

/// The nearest active and enabled 3D collider along the ray, whose direction may have any length.
std::optional<Hit3D> Raycast(const Ray& ray, float distance, LayerMask layers = LayerMask::All());

}  // namespace Physics3D
}  // namespace Engine
