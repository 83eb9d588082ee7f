#include "economy/shop/balloon_shape.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int Spokes = 120;
constexpr int Rings = 7;
constexpr float HalfDepth = 0.36f;
/// The radius that the middle of the cushion is rounded towards, so that its creases fade out there.
constexpr float CoreRadius = 0.45f;
/// How far the shading leans towards a ball's, which gives every shape the same broad highlight.
constexpr float BallLikeShading = 0.6f;
constexpr int SmoothingPasses = 2;
/// Lays a pattern out as large as it is on the front of a sphere.
constexpr Vec2 UvPerUnit{0.4f, 0.8f};

/// How far from the origin the silhouette ends in that direction.
float Reach(const BalloonShape& shape, Vec2 direction) {
    float reach = 0;
    for (const Vec3& disc : shape.discs) {
        const float aside = Cross(direction, disc);
        if (std::abs(aside) <= disc.z)
            reach = std::max(reach, glm::dot(direction, Vec2(disc)) + std::sqrt(disc.z * disc.z - aside * aside));
    }
    for (std::size_t i = 0; i < shape.polygon.size(); ++i) {
        const Vec2 from = shape.polygon[i];
        const Vec2 to = shape.polygon[(i + 1) % shape.polygon.size()];
        const float slant = Cross(direction, to - from);
        if (slant != 0 && Cross(direction, from) * Cross(direction, to) <= 0)
            reach = std::max(reach, Cross(from, to - from) / slant);
    }
    return reach;
}

Vec2 SpokeDirection(int spoke) {
    return DirectionAt(360.f * float(spoke) / Spokes);
}

std::array<float, Spokes> Silhouette(const BalloonShape& shape) {
    std::array<float, Spokes> reach;
    for (int spoke = 0; spoke < Spokes; ++spoke) reach[spoke] = Reach(shape, SpokeDirection(spoke));
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        const auto sharp = reach;
        for (int spoke = 0; spoke < Spokes; ++spoke)
            reach[spoke] = (sharp[Wrap(spoke - 1, Spokes)] + 2 * sharp[spoke] + sharp[Wrap(spoke + 1, Spokes)]) / 4;
    }
    return reach;
}

}  // namespace

Mesh BalloonShape::Inflate() const {
    const std::array<float, Spokes> reach = Silhouette(*this);
    // The two poles, then rings from the front pole out to the silhouette. Nobody sees the back, which is a plain cone.
    constexpr std::uint32_t Front = 0;
    constexpr std::uint32_t Back = 1;
    std::vector<Vec3> vertices{{0, 0, -HalfDepth}, {0, 0, HalfDepth}};
    for (int ring = 1; ring <= Rings; ++ring) {
        const Vec2 along = DirectionAt(90.f * float(ring) / Rings);
        for (int spoke = 0; spoke < Spokes; ++spoke) {
            const float radius = Lerp(CoreRadius, reach[spoke], along.y * along.y) * along.y;
            vertices.emplace_back(SpokeDirection(spoke) * radius, -HalfDepth * along.x);
        }
    }

    const auto at = [](int ring, int spoke) { return std::uint32_t(2 + ring * Spokes + spoke % Spokes); };
    Mesh::Indices triangles;
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const int next = spoke + 1;
        triangles.insert(triangles.end(), {Front, at(0, next), at(0, spoke)});
        for (int ring = 0; ring + 1 < Rings; ++ring) {
            triangles.insert(triangles.end(), {at(ring, spoke), at(ring, next), at(ring + 1, next)});
            triangles.insert(triangles.end(), {at(ring, spoke), at(ring + 1, next), at(ring + 1, spoke)});
        }
        triangles.insert(triangles.end(), {Back, at(Rings - 1, spoke), at(Rings - 1, next)});
    }

    Mesh mesh;
    for (const Vec3& vertex : vertices) mesh.uvs[0].push_back(Vec2(vertex) * UvPerUnit + 0.5f);
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateNormals();
    for (int i = 0; i < mesh.VertexCount(); ++i)
        mesh.normals[i] = Normalized(Lerp(mesh.normals[i], Normalized(mesh.Vertices()[i]), BallLikeShading));
    return mesh;
}

}  // namespace Gonflo
