#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace Engine {

/// Under an uneven scale it stays round and follows the larger of x and y.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

    float Radius() const { return radius; }

private:
    void Describe(ShapeList& shapes) override;

    float radius;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 size);

private:
    void Describe(ShapeList& shapes) override;

    Vec2 size;
};

/// Fills a box of `size`, with round ends on its longer axis.
class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = {0.5f, 1}) : size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 size);

private:
    void Describe(ShapeList& shapes) override;

    Vec2 size;
};

/// Closed paths of any shape and winding, combined even-odd: a path inside another is a hole. Contacts and queries
/// report it once, however many convex pieces it is made of.
class PolygonCollider2D final : public Collider2D {
public:
    using Path = std::vector<Vec2>;

    PolygonCollider2D() = default;
    explicit PolygonCollider2D(Path outline) : paths{std::move(outline)} {}

    const std::vector<Path>& Paths() const { return paths; }
    void SetPaths(std::vector<Path> paths);

private:
    void Describe(ShapeList& shapes) override;

    std::vector<Path> paths;
    std::vector<Path> convexPieces;
    /// The world scale that `convexPieces` is fine enough for; 0 before they are cut.
    float cutScale = 0;
};

}  // namespace Engine
