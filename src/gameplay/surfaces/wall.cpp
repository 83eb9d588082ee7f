/*
 * Builds blocks and pegs from primitives, shades wall meshes, and at start applies the number of
 * passes through the level list. Finish colours vertices by height and sets the ink edge.
 * FinishPillow calls it first and then replaces the colours, relying on the one colour per vertex
 * that Finish leaves.
 */
#include "gameplay/surfaces/wall.h"

#include "engine/physics/colliders.h"
#include "engine/polygon/polygon.h"
#include "engine/render/render.h"
#include "gameplay/flow/room/level.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Depth = 0.7f;
constexpr float Corner = 0.25f;
constexpr Color Underside = Color::Hex(0xd9d2ff);
constexpr Color Edge = Color::Hex(0x9c93d6);
constexpr float EdgeWidth = 0.045f;
/// A pillow swells over this width inside its rim, which is this light where it faces up.
constexpr float PillowRim = 0.45f;
constexpr float RimLight = 0.35f;

}  // namespace

Wall& Wall::BuildBlock(Object& root, Vec2 size) {
    root.SetLayer(LayersInt::WALL);
    root.Add<BoxCollider2D>(size).SetMaterial({.friction = 0});
    // The corner is held to half the shorter side: a block of 0.3 by 2 gets 0.15, not 0.25.
    const float corner = std::min(Corner, std::min(size.x, size.y) / 2);
    Finish(root.Add<MeshRenderer>(Primitives::RoundedBox({size, Depth}, corner), GlobalVariables::Instance().wallMat1));
    return root.Add<Wall>();
}

Wall& Wall::BuildPeg(Object& root, float radius) {
    root.SetLayer(LayersInt::WALL);
    root.Add<CircleCollider2D>(radius).SetMaterial({.friction = 0});
    // The ball is a child so that its scale, flattened in depth, does not reach the collider on
    // the root. A radius of 0.5 gives 1 by 1 by 0.7.
    Object& ball = root.AddChild("Ball");
    ball.transform.SetLocalScale({2 * radius, 2 * radius, std::min(2 * radius, Depth)});
    Finish(ball.Add<MeshRenderer>(Primitives::Sphere(), GlobalVariables::Instance().wallMat1));
    auto& wall = root.Add<Wall>();
    wall.wallType = EWallType::ROUND;
    return wall;
}

void Wall::Finish(MeshRenderer& renderer) {
    renderer.overrides.SetColor(Property::OutlineColor, Edge);
    renderer.overrides.SetFloat(Property::OutlineWidth, EdgeWidth);
    Mesh* mesh = renderer.mesh.get();
    if (!mesh || mesh->isBall) return;
    const Bounds& bounds = mesh->GetBounds();
    // Clearing first keeps one colour per vertex when a shared mesh is finished again.
    mesh->colors.clear();
    for (const Vec3& vertex : mesh->Vertices())
        mesh->colors.push_back(Lerp(Underside, Color::White, InverseLerp(bounds.min.y, bounds.max.y, vertex.y)));
}

void Wall::FinishPillow(MeshRenderer& renderer, std::span<const Polygons::Ring> rims) {
    Finish(renderer);
    Mesh* mesh = renderer.mesh.get();
    if (!mesh || mesh->isBall) return;
    const Bounds& bounds = mesh->GetBounds();
    for (std::size_t i = 0; i < mesh->colors.size(); ++i) {
        const Vec2 at(mesh->Vertices()[i]);
        float nearest = PillowRim;
        for (const Polygons::Ring& rim : rims)
            for (std::size_t k = 0; k < rim.size(); ++k)
                nearest = std::min(
                    nearest, glm::distance(at, Polygons::ClosestOnSegment(rim[k], rim[(k + 1) % rim.size()], at)));
        // The square root brightens quickly near the rim: a quarter of PillowRim inside it, the
        // rise is already 0.5.
        const float rise = std::sqrt(nearest / PillowRim);
        const float height = InverseLerp(bounds.min.y, bounds.max.y, at.y);
        // The darker of the two wins. At a height of 0.2 the colour stops at 0.55 however far
        // inside the vertex lies; from 0.65 up only the rim darkens it.
        mesh->colors[i] = Lerp(Underside, Color::White, std::min(rise, RimLight + height));
    }
}

void Wall::Start() {
    const Level* room = object.GetInParents<Level>();
    // A wall with no Level above it stays, whatever its minimum.
    if (minimumLevelLoops > 0 && room && room->GetLevelLoops() < minimumLevelLoops) object.Destroy();
}

void WallScale::Start() {
    const Level* room = object.GetInParents<Level>();
    // After 3 passes of 10, the scale lies 0.3 of the way from minScale to maxScale.
    if (room && lerpSteps > 0)
        transform.SetLocalScale(Lerp(minScale, maxScale, float(room->GetLevelLoops()) / lerpSteps));
}

}  // namespace Gonflo
