#include "gameplay/surfaces/surface_kinds.h"

#include "engine/physics/rigidbody_2d.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/surfaces/curve_line.h"
#include "gameplay/surfaces/hole.h"
#include "gameplay/surfaces/wall.h"
#include "gameplay/surfaces/water_surface.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/extrusion/outline_authoring.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

constexpr float LedgeDepth = 0.8f;
constexpr float ZoneDepth = 0.01f;

struct ZoneLook {
    /// A tile that covers the zone, and its size.
    const char* pattern;
    float tile;
    Color rim;
    float z;
    int order;
};

Rect BoundsOf(const Json& entry) {
    const auto points = CurveAuthoring::ReadPoints(entry["outline"], true);
    Rect bounds{points.front().position, points.front().position};
    for (const auto& point : points)
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    return bounds;
}

/// An outline may lie anywhere about its piece. This gives it a parent in its own middle, to shrink and grow about.
Object& AddOutlineHolder(Object& piece, const Json& entry, float z) {
    const Vec2 middle = BoundsOf(entry).Center();
    Object& pivot = piece.AddChild("Pivot");
    pivot.transform.SetLocalPosition2D(middle);
    Object& holder = pivot.AddChild("Outline");
    holder.transform.SetLocalPosition({-middle, z});
    return holder;
}

void ReadWall(Wall& wall, Object& pivot, const Json& entry) {
    wall.minimumLevelLoops = entry.Get("fromLoop", 0);
    pivot.Add<DisableAfterTransition>();
    const Json* grow = entry.Find("grow");
    if (!grow) return;
    grow->AllowOnly({"to", "loops"});
    auto& growth = pivot.Add<WallScale>();
    growth.lerpSteps = Positive<float>(*grow, "loops");
    growth.minScale = pivot.transform.LocalScale();
    growth.maxScale = growth.minScale * Vec3(Vec2(Positive<float>(*grow, "to")), 1);
}

void DressZone(Surface& zone, ESurfaceType type, const Json& entry, const ZoneLook& look) {
    AllowFields(entry, {"outline", "holes", "corners"});
    zone.eSurfaceType = type;
    zone.object.SetLayer(LayersInt::SURFACE);
    zone.object.Add<Rigidbody2D>(BodyType::Kinematic);
    Object& holder = AddOutlineHolder(zone.object, entry, look.z);
    holder.Parent()->Add<DisableAfterTransition>();

    PolygonExtrusion& sheet = OutlineAuthoring::Read(holder, entry, ZoneDepth);
    sheet.layer = SingleLayer(LayersInt::SURFACE);
    sheet.triggerCollider = true;
    sheet.sortingOrder = look.order;
    sheet.polygonMaterial = Theme::Materials::Flat(Color::White);
    sheet.polygonMaterial->transparent = true;
    sheet.polygonMaterial->SetTexture(Sprite(look.pattern));
    const Vec2 size = BoundsOf(entry).Size();
    sheet.polygonMaterial->textureScale = Vec2(std::max(size.x, size.y) / look.tile);
    sheet.SetCallback([](PolygonExtrusion& built) {
        if (built.newMeshFilter) built.newMeshFilter->castShadows = false;
    });

    const LineStyle rim{.startWidth = 0.12f, .startColor = look.rim, .endColor = look.rim};
    CurveLine::Add(*sheet.outsideBezierCurve, rim, look.order + 1);
    for (BezierCurve* hole : sheet.holeBezierCurves) CurveLine::Add(*hole, rim, look.order + 1);
}

}  // namespace

void BuildLedge(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "form", "fromLoop", "grow"});
    if (entry.Get("form", std::string()) == "flat") entry["form"].Fail("a flat ledge would stop nothing");
    piece.SetLayer(LayersInt::WALL);
    Object& holder = AddOutlineHolder(piece, entry, 0);
    PolygonExtrusion& solid =
        OutlineAuthoring::Read(holder, entry.Has("form") ? entry : Json(entry).Set("form", "inflated"), LedgeDepth);
    solid.layer = SingleLayer(LayersInt::WALL);
    solid.polygonMaterial = GlobalVariables::Instance().wallMat1;
    solid.physicMaterial2D = {.friction = 0};
    solid.SetCallback([](PolygonExtrusion& built) {
        if (built.newMeshFilter) Wall::Finish(*built.newMeshFilter);
    });

    auto& wall = piece.Add<Wall>();
    wall.wallType = entry.Get("corners", false) ? EWallType::SQUARE : EWallType::ROUND;
    ReadWall(wall, *holder.Parent(), entry);
}

void BuildBlock(Object& piece, const Json& entry) {
    AllowFields(entry, {"size", "fromLoop", "grow"});
    ReadWall(Wall::BuildBlock(piece, Positive<Vec2>(entry, "size")), piece, entry);
}

void BuildPeg(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius", "fromLoop", "grow"});
    ReadWall(Wall::BuildPeg(piece, Positive(entry, "radius", 0.5f)), piece, entry);
}

void BuildForbidden(Object& piece, const Json& entry) {
    DressZone(piece.Add<Surface>(), ESurfaceType::FORBIDDEN, entry,
              {"pieces/forbidden", 1.5f, Theme::Palette::Red, PieceArt::DecalZ, PieceArt::DecalOrder});
}

void BuildWater(Object& piece, const Json& entry) {
    DressZone(piece.Add<WaterSurface>(), ESurfaceType::WATER, entry,
              {"pieces/water", 2.2f, Color::White, PieceArt::FrontZ, WaterSurface::SortingOrder});
}

void BuildSyrup(Object& piece, const Json& entry) {
    DressZone(piece.Add<Surface>(), ESurfaceType::DANGEROUS, entry,
              {"pieces/syrup", 2, Theme::Palette::Gold, PieceArt::DecalZ, PieceArt::DecalOrder});
}

void BuildHole(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    Hole::Build(piece, Positive(entry, "radius", 1.5f));
    piece.Add<DisableAfterTransition>();
}

}  // namespace Gonflo::Pieces
