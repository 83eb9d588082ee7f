#include "gameplay/surfaces/surface_kinds.h"

#include <map>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/obstacles/along_kinds.h"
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
#include "geometry/extrusion/polygon_extrusion_clone.h"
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

/// Copies of a ledge elsewhere in the room, sharing its mesh: each moved by "at" and turned by "angle" about the
/// ledge's middle. They leave with it.
std::vector<Ref<PolygonExtrusionClone>> AddClones(Object& pivot, const Object& holder, PolygonExtrusion& source,
                                                  const Json& clones) {
    std::vector<Ref<PolygonExtrusionClone>> added;
    for (const Json& entry : clones.Items()) {
        entry.AllowOnly({"at", "angle"});
        Object& place = pivot.AddChild("Clone");
        place.transform.SetLocalPosition2D(entry["at"].As<Vec2>());
        place.transform.SetLocalAngle(entry.Get("angle", 0.f));
        Object& copy = place.AddChild("Copy");
        copy.transform.SetLocalPosition(holder.transform.LocalPosition());
        auto& clone = copy.Add<PolygonExtrusionClone>();
        clone.polygonExtrusionHoleSource = source;
        added.emplace_back(clone);
    }
    return added;
}

/// A clone takes the mesh, the look and the outline, but not the ink edge or the slippery surface of a wall.
void FinishClones(std::span<const Ref<PolygonExtrusionClone>> clones) {
    for (const PolygonExtrusionClone* clone : clones) {
        if (!clone) continue;
        for (const Object* copy : clone->goClones) {
            if (!copy) continue;
            if (auto* renderer = copy->Get<MeshRenderer>()) Wall::Finish(*renderer);
            if (auto* collider = copy->Get<PolygonCollider2D>()) collider->SetMaterial({.friction = 0});
        }
    }
}

struct SurfaceKind {
    ESurfaceType type;
    ZoneLook look;
};

/// Zones in which the finger drags, each with a look of its own.
const std::map<std::string_view, SurfaceKind> SyrupTypes = {
    {"syrup",
     {ESurfaceType::DANGEROUS, {"pieces/syrup", 2, Theme::Palette::Gold, PieceArt::DecalZ, PieceArt::DecalOrder}}},
    {"star", {ESurfaceType::STAR, {"pieces/stars", 2, Theme::Palette::Yellow, PieceArt::DecalZ, PieceArt::DecalOrder}}},
    {"speedupMoving",
     {ESurfaceType::SPEEDUP_MOVING,
      {"pieces/chevrons", 2, Theme::Palette::Blue, PieceArt::DecalZ, PieceArt::DecalOrder}}},
    {"speedupInflating",
     {ESurfaceType::SPEEDUP_INFLATING,
      {"pieces/swell", 2, Theme::Palette::Green, PieceArt::DecalZ, PieceArt::DecalOrder}}},
    {"multiplier",
     {ESurfaceType::MULTIPLIER, {"pieces/times", 2, Theme::Palette::Pink, PieceArt::DecalZ, PieceArt::DecalOrder}}},
};

}  // namespace

void BuildLedge(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "form", "fromLoop", "grow", "decor", "clones"});
    if (entry.Get("form", std::string()) == "flat") entry["form"].Fail("a flat ledge would stop nothing");
    piece.SetLayer(LayersInt::WALL);
    Object& holder = AddOutlineHolder(piece, entry, 0);
    PolygonExtrusion& solid =
        OutlineAuthoring::Read(holder, entry.Has("form") ? entry : Json(entry).Set("form", "inflated"), LedgeDepth);
    solid.layer = SingleLayer(LayersInt::WALL);
    solid.polygonMaterial = GlobalVariables::Instance().wallMat1;
    solid.physicMaterial2D = {.friction = 0};
    const Json* clones = entry.Find("clones");
    solid.SetCallback([clones = clones ? AddClones(*holder.Parent(), holder, solid, *clones)
                                       : std::vector<Ref<PolygonExtrusionClone>>()](PolygonExtrusion& built) {
        if (built.newMeshFilter) Wall::Finish(*built.newMeshFilter);
        FinishClones(clones);
    });
    if (const Json* decor = entry.Find("decor")) AddDecorations(*solid.outsideBezierCurve, *decor);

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
    AllowFields(entry, {"outline", "holes", "corners"});
    DressZone(piece.Add<Surface>(), ESurfaceType::FORBIDDEN, entry,
              {"pieces/forbidden", 1.5f, Theme::Palette::Red, PieceArt::DecalZ, PieceArt::DecalOrder});
}

void BuildWater(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners"});
    DressZone(piece.Add<WaterSurface>(), ESurfaceType::WATER, entry,
              {"pieces/water", 2.2f, Color::White, PieceArt::FrontZ, WaterSurface::SortingOrder});
}

void BuildSyrup(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "type"});
    const std::string name = entry.Get("type", std::string("syrup"));
    const auto found = SyrupTypes.find(name);
    if (found == SyrupTypes.end())
        entry["type"].Fail("\"" + name + "\" is none of syrup, star, speedupMoving, speedupInflating and multiplier");
    DressZone(piece.Add<Surface>(), found->second.type, entry, found->second.look);
}

void BuildHole(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    Hole::Build(piece, Positive(entry, "radius", 1.5f));
    piece.Add<DisableAfterTransition>();
}

}  // namespace Gonflo::Pieces
