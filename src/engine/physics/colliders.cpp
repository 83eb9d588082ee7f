#include "engine/physics/colliders.h"

#include "engine/physics/simulation/shape_list.h"
#include "engine/polygon/convex_pieces.h"

namespace Engine {
namespace {

/// How far, in world units, a polygon's pieces may stray from its paths.
constexpr float OutlineTolerance = 0.005f;
/// Cutting is slow, so the pieces serve until the scale has changed by this factor.
constexpr float RecutFactor = 2.5f;
constexpr float SmallestCutScale = 0.25f;

}  // namespace

void CircleCollider2D::Describe(ShapeList& shapes) {
    shapes.AddCircle(radius);
}

void BoxCollider2D::SetSize(Vec2 size) {
    this->size = size;
    Reshape();
}

void BoxCollider2D::Describe(ShapeList& shapes) {
    shapes.AddBox(size);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    this->size = size;
    Reshape();
}

void CapsuleCollider2D::Describe(ShapeList& shapes) {
    shapes.AddCapsule(size);
}

void PolygonCollider2D::SetPaths(std::vector<Path> paths) {
    this->paths = std::move(paths);
    cutScale = 0;
    Reshape();
}

void PolygonCollider2D::Describe(ShapeList& shapes) {
    const float scale = std::max(SmallestCutScale, shapes.placement.scale);
    if (scale > cutScale * RecutFactor || scale < cutScale / RecutFactor) {
        cutScale = scale;
        convexPieces = Polygons::ConvexPieces(paths, OutlineTolerance / scale, b2_maxPolygonVertices);
    }
    for (const Path& piece : convexPieces) shapes.AddConvex(piece);
}

}  // namespace Engine
