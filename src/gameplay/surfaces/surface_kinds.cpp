/*
 * Turns the JSON entries of a room's walls and zones into objects. Outlined pieces share one
 * hierarchy: a pivot in the middle of the outline takes the growth and DisableAfterTransition, and
 * a holder below it carries the curves and the mesh source. Blocks, pegs and round holes need no
 * outline, so the piece is its own pivot. Whatever needs a finished mesh, such as shading or
 * switching off shadows, waits in a callback or in a layout step at start.
 */
#include "gameplay/surfaces/surface_kinds.h"

#include <map>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/obstacles/along_kinds.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/laid_out_at_start.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/surfaces/curve_line.h"
#include "gameplay/surfaces/hole.h"
#include "gameplay/surfaces/wall.h"
#include "gameplay/surfaces/water_surface.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/extrusion/outline_authoring.h"
#include "geometry/extrusion/polygon_extrusion_clone.h"
#include "geometry/extrusion/smooth_polygon_extrusion.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

constexpr float LedgeDepth = 0.8f;
/// Copies of a ledge are walls of their own, each as solid as it.
constexpr std::size_t MostClones = 50;
constexpr float ZoneDepth = 0.01f;
/// A relief is half sunk in the backdrop, so that only its front rises, and no deeper than this, so that it stays
/// behind the balloons.
constexpr float ReliefDepth = 0.6f;
// Centred on BackdropZ, a relief reaches half its depth forward. This limit is BackdropZ - depth /
// 2 >= 0.05 solved for the depth, so the front stays at z 0.05 or farther back.
constexpr float DeepestRelief = 2 * (RoomLayout::BackdropZ - 0.05f);
/// Over the backdrop and under its marks.
constexpr int ReliefOrder = PieceArt::DecalOrder - 10;
/// A cushion's height over its soft distance from the rim: a quarter circle, which stands up straight at the rim.
const AnimationCurve RoundProfile = AnimationCurve::Linear(
    {{0, 0}, {0.05f, 0.31f}, {0.15f, 0.53f}, {0.3f, 0.71f}, {0.5f, 0.87f}, {0.75f, 0.97f}, {1, 1}});

struct ZoneLook {
    /// A tile that covers the zone, and its size.
    const char* pattern;
    float tile;
    Color rim;
    float z;
    // The rim line is drawn one above this.
    int order;
};

Rect BoundsOf(const Json& entry) {
    const auto points = CurveAuthoring::ReadPoints(entry["outline"], true);
    // The box starts from the first point, not from zero, so an outline that lies far from the
    // origin does not stretch it back there. Only the listed positions count; an edge that curves
    // outwards may reach past it.
    Rect bounds{points.front().position, points.front().position};
    for (const auto& point : points)
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    return bounds;
}

/// An outline may lie anywhere about its piece. This gives it a parent in its own middle, to shrink and grow about.
Object& AddOutlineHolder(Object& piece, const Json& entry, float z) {
    // For an outline from (2, 0) to (6, 2), the pivot goes to (4, 1) and the holder to (-4, -1)
    // below it. The two cancel out at scale 1, so the points keep their place in the piece's
    // space, while a scaled pivot grows the shape about (4, 1).
    const Vec2 middle = BoundsOf(entry).Center();
    Object& pivot = piece.AddChild("Pivot");
    pivot.transform.SetLocalPosition2D(middle);
    Object& holder = pivot.AddChild("Outline");
    holder.transform.SetLocalPosition({-middle, z});
    return holder;
}

/// Straight edges through the points, which must enclose something.
Polygons::Ring ReadRing(const Json& points) {
    Polygons::Ring ring;
    for (const CurveAuthoring::Point& point : CurveAuthoring::ReadPoints(points, true)) ring.push_back(point.position);
    // Points on a single line leave no area to fill, so the error is raised on their own entry
    // before a mesh is asked for.
    if (!Polygons::EnclosesArea(ring)) points.Fail("encloses nothing");
    return ring;
}

// The pivot is the object that will be scaled, so its origin must be the middle of the wall.
// Ledges and cushions pass the outline's pivot, blocks and pegs the piece itself.
void ReadWall(Wall& wall, Object& pivot, const Json& entry) {
    wall.minimumLevelLoops = entry.Get("fromLoop", 0);
    pivot.Add<DisableAfterTransition>();
    const Json* grow = entry.Find("grow");
    if (!grow) return;
    grow->AllowOnly({"to", "loops"});
    auto& growth = pivot.Add<WallScale>();
    growth.lerpSteps = Positive<float>(*grow, "loops");
    // The pivot's scale is read here, so it must be final by now. Growth multiplies x and y and
    // leaves the depth alone: from (1, 1, 1), a "to" of 1.5 with 10 loops gives (1.5, 1.5, 1), and
    // at 5 loops WallScale sets 1.25 across.
    growth.minScale = pivot.transform.LocalScale();
    growth.maxScale = growth.minScale * Vec3(Vec2(Positive<float>(*grow, "to")), 1);
}

void DressZone(Surface& zone, ESurfaceType type, const Json& entry, const ZoneLook& look) {
    zone.eSurfaceType = type;
    zone.object.SetLayer(LayersInt::SURFACE);
    // The trigger collider is built below the zone's object. A body here lets its contacts reach
    // the components on that object, as WaterSurface needs, and being kinematic it does not fall.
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
    // One scale, taken from the longer side, serves both directions: a 6 by 3 zone with a tile of
    // 2 gets 3 in each.
    sheet.polygonMaterial->textureScale = Vec2(std::max(size.x, size.y) / look.tile);
    // The sheet has no renderer until it is built, so its shadow can only be switched off from
    // here.
    sheet.SetCallback([](PolygonExtrusion& built) {
        if (built.newMeshFilter) built.newMeshFilter->castShadows = false;
    });

    const LineStyle rim{.startWidth = 0.12f, .startColor = look.rim, .endColor = look.rim};
    // The outline and each hole get a rim of their own, sorted over the sheet so that the pattern
    // does not cover it.
    CurveLine::Add(*sheet.outsideBezierCurve, rim, look.order + 1);
    for (BezierCurve* hole : sheet.holeBezierCurves) CurveLine::Add(*hole, rim, look.order + 1);
}

/// Copies of a ledge elsewhere in the room, sharing its mesh: each moved by "at" and turned by "angle" about the
/// ledge's middle. They leave with it.
std::vector<Ref<PolygonExtrusionClone>> AddClones(Object& pivot, const Object& holder, PolygonExtrusion& source,
                                                  const Json& clones) {
    std::vector<Ref<PolygonExtrusionClone>> added;
    for (const Json& entry : AtMost(clones, MostClones, "copies")) {
        entry.AllowOnly({"at", "angle"});
        // The place takes the shift and the turn from the file, and the copy below it repeats the
        // holder's offset, which puts the ledge's middle on the place's origin. With "at" of (3,
        // 0) and an angle of 90, the middle lands 3 to the right of the ledge's and the shape
        // turns on the spot. As children of the pivot, the copies and their distances also scale
        // when the ledge grows.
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
            // Shading the shared mesh again gives the same colours, but the ink edge is set on the
            // renderer, so each copy needs its own call.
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

// Builds a solid piece from curves, with optional copies and decorations. The mesh, the collider
// and the clones all hang below the pivot, while the Wall sits on the piece.
void BuildLedge(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "form", "fromLoop", "grow", "decor", "clones"});
    if (entry.Get("form", std::string()) == "flat") entry["form"].Fail("a flat ledge would stop nothing");
    piece.SetLayer(LayersInt::WALL);
    Object& holder = AddOutlineHolder(piece, entry, 0);
    // An entry without a form gets "inflated" in a temporary copy, so the caller's entry stays
    // unchanged.
    PolygonExtrusion& solid =
        OutlineAuthoring::Read(holder, entry.Has("form") ? entry : Json(entry).Set("form", "inflated"), LedgeDepth);
    solid.layer = SingleLayer(LayersInt::WALL);
    solid.polygonMaterial = GlobalVariables::Instance().wallMat1;
    solid.physicMaterial2D = {.friction = 0};
    const Json* clones = entry.Find("clones");
    // The clones are added now and kept by the callback, because their renderers can be finished
    // only after the ledge has been built. The ledge's own mesh is finished first, then the
    // copies.
    solid.SetCallback([clones = clones ? AddClones(*holder.Parent(), holder, solid, *clones)
                                       : std::vector<Ref<PolygonExtrusionClone>>()](PolygonExtrusion& built) {
        if (built.newMeshFilter) Wall::Finish(*built.newMeshFilter);
        FinishClones(clones);
    });
    // Decorations follow the outer curve; the holes get none.
    if (const Json* decor = entry.Find("decor")) AddDecorations(*solid.outsideBezierCurve, *decor);

    auto& wall = piece.Add<Wall>();
    // Without "corners" a ledge counts as round, although a Wall by itself starts out square.
    wall.wallType = entry.Get("corners", false) ? EWallType::SQUARE : EWallType::ROUND;
    ReadWall(wall, *holder.Parent(), entry);
}

// Builds a pillow from straight-edged rings, which is why it reads the points itself and does not
// go through OutlineAuthoring. The rings are read and checked here, so a bad outline fails while
// the room is being built, whereas the mesh and its collider are made by the layout step at start.
void BuildCushion(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "height", "reach", "edge", "simplify", "clean", "minAngle", "maxArea",
                        "profile", "fromLoop", "grow"});
    piece.SetLayer(LayersInt::WALL);
    Polygons::Shape shape{ReadRing(entry["outline"])};
    if (const Json* holes = entry.Find("holes"))
        for (const Json& hole : holes->Items()) shape.holes.push_back(ReadRing(hole));

    Object& holder = AddOutlineHolder(piece, entry, 0);
    auto& cushion = holder.Add<SmoothPolygonExtrusion>();
    // Wrapped as an optional so that both profile names yield the same type: "straight" gives no
    // curve, as does leaving the field out, and "round" gives this one.
    const std::optional<AnimationCurve> round = RoundProfile;
    // Lower z is nearer to the viewer, so the height is passed on negated: 1.5 in the file becomes
    // -1.5 and swells forwards.
    cushion.settings = {
        .parentForMesh = holder,
        .material = GlobalVariables::Instance().wallMat1,
        .useClipper = entry.Get("clean", false),
        .simplifyPath = entry.Get("simplify", 0.f),
        .subdividePath = entry.Get("edge", 0.f),
        .minimumAngle = entry.Get("minAngle", 25.f),
        .maximumArea = Positive(entry, "maxArea", 1.f),
        .inflation = {.inflate = -Positive(entry, "height", 1.5f),
                      .maxSDF = entry.Get("reach", 3.f),
                      .profile = entry.Has("profile") ? entry["profile"].OneOf<std::optional<AnimationCurve>>(
                                                            {{"straight", std::nullopt}, {"round", round}})
                                                      : std::nullopt},
    };

    // The rim that was really blown up is what balloons meet.
    holder.Add<LaidOutAtStart>().layOut = [cushion = Ref<SmoothPolygonExtrusion>(cushion), shape] {
        if (!cushion) return;
        // GenerateMesh may change the shape it is given, and the captured one is constant, so it
        // works on a copy. The rims are then taken from that copy, which keeps the shading and the
        // collider in step with the mesh.
        Polygons::Shape cleaned = shape;
        MeshRenderer* pillow = cushion->GenerateMesh(cleaned);
        if (!pillow) return;
        std::vector<Polygons::Ring> rims = Polygons::RingsOf(Polygons::Untangle(cleaned));
        // The shading reads the rims, so it must come before SetPaths takes them over by move.
        Wall::FinishPillow(*pillow, rims);
        pillow->object.SetLayer(LayersInt::WALL);
        auto& rim = pillow->object.Add<PolygonCollider2D>();
        rim.SetPaths(std::move(rims));
        rim.SetMaterial({.friction = 0});
    };

    auto& wall = piece.Add<Wall>();
    wall.wallType = EWallType::ROUND;
    ReadWall(wall, *holder.Parent(), entry);
}

void BuildRelief(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "form", "depth"});
    if (entry.Get("form", std::string()) == "flat") entry["form"].Fail("a flat relief would not stand out");
    const float depth = Positive(entry, "depth", ReliefDepth);
    if (depth > DeepestRelief)
        entry["depth"].Fail(fmt::format("must be at most {}, behind the balloons", DeepestRelief));

    Object& holder = AddOutlineHolder(piece, entry, RoomLayout::BackdropZ);
    PolygonExtrusion& relief =
        OutlineAuthoring::Read(holder, entry.Has("form") ? entry : Json(entry).Set("form", "inflated"), depth);
    // 3D colliders take the place of the 2D one: balloons pass in front of it, and only a ray meets it.
    relief.colliderType = COLLIDER_TYPE::COLLIDER_3d;
    relief.addRigidBody = true;
    relief.kinematicRigidbody = true;
    // A relief gets neither the wall layer nor a Wall, so code that looks for either passes it by.
    relief.layer = SingleLayer(LayersInt::DEFAULT);
    relief.polygonMaterial = GlobalVariables::Instance().reliefMat;
    relief.SetCallback([](PolygonExtrusion& built) {
        if (!built.newMeshFilter) return;
        built.newMeshFilter->sortingOrder = ReliefOrder;
        built.newMeshFilter->castShadows = false;
    });
    holder.Parent()->Add<DisableAfterTransition>();
}

// A block is centred on its origin, so the piece can be scaled directly and needs no pivot or
// holder.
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

// Other zones lie on the backdrop at DecalZ, but this sheet is placed at FrontZ with a sorting
// order of its own, to cover what swims in it. It adds a WaterSurface in place of a plain Surface,
// since the slowing is done in that class's contact handlers.
void BuildWater(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners"});
    DressZone(piece.Add<WaterSurface>(), ESurfaceType::WATER, entry,
              {"pieces/water", 2.2f, Color::White, PieceArt::FrontZ, WaterSurface::SortingOrder});
}

void BuildSyrup(Object& piece, const Json& entry) {
    AllowFields(entry, {"outline", "holes", "corners", "type"});
    const std::string name = entry.Get("type", std::string("syrup"));
    // A missing type means "syrup", which becomes a DANGEROUS surface. A new kind needs an entry
    // in SyrupTypes and its name in the message below.
    const auto found = SyrupTypes.find(name);
    if (found == SyrupTypes.end())
        entry["type"].Fail("\"" + name + "\" is none of syrup, star, speedupMoving, speedupInflating and multiplier");
    DressZone(piece.Add<Surface>(), found->second.type, entry, found->second.look);
}

void BuildHole(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    // The Surface that this adds has no curve, so its ContainsPoint accepts any point unless a
    // curve turns up among the children.
    Hole::Build(piece, Positive(entry, "radius", 1.5f));
    piece.Add<DisableAfterTransition>();
}

}  // namespace Gonflo::Pieces
