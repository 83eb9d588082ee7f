/*
 * Finds where a ray first meets a 3D collider. Enabled colliders enter a shared list and leave it
 * when disabled; a raycast walks that list, takes the ray into the collider's local space and lets
 * its Intersect look for the nearest surface.
 */
#include "engine/physics/physics_3d.h"

namespace Engine {
namespace {

struct EnabledColliders3D {
    std::vector<Collider3D*> all;
};

std::optional<float> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.direction);
    // Zero means a ray parallel to the plane, or a triangle without area; the division below needs
    // it gone.
    if (approach == 0) return std::nullopt;
    const float along = glm::dot(normal, a - ray.origin) / approach;
    const Vec3 point = ray.At(along);
    const auto isWithin = [&](Vec3 from, Vec3 to) {
        // The normal follows the winding, so either winding passes, and a point on an edge counts
        // as inside.
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return along >= 0 && isWithin(a, b) && isWithin(b, c) && isWithin(c, a) ? std::optional(along) : std::nullopt;
}

}  // namespace

void Collider3D::OnEnable() {
    Use<EnabledColliders3D>().all.push_back(this);
}

void Collider3D::OnDisable() {
    std::erase(Use<EnabledColliders3D>().all, this);
}

std::optional<float> MeshCollider3D::Intersect(const Ray& ray) const {
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto along = IntersectTriangle(ray, vertices.at(triangles[i]), vertices.at(triangles[i + 1]),
                                             vertices.at(triangles[i + 2]));
        if (along && (!nearest || *along < *nearest)) nearest = along;
    }
    return nearest;
}

std::optional<Hit3D> Physics3D::Raycast(const Ray& ray, float distance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<Hit3D> nearest;
    for (Collider3D* collider : Use<EnabledColliders3D>().all) {
        if (!layers.Contains(collider->object.Layer())) continue;
        // The local direction is not normalized again, so `along` remains a world distance. At
        // scale 2, a surface 6 away is 3 away locally, and the direction is 0.5 long: 3 / 0.5 = 6.
        const Mat4 toLocal = collider->transform.WorldToLocal();
        const auto along =
            collider->Intersect({MultiplyPoint(toLocal, unit.origin), MultiplyVector(toLocal, unit.direction)});
        if (along && *along <= (nearest ? nearest->distance : distance)) nearest = {collider, unit.At(*along), *along};
    }
    return nearest;
}

}  // namespace Engine
